#pragma once
// A 2D affine matrix (x' = a*x + c*y + tx, y' = b*x + d*y + ty) with the decomposition
// into scale, rotation and skew angles that display nodes expose as properties.
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <optional>

namespace stage {

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Matrix() = default;
  constexpr Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
      : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

  static Matrix identity() { return {}; }
  static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotationDegrees(double degrees);
  // Builds a matrix from the node-style properties (angles in degrees).
  static Matrix compose(double x, double y, double scaleX, double scaleY, double skewXDeg,
                        double skewYDeg);

  // The transform that applies this matrix first and then `next`.
  Matrix then(const Matrix& next) const;
  // In-place operations apply after what the matrix already does (like the classic API).
  Matrix& concat(const Matrix& next) { return *this = then(next); }
  Matrix& translate(double dx, double dy);
  Matrix& scale(double sx, double sy) { return concat(scaling(sx, sy)); }
  Matrix& rotate(double degrees) { return concat(rotationDegrees(degrees)); }

  double determinant() const { return a * d - b * c; }
  // False for zero scale or a skew that folds the plane onto a line.
  bool isInvertible() const;
  // Inverts in place; returns false (and leaves the matrix as it was) when singular.
  bool invert();
  std::optional<Matrix> inverted() const;

  QPointF map(const QPointF& p) const { return {a * p.x() + c * p.y() + tx, b * p.x() + d * p.y() + ty}; }
  QPointF mapDelta(const QPointF& p) const { return {a * p.x() + c * p.y(), b * p.x() + d * p.y()}; }
  QRectF mapRect(const QRectF& r) const;

  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  bool sameLinearPart(const Matrix& o) const { return a == o.a && b == o.b && c == o.c && d == o.d; }
  bool operator==(const Matrix&) const = default;

  QTransform toTransform() const { return QTransform(a, b, c, d, tx, ty); }
  static Matrix fromTransform(const QTransform& t) { return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}; }

  // Decomposition: scaleX = sqrt(a²+b²); scaleY = sqrt(c²+d²), negative when the matrix
  // mirrors; skewY is the angle of the x axis, skewX that of the y axis (degrees).
  double scaleX() const;
  double scaleY() const;
  double skewXDegrees() const;
  double skewYDegrees() const;
  // Sets one skew angle, keeping the scale of that axis.
  void setSkewXDegrees(double degrees);
  void setSkewYDegrees(double degrees);

  // Turns the matrix about a point given in the inner (untransformed) space, so that point
  // stays where it is on screen.
  void rotateAboutInnerPoint(const QPointF& inner, double degrees);
  // Turns the matrix about a point given in the outer (parent) space.
  void rotateAboutOuterPoint(const QPointF& outer, double degrees);
};

// Wraps an angle in degrees into (-180, 180].
double normalizeDegrees(double degrees);

}  // namespace stage
