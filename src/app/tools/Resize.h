#pragma once
// Tool 38, resize: scales the picture.
#include "app/tools/Tools.h"

class Resize : public Tools {
 public:
  static constexpr int kNumber = 38;
  Resize(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
