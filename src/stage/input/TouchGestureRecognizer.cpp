/*
 * Holds up to two touch points in fixed slots and derives gesture events from their geometry.
 * pointDown fills a slot, and the second one opens a pair that records the starting distance,
 * angle and centre; pointMove then reports changes against the last usable geometry. pointUp and
 * cancel close the pair through endPair, which must run while both slots are still filled, since
 * it reads their midpoint.
 */
#include "stage/input/TouchGestureRecognizer.h"

#include <cmath>
#include <numbers>

namespace stage {
namespace {

// Below this finger distance the pinch factor and the angle are noise.
constexpr double kMinDistance = 1;
// A two-finger flick is a swipe only when the fingers kept their spread and angle.
constexpr double kSwipeMaxScaleChange = 0.25;
constexpr double kSwipeMaxTurn = 20;

// Wraps an angle difference into (-180, 180], so that crossing the atan2 seam stays a small turn:
// from 179 to -179 the raw difference is -358, which becomes 2.
double normalizedDegrees(double d) {
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

int TouchGestureRecognizer::fingersDown() const {
  return int(fingers_[0].has_value()) + int(fingers_[1].has_value());
}

TouchGestureRecognizer::Finger* TouchGestureRecognizer::find(int id) {
  for (auto& f : fingers_)
    if (f && f->id == id) return &*f;
  return nullptr;
}

QPointF TouchGestureRecognizer::centre() const {
  if (fingers_[0] && fingers_[1]) return (fingers_[0]->pos + fingers_[1]->pos) / 2;
  if (fingers_[0]) return fingers_[0]->pos;
  if (fingers_[1]) return fingers_[1]->pos;
  return {};
}

// Dereferences both slots, so callers make sure first that two fingers are down.
double TouchGestureRecognizer::distance() const {
  const QPointF d = fingers_[1]->pos - fingers_[0]->pos;
  return std::hypot(d.x(), d.y());
}

double TouchGestureRecognizer::angle() const {
  // y grows downwards, so a growing angle is a clockwise turn on screen.
  const QPointF d = fingers_[1]->pos - fingers_[0]->pos;
  return std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
}

GestureEvents TouchGestureRecognizer::pointDown(int id, QPointF pos, std::int64_t timeMs) {
  if (!saneNumber(pos.x()) || !saneNumber(pos.y()) || find(id)) return {};
  auto free = !fingers_[0] ? &fingers_[0] : !fingers_[1] ? &fingers_[1] : nullptr;
  if (!free) return {};  // a third finger takes no part
  *free = Finger{id, pos, pos, timeMs};
  if (fingersDown() < 2) {
    pairSeen_ = false;
    return {};
  }
  pairSeen_ = true;
  Pair p;
  p.lastDistance = distance();
  p.lastAngle = angle();
  p.startCentre = centre();
  p.startMs = timeMs;
  pair_ = p;
  turn_.reset();
  return {pinchEvent(GesturePhase::Begin, p.startCentre, 1, timeMs),
          rotateEvent(GesturePhase::Begin, p.startCentre, 0, timeMs)};
}

GestureEvents TouchGestureRecognizer::pointMove(int id, QPointF pos, std::int64_t timeMs) {
  Finger* f = find(id);
  if (!f || !saneNumber(pos.x()) || !saneNumber(pos.y())) return {};
  f->pos = pos;
  if (!pair_) return {};
  GestureEvents out;
  const double dist = distance();
  if (dist < kMinDistance) return out;  // keep the last usable geometry
  const QPointF c = centre();
  // Only fingers that landed closer than kMinDistance fail this test, as smaller distances are not
  // stored later; their first usable move just sets the baseline.
  if (pair_->lastDistance >= kMinDistance) {
    // The factor is relative to the previous move: distances 100, 110 and 121 give 1.1 twice, and
    // totalScale grows to 1.21.
    const double factor = dist / pair_->lastDistance;
    if (saneFactor(factor) && factor != 1) {
      pair_->totalScale *= factor;
      out.push_back(pinchEvent(GesturePhase::Update, c, factor, timeMs));
    }
    const double a = angle();
    const double delta = normalizedDegrees(a - pair_->lastAngle);
    pair_->lastAngle = a;
    pair_->totalRotation += delta;
    if (const double whole = turn_.add(delta); whole != 0)
      out.push_back(rotateEvent(GesturePhase::Update, c, whole, timeMs));
  } else {
    pair_->lastAngle = angle();
  }
  pair_->lastDistance = dist;
  return out;
}

GestureEvents TouchGestureRecognizer::endPair(std::int64_t timeMs, bool allowSwipe) {
  GestureEvents out;
  const QPointF c = centre();
  out.push_back(pinchEvent(GesturePhase::End, c, 1, timeMs));
  out.push_back(rotateEvent(GesturePhase::End, c, 0, timeMs));
  // With a limit of 0.25 a total scale of 1.2 still allows a swipe and 1.3 does not. Rotation is
  // summed with its sign, so turning back cancels an earlier turn.
  if (allowSwipe && std::abs(pair_->totalScale - 1) <= kSwipeMaxScaleChange &&
      std::abs(pair_->totalRotation) <= kSwipeMaxTurn) {
    if (int dir = swipeDirection(pair_->startCentre, c, timeMs - pair_->startMs))
      out.push_back(swipeEvent(c, dir, timeMs));
  }
  pair_.reset();
  return out;
}

GestureEvents TouchGestureRecognizer::pointUp(int id, QPointF pos, std::int64_t timeMs) {
  Finger* f = find(id);
  if (!f) return {};
  // The lift position counts for the swipe but produces no pinch or rotate update.
  if (saneNumber(pos.x()) && saneNumber(pos.y())) f->pos = pos;
  GestureEvents out;
  if (pair_) {
    out = endPair(timeMs, true);
  } else if (!pairSeen_ && fingersDown() == 1) {
    // A lone finger's flick; one that was part of a two-finger gesture is not a swipe.
    if (int dir = swipeDirection(f->startPos, f->pos, timeMs - f->startMs))
      out.push_back(swipeEvent(f->pos, dir, timeMs));
  }
  // The slot is cleared only now because f and the midpoint in endPair needed it. pairSeen_ stays
  // set until the last finger lifts, which keeps the remaining finger from swiping.
  for (auto& slot : fingers_)
    if (slot && slot->id == id) slot.reset();
  if (fingersDown() == 0) pairSeen_ = false;
  return out;
}

GestureEvents TouchGestureRecognizer::cancel(std::int64_t timeMs) {
  GestureEvents out;
  if (pair_) out = endPair(timeMs, false);
  fingers_ = {};
  pairSeen_ = false;
  return out;
}

}  // namespace stage
