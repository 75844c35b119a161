#pragma once
// Tool 36, rectangular speech balloon.
#include "app/tools/Tools.h"

class Ballon1 : public Tools {
 public:
  static constexpr int kNumber = 36;
  Ballon1(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
