#pragma once
// A bevel coloured by gradient stops: ratio 0 is the deepest shade, 128 the flat face and
// 255 the brightest light.
#include "stage/filters/EffectType.h"
#include "stage/filters/Filter.h"

#include <QtGlobal>
#include <vector>

namespace stage {

class GradientBevelFilter : public Filter {
 public:
  double distance = 4;
  double angle = 45;
  std::vector<quint32> colors;
  std::vector<double> alphas;
  std::vector<double> ratios;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  EffectType type = EffectType::Inner;
  bool knockout = false;

  std::unique_ptr<Filter> clone() const override {
    return std::make_unique<GradientBevelFilter>(*this);
  }
  QMargins reach(double sx, double sy) const override;
  // With no stops the object is left as it is.
  void apply(QImage& img, double sx, double sy) const override;
};

}  // namespace stage
