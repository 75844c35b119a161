#pragma once
// Turns raw touch points into gestures: two fingers give pinch and rotate at once (each with
// begin, update and end), and a quick sideways flick of one or two fingers gives a swipe.
// Positions are in design units; the recogniser keeps no time of its own.
#include <array>
#include <optional>

#include "stage/input/GestureEvents.h"
#include "stage/input/RotationQuantizer.h"

namespace stage {

class TouchGestureRecognizer {
 public:
  GestureEvents pointDown(int id, QPointF pos, std::int64_t timeMs);
  GestureEvents pointMove(int id, QPointF pos, std::int64_t timeMs);
  GestureEvents pointUp(int id, QPointF pos, std::int64_t timeMs);
  // Every finger lifted without a gesture (the platform cancelled the touch).
  GestureEvents cancel(std::int64_t timeMs);

  bool twoFingerActive() const { return pair_.has_value(); }
  int fingersDown() const;

 private:
  struct Finger {
    int id = -1;
    QPointF pos, startPos;
    std::int64_t startMs = 0;
  };
  struct Pair {
    double lastDistance = 0;  // last usable distance between the fingers
    double lastAngle = 0;     // degrees
    double totalScale = 1, totalRotation = 0;
    QPointF startCentre;
    std::int64_t startMs = 0;
  };

  Finger* find(int id);
  QPointF centre() const;
  double distance() const;
  double angle() const;
  GestureEvents endPair(std::int64_t timeMs, bool allowSwipe);

  std::array<std::optional<Finger>, 2> fingers_;
  std::optional<Pair> pair_;
  bool pairSeen_ = false;  // a second finger touched since the first went down
  RotationQuantizer turn_;
};

}  // namespace stage
