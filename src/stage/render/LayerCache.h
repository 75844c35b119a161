#pragma once
// The offscreen image of a cached node: its content and filters as drawn under one
// node-to-device transform. A later frame with the same linear part reuses it, shifted.
#include <QImage>
#include <QPoint>
#include <QTransform>

#include "stage/display/BlendMode.h"

namespace stage {

struct LayerCache {
  QImage image;
  QPoint origin;           // device position of the image's top-left
  QTransform transform;    // node-to-device when drawn
  RenderQuality quality = RenderQuality::Best;
  double deviceScaleX = 1, deviceScaleY = 1;
  int renders = 0;         // how often it was (re)drawn, for tests and tuning
};

}  // namespace stage
