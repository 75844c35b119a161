#pragma once
// Tool 25, bevel effect on the selected object.
#include "app/tools/Tools.h"

class Filter4 : public Tools {
 public:
  static constexpr int kNumber = 25;
  Filter4(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
