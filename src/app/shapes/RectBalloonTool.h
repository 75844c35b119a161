#pragma once
// Tool 36, rectangular speech balloon.
#include "app/shapes/BalloonTool.h"

class RectBalloonTool : public BalloonTool {
 public:
  static constexpr int kNumber = 36;
  RectBalloonTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);

  std::vector<BalloonKind::Entry>& rectOutline = outline;  // the outline table
};
