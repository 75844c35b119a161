#pragma once
// The two-state switch of the panels: a pill clip with two frames and its caption under it.
// Of a two-word caption the right-hand word names frame 1 and the left-hand word frame 2;
// the owner moves the switch between the frames. It takes presses as one node.
#include <QString>

#include "stage/display/Clip.h"

class AppText;

class ToggleI : public stage::Clip {
 public:
  static constexpr double kWidth = 176, kHeight = 84;

  ToggleI(const QString& name, const QString& caption);

  AppText* caption() const { return caption_; }
  // Flips between frame 1 and frame 2.
  void flip() { gotoAndStop(currentFrame() == 1 ? 2 : 1); }

 private:
  AppText* caption_ = nullptr;
};
