#pragma once
// Tool 36, rectangular speech balloon.
#include "app/tools/BalloonTool.h"

class Ballon1 : public BalloonTool {
 public:
  static constexpr int kNumber = 36;
  Ballon1(Main* root, std::unique_ptr<stage::Clip> button = nullptr);

  std::vector<BalloonKind::Entry>& rect_ary = ary;  // the outline table
};
