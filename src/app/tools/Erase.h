#pragma once
// Tool 5, eraser: its lane button is a switch. While on, each stroke on the picture clears
// what was drawn under it, and the eraser-width slider stands below the lane.
#include <memory>

#include "app/tools/Tools.h"

class SliderClass;

class Erase : public Tools {
 public:
  static constexpr int kNumber = 5;
  Erase(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Erase() override;

  // The switch: on when off, else off through the end of the drawing mode.
  void exe() override;
  // Leaving the lane while erasing switches erasing off first.
  void longTap() override;
  // The switch-off steps, run by the root whenever it ends the eraser's mode.
  void remove1();

  std::unique_ptr<SliderClass> slider;  // the eraser-width slider while on
};
