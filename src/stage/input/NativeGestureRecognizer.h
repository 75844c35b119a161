#pragma once
// Maps a touchpad's own gesture reports (begin, zoom, rotate, swipe, end) to pinch, rotate and
// swipe with phases. A touchpad pinch may zoom and turn at once; each gets its own begin and end.
#include <QPointF>

#include "stage/input/GestureEvents.h"
#include "stage/input/RotationQuantizer.h"

namespace stage {

class NativeGestureRecognizer {
 public:
  GestureEvents begin(QPointF pos, std::int64_t timeMs);
  // `delta` is the change of scale since the last report (0.1 = 10% larger).
  GestureEvents zoom(double delta, QPointF pos, std::int64_t timeMs);
  GestureEvents rotate(double degrees, QPointF pos, std::int64_t timeMs);
  // A sideways touchpad swipe; `dx` is the finger motion in design units.
  GestureEvents swipe(double dx, double dy, QPointF pos, std::int64_t timeMs);
  GestureEvents end(QPointF pos, std::int64_t timeMs);

 private:
  void place(QPointF pos);

  bool pinching_ = false, turning_ = false;
  QPointF pos_;
  RotationQuantizer turn_;
};

}  // namespace stage
