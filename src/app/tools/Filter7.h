#pragma once
// Tool 28, gradient-glow effect on the selected object.
#include "app/tools/Tools.h"

class Filter7 : public Tools {
 public:
  static constexpr int kNumber = 28;
  Filter7(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
