#pragma once
// Tool 4, share: hands the finished picture to the system's share sheet.
#include "app/tools/Tools.h"

class DShare : public Tools {
 public:
  static constexpr int kNumber = 4;
  DShare(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
