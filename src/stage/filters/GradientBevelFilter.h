#pragma once
// A bevel coloured by gradient stops: ratio 0 is the deepest shade, 128 the flat face and
// 255 the brightest light.
#include "stage/filters/GradientEffectFilter.h"

namespace stage {

class GradientBevelFilter : public GradientEffectFilter {
 public:
  std::unique_ptr<Filter> clone() const override { return std::make_unique<GradientBevelFilter>(*this); }
  QMargins reach(double sx, double sy) const override;
  // With no stops the object is left as it is.
  void apply(QImage& img, double sx, double sy) const override;
};

}  // namespace stage
