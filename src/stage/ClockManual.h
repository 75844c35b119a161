#pragma once
// A clock for tests: time stands still until advance() moves it, firing due timers in
// order of their due time.
#include <map>

#include "stage/Clock.h"

namespace stage {

class ManualClock : public Clock {
 public:
  explicit ManualClock(QDateTime start = QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
  std::int64_t nowMs() const override { return now_; }
  QDateTime localDateTime() const override { return start_.addMSecs(now_); }
  TimerId startTimer(std::int64_t delayMs, std::function<void()> fn) override;
  void cancelTimer(TimerId id) override;
  bool timerActive(TimerId id) const override;

  // Moves time forward by ms, running every timer that falls due on the way (also timers
  // started by those timers, when they fall due before the end).
  void advance(std::int64_t ms);
  void setLocalDateTime(const QDateTime& now) { start_ = now.addMSecs(-now_); }
  int pendingTimers() const { return static_cast<int>(timers_.size()); }

 private:
  struct Pending {
    std::int64_t due;
    std::function<void()> fn;
  };
  QDateTime start_;
  std::int64_t now_ = 0;
  std::map<TimerId, Pending> timers_;
  TimerId next_ = 1;
};

}  // namespace stage
