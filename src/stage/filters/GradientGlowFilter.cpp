#include "stage/filters/GradientGlowFilter.h"

#include "stage/filters/EdgeEffect.h"
#include "stage/filters/FilterMath.h"

namespace stage {

using namespace filtermath;

namespace {
bool usable(const GradientGlowFilter& f, double sx, double sy) {
  return usableScale(sx, sy) && finite(f.distance, f.angle, f.blurX, f.blurY, f.strength);
}
}  // namespace

QMargins GradientGlowFilter::reach(double sx, double sy) const {
  if (!usable(*this, sx, sy) || type == EffectType::Inner) return {};
  if (std::min({colors.size(), alphas.size(), ratios.size()}) == 0) return {};
  return blurMargins(blurX, blurY, passes(quality), sx, sy, offset(distance, angle, sx, sy));
}

void GradientGlowFilter::apply(QImage& img, double sx, double sy) const {
  if (!usable(*this, sx, sy)) return;
  ColorTable table;
  if (!ColorTable::gradient(colors, alphas, ratios, table)) return;
  EdgeEffect::glow(img, offset(distance, angle, sx, sy), {blurX * sx, blurY * sy, passes(quality)},
                   clampStrength(strength), false, table, type, knockout, false);
}

}  // namespace stage
