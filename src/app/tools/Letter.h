#pragma once
// Tool 16, text: makes and styles text objects.
#include "app/tools/Tools.h"

class Letter : public Tools {
 public:
  static constexpr int kNumber = 16;
  Letter(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
