#pragma once
// Tool 34, round speech balloon.
#include "app/tools/Tools.h"

class Ballon : public Tools {
 public:
  static constexpr int kNumber = 34;
  Ballon(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
