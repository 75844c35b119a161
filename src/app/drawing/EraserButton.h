#pragma once
// The eraser's lane button: idle on frame 1; frames 2 to 16 run the switch-on look, and
// frame 16 stops with a gradient bevel on the button that stays from then on.
#include <memory>

#include "stage/display/Clip.h"

class EraserButton : public stage::Clip {
 public:
  static constexpr int kFrames = 16;
  static constexpr int kIdle = 1;
  static constexpr int kSwitchOn = 2;

  EraserButton();
  // The given button when it already is one, else a fresh EraserButton in its place.
  static std::unique_ptr<stage::Clip> from(std::unique_ptr<stage::Clip> button);
};
