#pragma once
// Tool 7, redo: steps the picture forward one change.
#include "app/lane/Tool.h"

class RedoTool : public Tool {
 public:
  static constexpr int kNumber = 7;
  RedoTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  void onButtonTap() override;
};
