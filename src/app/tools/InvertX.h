#pragma once
// Tool 18, flip horizontally: mirrors the selected object left to right.
#include "app/tools/Tools.h"

class InvertX : public Tools {
 public:
  static constexpr int kNumber = 18;
  InvertX(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
