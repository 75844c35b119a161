#pragma once
// A coloured halo around the object's edges (or inside them), from its blurred alpha.
#include "stage/filters/Filter.h"

#include <QtGlobal>

namespace stage {

class GlowFilter : public Filter {
 public:
  quint32 color = 0xFF0000;  // 0xRRGGBB
  double alpha = 1;          // 0 to 1
  double blurX = 6;          // box widths in design units
  double blurY = 6;
  double strength = 2;  // multiplies the blurred alpha; 255 gives a hard rim
  int quality = 1;      // blur passes, 1 to 3
  bool inner = false;   // glow inside the edges, over the object
  bool knockout = false;  // show only the glow, the object's own pixels cleared

  std::unique_ptr<Filter> clone() const override { return std::make_unique<GlowFilter>(*this); }
  QMargins reach(double sx, double sy) const override;
  void apply(QImage& img, double sx, double sy) const override;
};

}  // namespace stage
