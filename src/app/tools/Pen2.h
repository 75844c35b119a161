#pragma once
// Tool 39, drawing pen: draws a stroke that becomes a movable object.
#include "app/tools/Tools.h"

class Pen2 : public Tools {
 public:
  static constexpr int kNumber = 39;
  Pen2(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
