#pragma once
// Gestures for a desktop without a touch screen: Ctrl + wheel pinches, Shift + wheel turns,
// and a sideways wheel (or a touchpad's sideways scroll) swipes. A wheel gesture ends when
// the wheel reports the end of its scroll or after a short pause (see idle()).
#include <QPoint>
#include <Qt>

#include "stage/input/GestureEvents.h"
#include "stage/input/RotationQuantizer.h"

namespace stage {

class WheelGestureRecognizer {
 public:
  // One notch of a mouse wheel is 120 units of angle delta.
  static constexpr double kPinchPerNotch = 1.1;
  static constexpr double kDegreesPerNotch = 5;
  static constexpr std::int64_t kIdleMs = 300;

  // `inverted` is set when the platform reports natural (reversed) scrolling.
  GestureEvents wheel(QPoint angleDelta, QPointF pos, Qt::KeyboardModifiers mods, bool inverted,
                      Qt::ScrollPhase phase, std::int64_t timeMs);
  // Ends a gesture whose wheel has been quiet for kIdleMs; call it from a timer.
  GestureEvents idle(std::int64_t nowMs);
  // Ends whatever runs now (the window lost focus, for instance).
  GestureEvents finish(std::int64_t timeMs);
  bool pending() const { return kind_ != Kind::None; }

 private:
  enum class Kind { None, Pinch, Rotate, Swipe };
  GestureEvents begin(Kind kind, std::int64_t timeMs);

  Kind kind_ = Kind::None;
  QPointF pos_;
  std::int64_t lastMs_ = 0;
  double swipeTravel_ = 0;
  bool swiped_ = false;
  RotationQuantizer turn_;
};

}  // namespace stage
