#pragma once
// Tool 3, paste: burns the selected object into the picture.
#include "app/lane/Tool.h"

class PasteTool : public Tool {
 public:
  static constexpr int kNumber = 3;
  PasteTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  void onButtonTap() override;
};
