#pragma once
// Tool 6, undo: steps the picture back one change.
#include "app/tools/Tools.h"

class Undo : public Tools {
 public:
  static constexpr int kNumber = 6;
  Undo(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
