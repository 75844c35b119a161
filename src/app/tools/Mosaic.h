#pragma once
// Tool 32, mosaic brush: paints a mosaic over the photo.
#include "app/tools/Tools.h"

class Mosaic : public Tools {
 public:
  static constexpr int kNumber = 32;
  Mosaic(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
