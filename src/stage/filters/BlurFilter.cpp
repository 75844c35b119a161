/*
 * Turns design-unit widths into pixel widths for the shared box blur. Both methods use the same
 * guard, so whenever the image stays untouched the margins are empty too.
 */
#include "stage/filters/BlurFilter.h"

#include "stage/filters/BoxBlur.h"
#include "stage/filters/FilterMath.h"

namespace stage {

using namespace filtermath;

QMargins BlurFilter::reach(double sx, double sy) const {
  if (!usableScale(sx, sy) || !finite(blurX, blurY)) return {};
  return blurMargins(blurX, blurY, passes(quality), sx, sy);
}

void BlurFilter::apply(QImage& img, double sx, double sy) const {
  if (!usableScale(sx, sy) || !finite(blurX, blurY)) return;
  BoxBlur::blur(img, blurX * sx, blurY * sy, passes(quality));
}

}  // namespace stage
