#pragma once
// Tool 2, save: burns the objects in and adds the finished picture to the camera roll.
#include "app/tools/Tools.h"

class SaveClass : public Tools {
 public:
  static constexpr int kNumber = 2;
  SaveClass(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
