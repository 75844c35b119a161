#include "stage/geom/ProjectionRender.h"

#include "stage/display/Node.h"
#include "stage/geom/Projection.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Largest offscreen image a 3D node is flattened into.
constexpr double kMaxFlatPixels = 4096.0 * 4096.0;
constexpr QPointF kStageCentre{360, 640};

QPainter::CompositionMode modeOf(BlendMode b) {
  switch (b) {
    case BlendMode::Alpha: return QPainter::CompositionMode_DestinationIn;
    case BlendMode::Erase: return QPainter::CompositionMode_DestinationOut;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// Pixels per unit of the node's plane: enough for the device resolution the node is seen
// at without perspective.
double flatScale(const Node& n, const QTransform& parentToDevice) {
  const QTransform t = n.matrix().toTransform() * parentToDevice;
  const double det = std::abs(t.m11() * t.m22() - t.m12() * t.m21());
  const double k = std::sqrt(det);
  return std::isfinite(k) && k > 0 ? std::clamp(k, 1.0 / 16.0, 8.0) : 1.0;
}

}  // namespace

Projection ProjectionRender::projectionFor(const Node& n) {
  if (const auto& own = n.projection()) return Projection(own->fieldOfView, own->projectionCenter);
  const Node* parent = n.parent();
  for (const Node* a = parent; a; a = a->parent()) {
    if (const auto& pp = a->projection()) {
      // An ancestor's centre lies in its own space; bring it into the node's parent's.
      QPointF c = pp->projectionCenter;
      if (a != parent) {
        if (auto m = a->transformTo(parent)) c = m->map(c);
      }
      return Projection(pp->fieldOfView, c);
    }
  }
  return Projection(Projection::kDefaultFieldOfView,
                    parent ? parent->globalToLocal(kStageCentre) : kStageCentre);
}

Placement3D ProjectionRender::placementOf(const Node& n) {
  return Placement3D::of(n.matrix(), n.rotationX(), n.rotationY(), n.rotationZ(), n.z());
}

void ProjectionRender::draw(QPainter& p, const Node& n, const QTransform& parentToDevice,
                            double opacity, const RenderOptions& o, const Renderer::FlatDraw& flat) {
  if (opacity <= 0) return;
  const Placement3D place = placementOf(n);
  const Projection proj = projectionFor(n);
  double k = flatScale(n, parentToDevice);
  QRectF box = Renderer::visualBounds(n, QTransform::fromScale(k, k), o.deviceScaleX,
                                      o.deviceScaleY, true);
  if (box.isEmpty() || !std::isfinite(box.width()) || !std::isfinite(box.height())) return;
  const double area = box.width() * box.height();
  if (area > kMaxFlatPixels) {
    const double f = std::sqrt(kMaxFlatPixels / area);
    k *= f;
    box = QRectF(box.topLeft() * f, box.size() * f);
  }
  const QRect r = box.toAlignedRect();
  if (r.isEmpty() || double(r.width()) * r.height() > kMaxFlatPixels * 1.01) return;

  // Image pixels to the node's plane, and the part of that rectangle before the eye.
  const QTransform imageToPlane =
      QTransform::fromTranslate(r.x(), r.y()) * QTransform::fromScale(1.0 / k, 1.0 / k);
  const QPolygonF front = proj.clipToNear(place, imageToPlane.map(QPolygonF(QRectF(QPointF(), r.size()))));
  if (front.size() < 3) return;
  const QTransform imageToDevice = imageToPlane * proj.planeTransform(place) * parentToDevice;
  if (!imageToDevice.isInvertible()) return;  // seen edge-on

  QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return;
  img.fill(Qt::transparent);
  {
    QPainter q(&img);
    flat(q, QTransform::fromScale(k, k) * QTransform::fromTranslate(-r.x(), -r.y()));
  }

  // Filling the clipped outline with the image as its texture keeps every mapped vertex
  // in front of the eye; a face turned away simply shows mirrored.
  QTransform planeToImage = imageToPlane.inverted();
  p.save();
  p.setTransform(imageToDevice);
  p.setOpacity(opacity);
  p.setCompositionMode(modeOf(n.blendMode()));
  const bool best = o.quality == RenderQuality::Best;
  p.setRenderHint(QPainter::Antialiasing, best);
  p.setRenderHint(QPainter::SmoothPixmapTransform, best);
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(img));
  p.drawPolygon(planeToImage.map(front));
  p.restore();
}

QRectF ProjectionRender::bounds(const Node& n, const QTransform& parentToDevice, double sx,
                                double sy) {
  const QRectF plane = Renderer::visualBounds(n, QTransform(), sx, sy, true);
  if (plane.isEmpty()) return {};
  const Projection proj = projectionFor(n);
  const Placement3D place = placementOf(n);
  const QPolygonF front = proj.clipToNear(place, QPolygonF(plane));
  if (front.size() < 3) return {};
  return (proj.planeTransform(place) * parentToDevice).map(front).boundingRect();
}

}  // namespace stage
