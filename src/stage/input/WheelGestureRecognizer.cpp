/*
 * Sorts wheel events by modifier keys and direction into one running gesture, held in kind_.
 * wheel() calls begin(), which ends a gesture of another kind before it starts the new one, so
 * their events do not interleave. finish() sends the End event of a pinch or turn and clears the
 * accumulated state; idle() reaches it once the wheel has been quiet long enough.
 */
#include "stage/input/WheelGestureRecognizer.h"

#include <cmath>

namespace stage {

GestureEvents WheelGestureRecognizer::finish(std::int64_t timeMs) {
  GestureEvents out;
  if (kind_ == Kind::Pinch) out.push_back(pinchEvent(GesturePhase::End, pos_, 1, timeMs));
  if (kind_ == Kind::Rotate) out.push_back(rotateEvent(GesturePhase::End, pos_, 0, timeMs));
  kind_ = Kind::None;
  swipeTravel_ = 0;
  swiped_ = false;
  turn_.reset();
  return out;
}

GestureEvents WheelGestureRecognizer::idle(std::int64_t nowMs) {
  if (kind_ == Kind::None || nowMs - lastMs_ < kIdleMs) return {};
  return finish(nowMs);
}

GestureEvents WheelGestureRecognizer::begin(Kind kind, std::int64_t timeMs) {
  GestureEvents out;
  // The same kind carries on without a second Begin and keeps its accumulated travel and turn.
  if (kind_ == kind) return out;
  out = finish(timeMs);
  kind_ = kind;
  if (kind == Kind::Pinch) out.push_back(pinchEvent(GesturePhase::Begin, pos_, 1, timeMs));
  if (kind == Kind::Rotate) out.push_back(rotateEvent(GesturePhase::Begin, pos_, 0, timeMs));
  return out;
}

GestureEvents WheelGestureRecognizer::wheel(QPoint angleDelta, QPointF pos,
                                            Qt::KeyboardModifiers mods, bool inverted,
                                            Qt::ScrollPhase phase, std::int64_t timeMs) {
  GestureEvents out;
  if (saneNumber(pos.x()) && saneNumber(pos.y())) pos_ = pos;
  lastMs_ = timeMs;
  if (phase == Qt::ScrollEnd || phase == Qt::ScrollMomentum) return finish(timeMs);

  // Some desktops turn a shifted vertical wheel into a sideways one, so take either axis.
  const int along = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
  const double notches = along / 120.0;

  if (mods & Qt::ControlModifier) {
    out = begin(Kind::Pinch, timeMs);
    // The power makes steps multiply: two notches give 1.21, half a notch about 1.049, and one
    // notch back 1 / 1.1.
    const double factor = std::pow(kPinchPerNotch, notches);
    if (saneFactor(factor) && factor != 1)
      out.push_back(pinchEvent(GesturePhase::Update, pos_, factor, timeMs));
    return out;
  }
  if (mods & Qt::ShiftModifier) {
    out = begin(Kind::Rotate, timeMs);
    if (const double whole = turn_.add(notches * kDegreesPerNotch); whole != 0)
      out.push_back(rotateEvent(GesturePhase::Update, pos_, whole, timeMs));
    return out;
  }
  // Equal sideways and vertical motion counts as vertical.
  if (angleDelta.x() == 0 || std::abs(angleDelta.x()) <= std::abs(angleDelta.y())) {
    // An ordinary scroll ends a running wheel gesture and is no gesture itself.
    return kind_ == Kind::Swipe ? out : finish(timeMs);
  }
  out = begin(Kind::Swipe, timeMs);
  // The fingers' direction: a plain wheel reports the opposite of the finger's motion.
  swipeTravel_ += inverted ? angleDelta.x() : -angleDelta.x();
  // Small touchpad deltas add up: 40, 40 and 40 reach 120 and fire once, and swiped_ then blocks
  // more until finish() clears it.
  if (!swiped_ && std::abs(swipeTravel_) >= 120) {
    swiped_ = true;  // one swipe per sideways scroll
    out.push_back(swipeEvent(pos_, swipeTravel_ > 0 ? 1 : -1, timeMs));
  }
  return out;
}

}  // namespace stage
