#pragma once
// Tool 7, redo: steps the picture forward one change.
#include "app/tools/Tools.h"

class Redo : public Tools {
 public:
  static constexpr int kNumber = 7;
  Redo(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
