#pragma once
// Tool 19, flip vertically: mirrors the selected object top to bottom.
#include "app/tools/Tools.h"

class InvertY : public Tools {
 public:
  static constexpr int kNumber = 19;
  InvertY(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
