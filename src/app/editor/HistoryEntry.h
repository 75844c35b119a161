#pragma once
// The two kinds of picture-history entry: a drawing-layer copy with its generation, and a
// photo-layer copy with its rate and generation.
#include "app/editor/LayerSnapshot.h"

struct DrawingEntry {
  LayerSnapshot snapshot;
  int generation = 0;
};

struct PhotoEntry {
  LayerSnapshot snapshot;
  double pictureScale = 1;
  int generation = 0;
  // The decoded picture itself at this size: neither cropped nor resized since the intake
  // or since back to the first picture. A zoom bake of it decodes the picture again.
  bool decoded = false;
};
