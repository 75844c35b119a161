# photodeco: the two everyday commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: all deps build run test test-asan bench fuzz package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/photodeco

test: build
	cd $(BUILD) && PHOTODECO_REQUIRE_FONTS=1 ctest --output-on-failure -j $(JOBS) --timeout 300

# The unit and monkey tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPHOTODECO_SANITIZE=ON -DPHOTODECO_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && PHOTODECO_REQUIRE_FONTS=1 ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600 -LE e2e

# The Debian package: $(BUILD)/photodeco_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD) --target package

bench: build
	@scripts/run-bench $(BUILD)

fuzz: deps
	@scripts/run-fuzz

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
