#pragma once
// Tool 24, glow effect on the selected object.
#include "app/tools/Tools.h"

class Filter3 : public Tools {
 public:
  static constexpr int kNumber = 24;
  Filter3(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
