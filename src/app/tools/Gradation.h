#pragma once
// Tool 33, gradient fill: fills the selected text's letters with a gradient.
#include "app/tools/Tools.h"

class Gradation : public Tools {
 public:
  static constexpr int kNumber = 33;
  Gradation(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
