#pragma once
// Draws a display tree into a QPainter through one root-to-device transform, so vectors
// and text are rasterised at device resolution. Handles alpha, blend modes, masks,
// filters, cached layers and the 3D hook.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QTransform>
#include <functional>

#include "stage/display/BlendMode.h"

namespace stage {

class Node;

struct RenderOptions {
  RenderQuality quality = RenderQuality::Best;
  // Device scale of a design unit, used to size filter kernels.
  double deviceScaleX = 1, deviceScaleY = 1;
  // Nodes entirely outside this device rect are skipped (empty = no culling).
  QRectF cullRect;
  // Whether nodes marked cached may use (and fill) their cached layer images.
  bool useCaches = true;
  // Smooth every scaled bitmap (the bitmap draw's smoothing flag).
  bool smoothAll = false;
  // Whether filtered nodes may reuse their filter output from an earlier frame (off: every
  // filter runs again, as a reference for what the reuse must match).
  bool reuseFilterOutputs = true;
};

class Renderer {
 public:
  // Draws `flat` (the node's 2D drawing: content, children, filters; no 3D of its own)
  // into any painter through a given node-to-device transform.
  using FlatDraw = std::function<void(QPainter& p, const QTransform& nodeToDevice)>;
  // Draws a node that has 3D properties. parentToDevice maps the node's parent space to
  // the device; the hook applies the node's 2D matrix and 3D rotation itself.
  using ThreeDHook = std::function<void(QPainter& p, const Node& node, const QTransform& parentToDevice,
                                        double opacity, const RenderOptions& options, const FlatDraw& flat)>;
  static void setThreeDHook(ThreeDHook hook);
  static const ThreeDHook& threeDHook();

  // Draws `root` with its own transform, through rootParentToDevice.
  static void renderTree(const Node& root, QPainter& p, const QTransform& rootParentToDevice,
                         const RenderOptions& options);
  // Draws `node` ignoring its own transform, alpha, visibility and blend mode (the bitmap
  // draw path), with its filters and everything below it.
  static void renderContentOf(const Node& node, QPainter& p, const QTransform& nodeToDevice,
                              const RenderOptions& options);
  // Device-space box of what a subtree can paint (filters' reach included). With
  // asRoot the transform is the node's own space to the device and the node is measured
  // whatever its visibility.
  static QRectF visualBounds(const Node& node, const QTransform& parentToDevice, double devScaleX,
                             double devScaleY, bool asRoot = false);
  // How many layers of nodes marked cached were (re)drawn since start (for tests and tuning).
  static int cacheRenders();
};

}  // namespace stage
