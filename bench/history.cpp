// The picture history's cost: one burn-in commit with its entry, and the memory that
// fifty entries hold against fifty raw copies.
#include <benchmark/benchmark.h>

#include <QImage>

#include "MainOnStage.h"
#include "app/LayerSnapshot.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// A Main with the editing screen's two layers at 720 x 960.
struct Editing : MainOnStage {
  Editing() {
    auto container = std::make_unique<stage::Container>(QStringLiteral("parent_sp"));
    main->base_bitmap = container->add(std::make_unique<stage::Picture>(stage::Raster::create(720, 960, true, 0xFF808080), true));
    main->bitmap = container->add(std::make_unique<stage::Picture>(stage::Raster::create(720, 960, true, 0x00FFFFFF), true));
    main->parent_sp = main->add(std::move(container));
    main->bd_arr.push_back({LayerSnapshot::capture(main->bitmap->raster()->image()), 0});
  }
};

std::unique_ptr<stage::Shape> shape(int i) {
  auto s = std::make_unique<stage::Shape>();
  s->graphics().beginFill(0xFF0000 + std::uint32_t(i) * 0x010203);
  s->graphics().drawCircle(40 + (i * 37) % 640, 40 + (i * 53) % 880, 30);
  s->graphics().endFill();
  return s;
}

void BM_commit(benchmark::State& state) {
  Editing e;
  auto s = shape(1);
  for (auto _ : state) {
    e.main->writaAndSave(*s, {});
    if (e.main->bd_arr.size() > 60) {
      e.main->bd_arr.resize(1);
      e.main->bd_cnt = 0;
    }
  }
}
BENCHMARK(BM_commit)->Name("History/commit")->Unit(benchmark::kMillisecond);

void BM_memory(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    Editing e;
    e.main->bd_arr.clear();
    e.main->bd_cnt = -1;
    for (int i = 0; i < 50; ++i) {
      auto s = shape(i);
      e.main->writaAndSave(*s, {});
    }
    std::size_t held = 0;
    for (const auto& entry : e.main->bd_arr) held += entry.snapshot.bytes();
    const double raw = 50.0 * 720 * 960 * 4;
    ratio = double(held) / raw;
    // restores are exact
    if (e.main->bd_arr.back().snapshot.restore() != e.main->bitmap->raster()->image()) {
      state.SkipWithError("a restore differs from the layer");
    }
  }
  state.counters["ratio"] = ratio;
}
BENCHMARK(BM_memory)->Name("History/memory")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
