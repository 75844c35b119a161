#pragma once
// Tool 20, skew: slants the selected object.
#include "app/tools/Tools.h"

class Skew : public Tools {
 public:
  static constexpr int kNumber = 20;
  Skew(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
