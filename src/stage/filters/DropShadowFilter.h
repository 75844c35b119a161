#pragma once
// The object's blurred silhouette moved `distance` along `angle`, behind it (or inside
// its edges).
#include "stage/filters/Filter.h"

#include <QtGlobal>

namespace stage {

class DropShadowFilter : public Filter {
 public:
  double distance = 4;  // design units
  double angle = 45;    // degrees, 0 = right, 90 = down
  quint32 color = 0x000000;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool hideObject = false;  // draw the shadow alone, without the object over it

  std::unique_ptr<Filter> clone() const override {
    return std::make_unique<DropShadowFilter>(*this);
  }
  QMargins reach(double sx, double sy) const override;
  void apply(QImage& img, double sx, double sy) const override;
};

}  // namespace stage
