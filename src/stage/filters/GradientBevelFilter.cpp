/*
 * Draws a bevel coloured from a table built from the gradient stops; reach() and apply() derive
 * offset and blur from the same fields, so they must change together.
 */
#include "stage/filters/GradientBevelFilter.h"

#include "stage/filters/EdgeEffect.h"
#include "stage/filters/FilterMath.h"

namespace stage {

using namespace filtermath;

QMargins GradientBevelFilter::reach(double sx, double sy) const {
  if (!usable(sx, sy)) return {};
  if (!hasStops()) return {};
  return bevelMargins(distance, angle, blurX, blurY, quality, type == EffectType::Inner, sx, sy);
}

void GradientBevelFilter::apply(QImage& img, double sx, double sy) const {
  if (!usable(sx, sy)) return;
  ColorTable table;
  // Built before the image is touched, so a failure leaves it unchanged.
  if (!ColorTable::gradient(colors, alphas, ratios, table)) return;
  EdgeEffect::bevel(img, offset(distance, angle, sx, sy), {blurX * sx, blurY * sy, passes(quality)},
                    clampStrength(strength), table, type, knockout);
}

}  // namespace stage
