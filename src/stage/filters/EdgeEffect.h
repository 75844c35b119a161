#pragma once
// The two pipelines behind the glow, shadow and bevel filters: coverage taken from the
// image's alpha, moved, blurred, turned into colour through a table and composited with
// the object.
#include "stage/filters/ColorTable.h"
#include "stage/filters/EffectType.h"

#include <QImage>
#include <QPoint>

namespace stage {

struct EdgeBlur {
  double x = 0;  // box widths in pixels
  double y = 0;
  int passes = 1;
};

class EdgeEffect {
 public:
  // Glow and shadow: the alpha moved by `shift`, blurred, times `strength` (inverted
  // first when `invert`, for an inner glow), indexes `table`.
  static void glow(QImage& img, QPoint shift, EdgeBlur blur, double strength, bool invert,
                   const ColorTable& table, EffectType type, bool knockout, bool hideObject);

  // Bevel: the blurred alpha moved against `shift` minus the blurred alpha moved along it,
  // times `strength`, indexes `table` around its middle (128 = flat).
  static void bevel(QImage& img, QPoint shift, EdgeBlur blur, double strength,
                    const ColorTable& table, EffectType type, bool knockout);
};

}  // namespace stage
