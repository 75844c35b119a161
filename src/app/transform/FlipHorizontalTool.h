#pragma once
// Tool 18, flip horizontally: mirrors the selected object left to right.
#include "app/lane/Tool.h"

class FlipHorizontalTool : public Tool {
 public:
  static constexpr int kNumber = 18;
  FlipHorizontalTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  void onButtonTap() override;
};
