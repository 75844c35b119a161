/*
 * Guards the gradient filters' pixel maths against non-finite fields and non-positive scales;
 * stops aren't checked here.
 */
#include "stage/filters/GradientEffectFilter.h"

#include "stage/filters/FilterMath.h"

namespace stage {

bool GradientEffectFilter::usable(double sx, double sy) const {
  using namespace filtermath;
  return usableScale(sx, sy) && finite(distance, angle, blurX, blurY, strength);
}

}  // namespace stage
