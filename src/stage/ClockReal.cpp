/*
 * Keeps one single-shot QTimer per id in timers_ until it fires or is cancelled; ids count up from
 * 1 and are not reused.
 */
#include "stage/ClockReal.h"

namespace stage {

RealClock::RealClock() { elapsed_.start(); }
RealClock::~RealClock() = default;

std::int64_t RealClock::nowMs() const { return elapsed_.elapsed(); }

QDateTime RealClock::localDateTime() const { return QDateTime::currentDateTime(); }

TimerId RealClock::startTimer(std::int64_t delayMs, std::function<void()> fn) {
  const TimerId id = next_++;
  auto t = std::make_unique<QTimer>();
  t->setSingleShot(true);
  t->setTimerType(Qt::PreciseTimer);
  QObject::connect(t.get(), &QTimer::timeout, [this, id, fn = std::move(fn)] {
    // Drop the timer first: the callback may start or cancel timers.
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // This runs inside the timer's own signal, so deleting it at once would destroy the running
    // callback.
    it->second.release()->deleteLater();
    timers_.erase(it);
    fn();
  });
  // QTimer takes an int, so longer delays are capped and negative ones become 0.
  t->start(static_cast<int>(std::clamp<std::int64_t>(delayMs, 0, 0x7FFFFFFF)));
  timers_[id] = std::move(t);
  return id;
}

void RealClock::cancelTimer(TimerId id) { timers_.erase(id); }

bool RealClock::timerActive(TimerId id) const { return timers_.count(id) != 0; }

}  // namespace stage
