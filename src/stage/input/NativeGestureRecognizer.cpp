/*
 * Pinch and turn phases open lazily: the first report with a real change emits Begin, later ones
 * Update, and the closing call emits End for whichever is still open. Both share one remembered
 * position, while a swipe stands alone and opens nothing.
 */
#include "stage/input/NativeGestureRecognizer.h"

#include <cmath>

namespace stage {

void NativeGestureRecognizer::place(QPointF pos) {
  // A non-finite position leaves the last good one in use for the events that follow.
  if (saneNumber(pos.x()) && saneNumber(pos.y())) pos_ = pos;
}

GestureEvents NativeGestureRecognizer::begin(QPointF pos, std::int64_t timeMs) {
  GestureEvents out = end(pos, timeMs);  // a begin without an end closes the old one
  place(pos);
  return out;
}

GestureEvents NativeGestureRecognizer::zoom(double delta, QPointF pos, std::int64_t timeMs) {
  place(pos);
  const double factor = 1 + delta;
  // A delta of 0.1 gives 1.1; -1 or less gives no positive factor and is dropped before a pinch
  // opens.
  if (!saneFactor(factor) || factor == 1) return {};
  GestureEvents out;
  if (!pinching_) {
    pinching_ = true;
    out.push_back(pinchEvent(GesturePhase::Begin, pos_, 1, timeMs));
  }
  out.push_back(pinchEvent(GesturePhase::Update, pos_, factor, timeMs));
  return out;
}

GestureEvents NativeGestureRecognizer::rotate(double degrees, QPointF pos, std::int64_t timeMs) {
  place(pos);
  if (!saneNumber(degrees) || degrees == 0) return {};
  GestureEvents out;
  if (!turning_) {
    turning_ = true;
    // Ending a turn leaves its fraction behind, so it is cleared here.
    turn_.reset();
    out.push_back(rotateEvent(GesturePhase::Begin, pos_, 0, timeMs));
  }
  // Two reports of 0.6 yield 0, then 1 with about 0.2 kept.
  if (const double whole = turn_.add(degrees); whole != 0)
    out.push_back(rotateEvent(GesturePhase::Update, pos_, whole, timeMs));
  return out;
}

GestureEvents NativeGestureRecognizer::swipe(double dx, double dy, QPointF pos,
                                             std::int64_t timeMs) {
  place(pos);
  if (!saneNumber(dx) || !saneNumber(dy) || dx == 0 || std::abs(dx) < std::abs(dy)) return {};
  return {swipeEvent(pos_, dx > 0 ? 1 : -1, timeMs)};
}

GestureEvents NativeGestureRecognizer::end(QPointF pos, std::int64_t timeMs) {
  place(pos);
  GestureEvents out;
  if (pinching_) out.push_back(pinchEvent(GesturePhase::End, pos_, 1, timeMs));
  if (turning_) out.push_back(rotateEvent(GesturePhase::End, pos_, 0, timeMs));
  pinching_ = turning_ = false;
  return out;
}

}  // namespace stage
