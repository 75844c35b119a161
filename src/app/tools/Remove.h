#pragma once
// Tool 1, back to the first picture: drops every change and shows the picture as it was picked.
#include "app/tools/Tools.h"

class Remove : public Tools {
 public:
  static constexpr int kNumber = 1;
  Remove(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
