#pragma once
// Blurs the object with `quality` passes of a box blurX wide and blurY high.
#include "stage/filters/Filter.h"

namespace stage {

class BlurFilter : public Filter {
 public:
  double blurX = 4;  // box widths in design units; at most 1 leaves that direction sharp
  double blurY = 4;
  int quality = 1;  // passes, 1 to 3

  BlurFilter() = default;
  BlurFilter(double bx, double by, int q = 1) : blurX(bx), blurY(by), quality(q) {}

  std::unique_ptr<Filter> clone() const override { return std::make_unique<BlurFilter>(*this); }
  QMargins reach(double sx, double sy) const override;
  void apply(QImage& img, double sx, double sy) const override;
};

}  // namespace stage
