#pragma once
// Light and shade along the object's edges, as if it were raised and lit from `angle`.
#include "stage/filters/EffectType.h"
#include "stage/filters/Filter.h"

#include <QtGlobal>

namespace stage {

class BevelFilter : public Filter {
 public:
  double distance = 4;  // design units between the lit and the shaded copy
  double angle = 45;    // degrees (y down) the shadow falls towards; the light is opposite
  quint32 highlightColor = 0xFFFFFF;
  double highlightAlpha = 1;
  quint32 shadowColor = 0x000000;
  double shadowAlpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  EffectType type = EffectType::Inner;
  bool knockout = false;

  std::unique_ptr<Filter> clone() const override { return std::make_unique<BevelFilter>(*this); }
  QMargins reach(double sx, double sy) const override;
  void apply(QImage& img, double sx, double sy) const override;
};

}  // namespace stage
