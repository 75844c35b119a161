#pragma once
// Tool 3, paste: burns the selected object into the picture.
#include "app/tools/Tools.h"

class Paste : public Tools {
 public:
  static constexpr int kNumber = 3;
  Paste(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
