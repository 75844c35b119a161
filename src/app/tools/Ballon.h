#pragma once
// Tool 34, round speech balloon.
#include "app/tools/BalloonTool.h"

class Ballon : public BalloonTool {
 public:
  static constexpr int kNumber = 34;
  Ballon(Main* root, std::unique_ptr<stage::Clip> button = nullptr);

  std::vector<BalloonKind::Entry>& circle_ary = ary;  // the outline table
};
