#pragma once
// 3D placement and perspective of a flat node: rotations about x, y and z and a depth,
// seen through a perspective of a given field of view and centre. The result is a
// projective QTransform from the node's plane to its parent's 2D space.
#include "stage/geom/Matrix.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <array>

namespace stage {

// An affine map from the node's plane (u, v) into 3D space (x right, y down, z away from
// the viewer): row i gives coordinate i as m[i][0] * u + m[i][1] * v + m[i][2].
struct Placement3D {
  std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}};

  // The node's 2D matrix first (scale, skew and rotation in its plane), then the
  // rotations about x, then y, then z (degrees, about the node's origin), then the move
  // to the matrix's translation and depth z.
  static Placement3D of(const Matrix& matrix, double rotationX, double rotationY,
                        double rotationZ, double z);
};

class Projection {
 public:
  static constexpr double kDefaultFieldOfView = 55;
  // The focal length is the distance at which this half-width fills half the view.
  static constexpr double kHalfViewWidth = 360;
  // Nearest a point may come to the eye, as a fraction of the focal length; nearer parts
  // are cut off.
  static constexpr double kNear = 0.01;

  // A field of view outside (0, 180) degrees, or not finite, gives the default.
  Projection(double fieldOfView, QPointF centre);

  double fieldOfView() const { return fov_; }
  QPointF centre() const { return centre_; }
  double focalLength() const { return focal_; }

  // Node plane to parent 2D space, exact for points in front of the eye.
  QTransform planeTransform(const Placement3D& p) const;
  // The part of a polygon in the node's plane that lies in front of the near plane
  // (empty when all of it is behind the eye).
  QPolygonF clipToNear(const Placement3D& p, const QPolygonF& plane) const;
  // Bounds in the parent's space of what a rectangle of the node's plane projects to.
  QRectF projectedBounds(const Placement3D& p, const QRectF& plane) const;

 private:
  double fov_;
  QPointF centre_;
  double focal_;
};

}  // namespace stage
