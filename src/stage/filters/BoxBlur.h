#pragma once
// The separable running-sum box blur shared by every filter: constant cost per pixel at
// any width, on premultiplied ARGB images and on single alpha planes. Pixels outside the
// image count as transparent.
#include "stage/filters/AlphaPlane.h"

#include <QImage>

namespace stage {

class BoxBlur {
 public:
  // Widest box, in pixels; wider requests are narrowed to this.
  static constexpr double kMaxWidth = 255.0;
  static constexpr int kMaxPasses = 3;

  // A usable width in pixels: not finite or below 1 gives 1 (no blur), above the maximum
  // gives the maximum.
  static double clampWidth(double px);
  // How far `passes` boxes of this width reach past a pixel, in whole pixels.
  static int reach(double px, int passes);

  // Blurs in place with `passes` boxes of width bx across and by down (fractional widths
  // weigh the two outermost pixels in part).
  static void blur(QImage& img, double bx, double by, int passes);
  static void blur(AlphaPlane& plane, double bx, double by, int passes);
};

}  // namespace stage
