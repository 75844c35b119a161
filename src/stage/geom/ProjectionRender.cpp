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

// Keeps the part of a convex polygon where a*x + b*y + c >= 0.
QPolygonF clipHalfPlane(const QPolygonF& poly, double a, double b, double c) {
  QPolygonF out;
  const int n = poly.size();
  for (int i = 0; i < n; ++i) {
    const QPointF& p = poly[i];
    const QPointF& q = poly[(i + 1) % n];
    const double dp = a * p.x() + b * p.y() + c, dq = a * q.x() + b * q.y() + c;
    if (dp >= 0) out << p;
    if ((dp >= 0) != (dq >= 0)) out << p + (q - p) * (dp / (dp - dq));
  }
  return out;
}

// The part of `plane` (in front of the eye) that planeToDevice maps into `view`. In front
// of the eye w > 0, so each side of the view is a straight line in the plane too.
QPolygonF visiblePart(QPolygonF plane, const QTransform& m, const QRectF& view) {
  const double x0 = view.left(), x1 = view.right(), y0 = view.top(), y1 = view.bottom();
  plane = clipHalfPlane(plane, m.m11() - x0 * m.m13(), m.m21() - x0 * m.m23(), m.m31() - x0 * m.m33());
  plane = clipHalfPlane(plane, x1 * m.m13() - m.m11(), x1 * m.m23() - m.m21(), x1 * m.m33() - m.m31());
  plane = clipHalfPlane(plane, m.m12() - y0 * m.m13(), m.m22() - y0 * m.m23(), m.m32() - y0 * m.m33());
  plane = clipHalfPlane(plane, y1 * m.m13() - m.m12(), y1 * m.m23() - m.m22(), y1 * m.m33() - m.m32());
  return plane;
}

double reachOf(const Node& n, double sx, double sy) {
  int most = 0;
  for (const auto& f : n.filters()) {
    const QMargins m = f->reach(sx, sy);
    most += std::max({m.left(), m.top(), m.right(), m.bottom()});
  }
  return most;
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
  const QRectF box = Renderer::visualBounds(n, QTransform::fromScale(k, k), o.deviceScaleX, o.deviceScaleY, true);
  if (box.isEmpty() || !std::isfinite(box.width()) || !std::isfinite(box.height())) return;
  const QRectF planeBox(box.topLeft() / k, box.size() / k);
  const QPolygonF front = proj.clipToNear(place, QPolygonF(planeBox));
  if (front.size() < 3) return;
  const QTransform planeToDevice = proj.planeTransform(place) * parentToDevice;

  // Only the part that can be seen is flattened, so a node that covers far more than the
  // screen keeps the screen's resolution. Filters pull pixels from up to their reach away.
  const double reach = reachOf(n, o.deviceScaleX, o.deviceScaleY);
  QRectF view(0, 0, p.device() ? p.device()->width() : 0, p.device() ? p.device()->height() : 0);
  if (!o.cullRect.isEmpty()) view &= o.cullRect;
  const QPolygonF seen = visiblePart(front, planeToDevice, view.adjusted(-2 - reach, -2 - reach, 2 + reach, 2 + reach));
  if (seen.size() < 3) return;
  const double margin = (2 * reach + 2) / k;
  const QRectF seenBox = seen.boundingRect().adjusted(-margin, -margin, margin, margin) & planeBox;
  if (seenBox.isEmpty()) return;

  // Past the largest image, the flattened part is drawn at a lower resolution: coarser,
  // never missing.
  QRect r;
  for (int tries = 0; tries < 8; ++tries) {
    r = QRectF(seenBox.topLeft() * k, seenBox.size() * k).toAlignedRect();
    const double area = double(r.width()) * r.height();
    if (area <= kMaxFlatPixels) break;
    k *= std::sqrt(kMaxFlatPixels / area) * 0.98;
  }
  if (r.isEmpty() || double(r.width()) * r.height() > kMaxFlatPixels) return;

  // Image pixels to the node's plane.
  const QTransform imageToPlane =
      QTransform::fromTranslate(r.x(), r.y()) * QTransform::fromScale(1.0 / k, 1.0 / k);
  const QTransform imageToDevice = imageToPlane * planeToDevice;
  if (!imageToDevice.isInvertible()) return;  // seen edge-on

  QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return;
  img.fill(Qt::transparent);
  {
    QPainter q(&img);
    flat(q, QTransform::fromScale(k, k) * QTransform::fromTranslate(-r.x(), -r.y()));
  }

  // Filling the clipped outline with the image as its texture keeps every mapped vertex
  // in front of the eye (and within the image); a face turned away simply shows mirrored.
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
  p.drawPolygon(planeToImage.map(seen));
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
