#pragma once
// The two kinds of picture-history entry: a drawing-layer copy with its generation, and a
// photo-layer copy with its rate and generation.
#include "app/LayerSnapshot.h"

struct DrawingEntry {
  LayerSnapshot snapshot;
  int generation = 0;
};

struct PhotoEntry {
  LayerSnapshot snapshot;
  double rate = 1;
  int generation = 0;
};
