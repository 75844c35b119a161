#pragma once
// A glow coloured by gradient stops: the blurred alpha runs from ratio 0, far outside the
// object, to ratio 255, inside it.
#include "stage/filters/GradientEffectFilter.h"

namespace stage {

class GradientGlowFilter : public GradientEffectFilter {
 public:
  std::unique_ptr<Filter> clone() const override { return std::make_unique<GradientGlowFilter>(*this); }
  QMargins reach(double sx, double sy) const override;
  // With no stops the object is left as it is.
  void apply(QImage& img, double sx, double sy) const override;
};

}  // namespace stage
