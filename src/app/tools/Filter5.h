#pragma once
// Tool 26, hard-rim glow effect on the selected object.
#include "app/tools/Tools.h"

class Filter5 : public Tools {
 public:
  static constexpr int kNumber = 26;
  Filter5(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
