#pragma once
// The one source of time: a millisecond clock, the local date and time, and one-shot
// timers. The app and the stage take a Clock so tests can drive time by hand.
#include <QDateTime>
#include <cstdint>
#include <functional>

namespace stage {

using TimerId = std::uint64_t;

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock started; never goes back.
  virtual std::int64_t nowMs() const = 0;
  virtual QDateTime localDateTime() const = 0;
  // Runs fn once after delayMs (0 = on the next turn of the event loop). Ids are never 0.
  virtual TimerId startTimer(std::int64_t delayMs, std::function<void()> fn) = 0;
  // Cancelling an unknown or already fired timer does nothing.
  virtual void cancelTimer(TimerId id) = 0;
  virtual bool timerActive(TimerId id) const = 0;
};

}  // namespace stage
