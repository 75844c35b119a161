#pragma once
// Small helpers shared by the gesture recognisers: building gesture events and keeping
// nonsense numbers from the platform (NaN, infinities, zero factors) out of them.
#include <cmath>
#include <cstdint>
#include <vector>

#include "stage/input/Event.h"

namespace stage {

using GestureEvents = std::vector<Event>;

// Tunings shared by every swipe source, in design units and milliseconds.
inline constexpr double kSwipeMinDistance = 100;
inline constexpr std::int64_t kSwipeMaxDuration = 500;

inline bool saneFactor(double f) { return std::isfinite(f) && f > 0; }
inline bool saneNumber(double v) { return std::isfinite(v); }

inline Event pinchEvent(GesturePhase phase, QPointF centre, double factor, std::int64_t t) {
  Event e;
  e.type = EventType::Pinch;
  e.phase = phase;
  e.stagePos = centre;
  e.scaleX = e.scaleY = factor;
  e.timeMs = t;
  return e;
}

inline Event rotateEvent(GesturePhase phase, QPointF centre, double degrees, std::int64_t t) {
  Event e;
  e.type = EventType::Rotate;
  e.phase = phase;
  e.stagePos = centre;
  e.rotation = degrees;
  e.timeMs = t;
  return e;
}

// A swipe is reported once, when it is over, so it carries the End phase.
inline Event swipeEvent(QPointF centre, int offsetX, std::int64_t t) {
  Event e;
  e.type = EventType::Swipe;
  e.phase = GesturePhase::End;
  e.stagePos = centre;
  e.offsetX = offsetX;
  e.timeMs = t;
  return e;
}

// Horizontal swipe direction of a movement, or 0 when it is too short, too slow or not
// clearly sideways.
inline int swipeDirection(QPointF from, QPointF to, std::int64_t durationMs) {
  const double dx = to.x() - from.x(), dy = to.y() - from.y();
  if (!saneNumber(dx) || !saneNumber(dy)) return 0;
  if (durationMs > kSwipeMaxDuration) return 0;
  if (std::abs(dx) < kSwipeMinDistance || std::abs(dx) < 2 * std::abs(dy)) return 0;
  return dx > 0 ? 1 : -1;
}

}  // namespace stage
