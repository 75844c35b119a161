/*
 * Draws a glow coloured from the gradient stops, moved by an offset that reach() also adds to its
 * padding.
 */
#include "stage/filters/GradientGlowFilter.h"

#include "stage/filters/EdgeEffect.h"
#include "stage/filters/FilterMath.h"

namespace stage {

using namespace filtermath;

QMargins GradientGlowFilter::reach(double sx, double sy) const {
  if (!usable(sx, sy) || type == EffectType::Inner) return {};
  if (!hasStops()) return {};
  // A distance of 4 at 45 degrees and scale 1 rounds to (3, 3), widening only the right and bottom
  // margins.
  return blurMargins(blurX, blurY, passes(quality), sx, sy, offset(distance, angle, sx, sy));
}

void GradientGlowFilter::apply(QImage& img, double sx, double sy) const {
  if (!usable(sx, sy)) return;
  ColorTable table;
  if (!ColorTable::gradient(colors, alphas, ratios, table)) return;
  EdgeEffect::glow(img, offset(distance, angle, sx, sy), {blurX * sx, blurY * sy, passes(quality)},
                   clampStrength(strength), false, table, type, knockout, false);
}

}  // namespace stage
