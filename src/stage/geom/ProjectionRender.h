#pragma once
// The renderer's 3D path: a node with 3D rotations, depth or a perspective is drawn flat
// offscreen and then through its projective transform, cut at the eye's near plane.
#include "stage/render/Renderer.h"

#include <QRectF>
#include <QTransform>

namespace stage {

class Node;
class Projection;
struct Placement3D;

class ProjectionRender {
 public:
  // The renderer's 3D hook: draws `node` (with its own matrix, rotations and depth)
  // through parentToDevice.
  static void draw(QPainter& p, const Node& node, const QTransform& parentToDevice,
                   double opacity, const RenderOptions& options, const Renderer::FlatDraw& flat);
  // Device box of the projected outline of what the node paints; empty when nothing of
  // it lies in front of the eye.
  static QRectF bounds(const Node& node, const QTransform& parentToDevice, double devScaleX,
                       double devScaleY);
  // The perspective a node is seen through: its own, else its nearest ancestor's, else
  // the default one centred on the stage. The centre is in the node's parent's space.
  static Projection projectionFor(const Node& node);
  static Placement3D placementOf(const Node& node);
};

}  // namespace stage
