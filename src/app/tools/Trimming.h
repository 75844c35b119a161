#pragma once
// Tool 35, crop: cuts the picture to a frame.
#include "app/tools/Tools.h"

class Trimming : public Tools {
 public:
  static constexpr int kNumber = 35;
  Trimming(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
