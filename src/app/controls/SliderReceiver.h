#pragma once
// What a slider reports its value to when the finger lets go of the knob.
#include <QString>

class SliderReceiver {
 public:
  virtual ~SliderReceiver() = default;
  virtual void onSliderReleased(const QString& name, double value) = 0;
};
