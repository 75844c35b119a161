#pragma once
// Tool 27, drop-shadow effect on the selected object.
#include "app/tools/Tools.h"

class Filter6 : public Tools {
 public:
  static constexpr int kNumber = 27;
  Filter6(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
