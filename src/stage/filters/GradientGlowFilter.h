#pragma once
// A glow coloured by gradient stops: the blurred alpha runs from ratio 0, far outside the
// object, to ratio 255, inside it.
#include "stage/filters/EffectType.h"
#include "stage/filters/Filter.h"

#include <QtGlobal>
#include <vector>

namespace stage {

class GradientGlowFilter : public Filter {
 public:
  double distance = 4;  // design units the glow is moved along `angle`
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

  std::unique_ptr<Filter> clone() const override {
    return std::make_unique<GradientGlowFilter>(*this);
  }
  QMargins reach(double sx, double sy) const override;
  // With no stops the object is left as it is.
  void apply(QImage& img, double sx, double sy) const override;
};

}  // namespace stage
