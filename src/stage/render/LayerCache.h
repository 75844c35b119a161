#pragma once
// The offscreen image of a cached node: its content and filters as drawn under one
// node-to-device transform. A later frame with the same linear part reuses it, shifted.
// Filter outputs kept for nodes that are not marked cached share one memory budget: the
// least recently used are dropped first, and an entry leaves the budget with its node.
// Like the tree it belongs to, it is used from the UI thread only (off-screen draws of a
// node into a bitmap use no caches).
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <cstddef>

#include "stage/display/BlendMode.h"

namespace stage {

struct LayerCache {
  enum class Kind { Cached, FilterOutput };

  LayerCache() = default;
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  QImage image;
  QPoint origin;           // device position of the image's top-left
  QRect complete;          // device rect (at `transform`) whose pixels are whole and right
  QRect painted;           // the part of the image that is not all transparent
  QTransform transform;    // node-to-device when drawn
  RenderQuality quality = RenderQuality::Best;
  double deviceScaleX = 1, deviceScaleY = 1;
  int renders = 0;         // how often it was (re)drawn, for tests and tuning
  Kind kind = Kind::Cached;

  // Joins (or moves to the front of) the shared budget of filter outputs; may drop the
  // image of the entries used longest ago, never this one's.
  void touch();

  // Bytes the filter outputs hold now, and the most they may hold.
  static std::size_t budgetUsed();
  static std::size_t budgetLimit();
  static void setBudgetLimit(std::size_t bytes);  // for tests

 private:
  void unlink();
  LayerCache* prev_ = nullptr;
  LayerCache* next_ = nullptr;
  std::size_t bytes_ = 0;
  bool linked_ = false;
};

}  // namespace stage
