#pragma once
// Tool 8, pen: draws straight into the picture.
#include "app/tools/Tools.h"

class Pen1 : public Tools {
 public:
  static constexpr int kNumber = 8;
  Pen1(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
