#pragma once
// Tool 1, back to the first picture: drops every change and shows the picture as it was picked.
#include "app/lane/Tool.h"

class FirstPictureTool : public Tool {
 public:
  static constexpr int kNumber = 1;
  FirstPictureTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  void onButtonTap() override;
};
