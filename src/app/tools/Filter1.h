#pragma once
// Tool 22, blur effect on the selected object.
#include "app/tools/Tools.h"

class Filter1 : public Tools {
 public:
  static constexpr int kNumber = 22;
  Filter1(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
