/*
 * Places a flat node in 3D and projects it into its parent's 2D space. Placement3D::of() builds
 * the map from plane to space, planeTransform() turns it into a perspective QTransform, and
 * clipToNear() cuts away what lies too close to the eye or behind it. planeTransform() does no
 * clipping itself, so shapes that may cross the near plane must be clipped before they are mapped,
 * as projectedBounds() does.
 */
#include "stage/geom/Projection.h"

#include <cmath>
#include <numbers>

namespace stage {

namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;

Mat3 mul(const Mat3& a, const Mat3& b) {
  Mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[std::size_t(i)][std::size_t(j)] += a[std::size_t(i)][std::size_t(k)] * b[std::size_t(k)][std::size_t(j)];
  return r;
}

double rad(double deg) { return deg * std::numbers::pi / 180.0; }

Mat3 aboutX(double deg) {
  const double c = std::cos(rad(deg)), s = std::sin(rad(deg));
  return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
Mat3 aboutY(double deg) {
  const double c = std::cos(rad(deg)), s = std::sin(rad(deg));
  return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
Mat3 aboutZ(double deg) {
  const double c = std::cos(rad(deg)), s = std::sin(rad(deg));
  return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

}  // namespace

Placement3D Placement3D::of(const Matrix& mx, double rx, double ry, double rz, double z) {
  // The plane's two axes after the 2D matrix, as 3D vectors with no depth.
  const Mat3 plane{{{mx.a, mx.c, 0}, {mx.b, mx.d, 0}, {0, 0, 1}}};
  const Mat3 rot = mul(aboutZ(rz), mul(aboutY(ry), aboutX(rx)));
  const Mat3 lin = mul(rot, plane);
  Placement3D p;
  for (std::size_t i = 0; i < 3; ++i) {
    p.m[i][0] = lin[i][0];
    p.m[i][1] = lin[i][1];
  }
  // Filled in after the rotations are multiplied, so the node turns about its own origin and its
  // position and depth are not rotated.
  p.m[0][2] = mx.tx;
  p.m[1][2] = mx.ty;
  p.m[2][2] = z;
  return p;
}

Projection::Projection(double fieldOfView, QPointF centre) : centre_(centre) {
  fov_ = (std::isfinite(fieldOfView) && fieldOfView > 0 && fieldOfView < 180) ? fieldOfView
                                                                              : kDefaultFieldOfView;
  if (!std::isfinite(centre_.x()) || !std::isfinite(centre_.y())) centre_ = QPointF();
  // The default 55 degrees gives 360 / tan(27.5 degrees), a focal length of about 692.
  focal_ = kHalfViewWidth / std::tan(rad(fov_) / 2.0);
}

QTransform Projection::planeTransform(const Placement3D& p) const {
  // The eye sits at (centre, -focal): x' = cx + (x - cx) f / (f + z), a homography in
  // (u, v) with w = 1 + z / f.
  const double g = 1.0 / focal_;
  const double cx = centre_.x(), cy = centre_.y();
  const auto& m = p.m;
  // QTransform multiplies row vectors, so the rows hold the u, v and constant terms and the third
  // column yields w. With no rotation and z equal to the focal length, w is 2 and the node appears
  // at half size.
  return QTransform(m[0][0] + cx * g * m[2][0], m[1][0] + cy * g * m[2][0], g * m[2][0],
                    m[0][1] + cx * g * m[2][1], m[1][1] + cy * g * m[2][1], g * m[2][1],
                    m[0][2] + cx * g * m[2][2], m[1][2] + cy * g * m[2][2], 1.0 + g * m[2][2]);
}

QPolygonF Projection::clipToNear(const Placement3D& p, const QPolygonF& plane) const {
  // w is affine in (u, v), so the near plane cuts the node's plane along a straight line.
  const double g = 1.0 / focal_;
  auto w = [&](const QPointF& q) {
    return 1.0 + g * (p.m[2][0] * q.x() + p.m[2][1] * q.y() + p.m[2][2]) - kNear;
  };
  QPolygonF out;
  const int n = int(plane.size());
  for (int i = 0; i < n; ++i) {
    const QPointF& a = plane[i];
    const QPointF& b = plane[(i + 1) % n];
    const double wa = w(a), wb = w(b);
    if (wa >= 0) out << a;
    if ((wa >= 0) != (wb >= 0)) {
      // The signs differ here, so the divisor can't be zero; wa = 0.3 and wb = -0.1 give t = 0.75,
      // three quarters of the way from a to b.
      const double t = wa / (wa - wb);
      out << a + (b - a) * t;
    }
  }
  return out;
}

QRectF Projection::projectedBounds(const Placement3D& p, const QRectF& plane) const {
  const QPolygonF front = clipToNear(p, QPolygonF(plane));
  // A rectangle wholly behind the near plane leaves no points, and so gives empty bounds.
  if (front.size() < 3) return {};
  return planeTransform(p).map(front).boundingRect();
}

}  // namespace stage
