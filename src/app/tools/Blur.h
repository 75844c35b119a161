#pragma once
// Tool 51, blur brush: paints a blur over the photo.
#include "app/tools/Tools.h"

class Blur : public Tools {
 public:
  static constexpr int kNumber = 51;
  Blur(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
