/*
 * Converts the glow's design-unit parameters to pixels and hands them to EdgeEffect::glow; reach()
 * gives the padding the image must already have when apply() runs.
 */
#include "stage/filters/GlowFilter.h"

#include "stage/filters/EdgeEffect.h"
#include "stage/filters/FilterMath.h"

namespace stage {

using namespace filtermath;

namespace {
bool usable(const GlowFilter& f, double sx, double sy) {
  return usableScale(sx, sy) && finite(f.alpha, f.blurX, f.blurY, f.strength);
}
}  // namespace

QMargins GlowFilter::reach(double sx, double sy) const {
  // An inner glow adds nothing outside the object, so it needs no padding.
  if (!usable(*this, sx, sy) || inner) return {};
  return blurMargins(blurX, blurY, passes(quality), sx, sy);
}

void GlowFilter::apply(QImage& img, double sx, double sy) const {
  if (!usable(*this, sx, sy)) return;
  EdgeEffect::glow(img, {}, {blurX * sx, blurY * sy, passes(quality)}, clampStrength(strength),
                   inner, ColorTable::ramp(color, alpha),
                   inner ? EffectType::Inner : EffectType::Outer, knockout, false);
}

}  // namespace stage
