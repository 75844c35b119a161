/*
 * Holds timers by id and fires them from within advance(), which steps now_ to each due time in
 * turn, so callbacks read the moment they were due.
 */
#include "stage/ClockManual.h"

#include <algorithm>

namespace stage {

ManualClock::ManualClock(QDateTime start) : start_(std::move(start)) {}

TimerId ManualClock::startTimer(std::int64_t delayMs, std::function<void()> fn) {
  const TimerId id = next_++;
  timers_[id] = {now_ + std::max<std::int64_t>(0, delayMs), std::move(fn)};
  return id;
}

void ManualClock::cancelTimer(TimerId id) { timers_.erase(id); }

bool ManualClock::timerActive(TimerId id) const { return timers_.count(id) != 0; }

void ManualClock::advance(std::int64_t ms) {
  const std::int64_t end = now_ + std::max<std::int64_t>(0, ms);
  for (;;) {
    // The earliest due timer; among equal times the one started first.
    auto next = timers_.end();
    // Ids rise with each start and the map is sorted by id, so the strict comparison keeps the
    // earlier timer on a tie.
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.due <= end && (next == timers_.end() || it->second.due < next->second.due)) next = it;
    if (next == timers_.end()) break;
    now_ = std::max(now_, next->second.due);
    auto fn = std::move(next->second.fn);
    // Removed before the call, so the callback may start or cancel timers freely.
    timers_.erase(next);
    fn();
  }
  now_ = end;
}

}  // namespace stage
