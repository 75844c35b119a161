#pragma once
// Tool 34, round speech balloon.
#include "app/shapes/BalloonTool.h"

class RoundBalloonTool : public BalloonTool {
 public:
  static constexpr int kNumber = 34;
  RoundBalloonTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);

  std::vector<BalloonKind::Entry>& circleOutline = outline;  // the outline table
};
