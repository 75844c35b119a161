#pragma once
// Tool 19, flip vertically: mirrors the selected object top to bottom.
#include "app/lane/Tool.h"

class FlipVerticalTool : public Tool {
 public:
  static constexpr int kNumber = 19;
  FlipVerticalTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  void onButtonTap() override;
};
