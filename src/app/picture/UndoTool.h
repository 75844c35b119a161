#pragma once
// Tool 6, undo: steps the picture back one change.
#include "app/lane/Tool.h"

class UndoTool : public Tool {
 public:
  static constexpr int kNumber = 6;
  UndoTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  void onButtonTap() override;
};
