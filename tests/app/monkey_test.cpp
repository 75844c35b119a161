// A long seeded random run over the whole app: after every event the root's rules must
// hold. The seed is printed first; a failure names the seed and the event to replay.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstdio>

#include "app/monkey/Monkey.h"

namespace {

TEST(Monkey, TwentyThousandRandomEventsKeepTheRules) {
  const std::uint64_t seed = monkey::Monkey::seedFromEnvironment();
  const int events = monkey::Monkey::eventsFromEnvironment(20000);
  std::printf("monkey: seed %llu, %d events (set PHOTODECO_MONKEY_SEED and PHOTODECO_MONKEY_EVENTS to replay)\n",
              static_cast<unsigned long long>(seed), events);
  std::fflush(stdout);
  QElapsedTimer timer;
  timer.start();
  monkey::Monkey m(seed);
  const auto failure = m.run(events);
  std::printf("monkey: %d events in %lld ms: %s\n", m.done(), static_cast<long long>(timer.elapsed()),
              qPrintable(m.tally()));
  if (failure) {
    ADD_FAILURE() << "seed " << seed << ", event " << failure->event << " (replay with PHOTODECO_MONKEY_SEED="
                  << seed << " PHOTODECO_MONKEY_EVENTS=" << failure->event + 1 << ")\nbroken:\n  "
                  << qPrintable(failure->broken.join(QStringLiteral("\n  "))) << "\nlast events:\n  "
                  << qPrintable(failure->recent.join(QStringLiteral("\n  ")));
  }
}

}  // namespace
