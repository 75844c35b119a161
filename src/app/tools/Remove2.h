#pragma once
// Tool 14, delete: drops the selected object.
#include "app/tools/Tools.h"

class Remove2 : public Tools {
 public:
  static constexpr int kNumber = 14;
  Remove2(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
