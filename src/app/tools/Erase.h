#pragma once
// Tool 5, eraser: clears what was drawn on the drawing layer.
#include "app/tools/Tools.h"

class Erase : public Tools {
 public:
  static constexpr int kNumber = 5;
  Erase(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
  void longTap() override;
};
