#pragma once
// The clock of the running app: QElapsedTimer for time, QTimer for timers, the system's
// local time for the date.
#include <QElapsedTimer>
#include <QTimer>
#include <map>
#include <memory>

#include "stage/Clock.h"

namespace stage {

class RealClock : public Clock {
 public:
  RealClock();
  ~RealClock() override;
  std::int64_t nowMs() const override;
  QDateTime localDateTime() const override;
  TimerId startTimer(std::int64_t delayMs, std::function<void()> fn) override;
  void cancelTimer(TimerId id) override;
  bool timerActive(TimerId id) const override;

 private:
  QElapsedTimer elapsed_;
  std::map<TimerId, std::unique_ptr<QTimer>> timers_;
  TimerId next_ = 1;
};

}  // namespace stage
