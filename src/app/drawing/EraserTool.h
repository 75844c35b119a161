#pragma once
// Tool 5, eraser: its lane button is a switch. While on, each stroke on the picture clears
// what was drawn under it, and the eraser-width slider stands below the lane.
#include <memory>

#include "app/lane/Tool.h"

class PanelSlider;

class EraserTool : public Tool {
 public:
  static constexpr int kNumber = 5;
  EraserTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~EraserTool() override;

  // The switch: on when off, else off through the end of the drawing mode.
  void onButtonTap() override;
  // Leaving the lane while erasing switches erasing off first.
  void beforeTakenOffLane() override;
  // The switch-off steps, run by the root whenever it ends the eraser's mode.
  void switchOff();

  std::unique_ptr<PanelSlider> slider;  // the eraser-width slider while on
};
