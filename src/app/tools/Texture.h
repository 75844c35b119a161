#pragma once
// Tool 17, pattern fill: fills the selected text's letters with a pattern or a photo.
#include "app/tools/Tools.h"

class Texture : public Tools {
 public:
  static constexpr int kNumber = 17;
  Texture(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
