#pragma once
// What the gradient glow and the gradient bevel share: the offset, the colour stops, the
// blur and how the effect sits against the object.
#include "stage/filters/EffectType.h"
#include "stage/filters/Filter.h"

#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace stage {

class GradientEffectFilter : public Filter {
 public:
  double distance = 4;  // design units the effect is moved along `angle`
  double angle = 45;    // degrees, y down
  std::vector<quint32> colors;  // 0xRRGGBB per stop
  std::vector<double> alphas;   // 0 to 1 per stop
  std::vector<double> ratios;   // 0 to 255 per stop, in order; repeats switch sharply
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  EffectType type = EffectType::Inner;
  bool knockout = false;

 protected:
  // Finite parameters at a usable pixel scale.
  bool usable(double sx, double sy) const;
  bool hasStops() const { return std::min({colors.size(), alphas.size(), ratios.size()}) > 0; }
};

}  // namespace stage
