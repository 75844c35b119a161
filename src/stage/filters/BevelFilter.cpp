/*
 * Converts the bevel's settings from design units to pixels at the given scale and passes them to
 * the shared edge effect. Unusable scales or non-finite settings give zero margins and leave the
 * image untouched.
 */
#include "stage/filters/BevelFilter.h"

#include "stage/filters/EdgeEffect.h"
#include "stage/filters/FilterMath.h"

namespace stage {

using namespace filtermath;

namespace {
bool usable(const BevelFilter& f, double sx, double sy) {
  return usableScale(sx, sy) && finite(f.distance, f.angle, f.highlightAlpha, f.shadowAlpha,
                                       f.blurX, f.blurY, f.strength);
}
}  // namespace

QMargins BevelFilter::reach(double sx, double sy) const {
  if (!usable(*this, sx, sy)) return {};
  return bevelMargins(distance, angle, blurX, blurY, quality, type == EffectType::Inner, sx, sy);
}

void BevelFilter::apply(QImage& img, double sx, double sy) const {
  if (!usable(*this, sx, sy)) return;
  // Each blur follows its own axis: blurX 4 at sx 2 becomes 8 pixels.
  EdgeEffect::bevel(img, offset(distance, angle, sx, sy), {blurX * sx, blurY * sy, passes(quality)},
                    clampStrength(strength),
                    ColorTable::bevel(highlightColor, highlightAlpha, shadowColor, shadowAlpha),
                    type, knockout);
}

}  // namespace stage
