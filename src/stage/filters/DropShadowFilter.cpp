/*
 * Draws a shadow through the shared glow pipeline: distance and angle become a pixel shift, colour
 * and alpha a fading table. reach() and apply() derive shift and blur alike, so the margins match
 * what is drawn.
 */
#include "stage/filters/DropShadowFilter.h"

#include "stage/filters/EdgeEffect.h"
#include "stage/filters/FilterMath.h"

namespace stage {

using namespace filtermath;

namespace {
bool usable(const DropShadowFilter& f, double sx, double sy) {
  return usableScale(sx, sy) &&
         finite(f.distance, f.angle, f.alpha, f.blurX, f.blurY, f.strength);
}
}  // namespace

QMargins DropShadowFilter::reach(double sx, double sy) const {
  // An inner shadow is weighted by the object's own alpha, so it needs no room outside.
  if (!usable(*this, sx, sy) || inner) return {};
  return blurMargins(blurX, blurY, passes(quality), sx, sy, offset(distance, angle, sx, sy));
}

void DropShadowFilter::apply(QImage& img, double sx, double sy) const {
  if (!usable(*this, sx, sy)) return;
  EdgeEffect::glow(img, offset(distance, angle, sx, sy), {blurX * sx, blurY * sy, passes(quality)},
                   clampStrength(strength), inner, ColorTable::ramp(color, alpha),
                   inner ? EffectType::Inner : EffectType::Outer, knockout, hideObject);
}

}  // namespace stage
