#pragma once
// The drawer button: a 21-frame run that opens (frames 2-10) and closes (frames 11-21) the
// drawer; frame 10 tells the root that the opening run is over.
#include "stage/display/Clip.h"

class Editor;

class DrawerButton : public stage::Clip {
 public:
  static constexpr int kFrames = 21;
  static constexpr int kOpened = 10;
  static constexpr int kClosing = 11;

  explicit DrawerButton(Editor* root);
};
