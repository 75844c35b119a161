#pragma once
// Tool 30, 3D tilt: turns the selected text in depth and burns it in.
#include "app/tools/Tools.h"

class Text3D : public Tools {
 public:
  static constexpr int kNumber = 30;
  Text3D(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
