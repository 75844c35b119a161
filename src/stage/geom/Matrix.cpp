/*
 * Builds, combines and takes apart 2D affine matrices. compose() turns position, scales and skew
 * angles into coefficients, and the getters recover an equivalent set from them, so both sides
 * must keep one sign convention, with a mirror carried by a negative scaleY. No angle or scale is
 * stored.
 */
#include "stage/geom/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Snap tiny values produced by sin/cos of whole quarter turns to exact zeros, so a flip
// or a quarter turn reads back as exact numbers.
double snap(double v) { return std::abs(v) < 1e-12 ? 0.0 : v; }
}  // namespace

double normalizeDegrees(double deg) {
  if (!std::isfinite(deg)) return 0;
  double r = std::fmod(deg, 360.0);
  // fmod keeps the sign of its input and stays within one turn, so a single correction is enough:
  // 270 becomes -90, and -180 becomes 180.
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  return r;
}

Matrix Matrix::rotationDegrees(double degrees) {
  const double r = degrees * kDegToRad;
  const double cs = snap(std::cos(r)), sn = snap(std::sin(r));
  return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::compose(double x, double y, double sx, double sy, double skewXDeg, double skewYDeg) {
  const double kx = skewXDeg * kDegToRad, ky = skewYDeg * kDegToRad;
  return {snap(sx * std::cos(ky)), snap(sx * std::sin(ky)), snap(-sy * std::sin(kx)),
          snap(sy * std::cos(kx)), x, y};
}

// The order matters: this translation passes through n's linear part before n's own is added, so
// moving by 10 and then scaling by 2 moves by 20.
Matrix Matrix::then(const Matrix& n) const {
  return {a * n.a + b * n.c,         a * n.b + b * n.d,         c * n.a + d * n.c,
          c * n.b + d * n.d,         tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

Matrix& Matrix::translate(double dx, double dy) {
  tx += dx;
  ty += dy;
  return *this;
}

bool Matrix::isInvertible() const {
  const double det = determinant();
  if (!std::isfinite(det) || !std::isfinite(tx) || !std::isfinite(ty)) return false;
  // Relative test so that tiny but proper scales still count.
  const double scale = std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d)});
  // Equal scales of 1e-9 give a determinant of 1e-18 against a limit of 1e-30, so they pass.
  return scale > 0 && std::abs(det) > 1e-12 * scale * scale;
}

std::optional<Matrix> Matrix::inverted() const {
  if (!isInvertible()) return std::nullopt;
  const double det = determinant();
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return Matrix{ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

bool Matrix::invert() {
  auto inv = inverted();
  if (!inv) return false;
  *this = *inv;
  return true;
}

QRectF Matrix::mapRect(const QRectF& r) const {
  const QPointF p[4] = {map(r.topLeft()), map(r.topRight()), map(r.bottomLeft()), map(r.bottomRight())};
  double x0 = p[0].x(), x1 = x0, y0 = p[0].y(), y1 = y0;
  for (const auto& q : p) {
    x0 = std::min(x0, q.x());
    x1 = std::max(x1, q.x());
    y0 = std::min(y0, q.y());
    y1 = std::max(y1, q.y());
  }
  return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

double Matrix::scaleX() const { return std::hypot(a, b); }

// A length has no sign, so any flip is put on y: scaling(-1, 1) reads back as scaleX 1, scaleY -1
// and both skews 180, which compose() turns into the same matrix.
double Matrix::scaleY() const {
  const double s = std::hypot(c, d);
  return determinant() < 0 ? -s : s;
}

double Matrix::skewYDegrees() const { return (a == 0 && b == 0) ? 0 : std::atan2(b, a) * kRadToDeg; }

double Matrix::skewXDegrees() const {
  if (c == 0 && d == 0) return 0;
  // With a mirrored matrix scaleY is negative: c = -sy*sin(kx), d = sy*cos(kx).
  return determinant() < 0 ? std::atan2(c, -d) * kRadToDeg : std::atan2(-c, d) * kRadToDeg;
}

void Matrix::setSkewXDegrees(double deg) {
  // Read before c and d change, since both the length and the mirror sign come from them.
  const double sy = scaleY();
  const double k = deg * kDegToRad;
  c = snap(-sy * std::sin(k));
  d = snap(sy * std::cos(k));
}

void Matrix::setSkewYDegrees(double deg) {
  const double sx = scaleX();
  const double k = deg * kDegToRad;
  a = snap(sx * std::cos(k));
  b = snap(sx * std::sin(k));
}

void Matrix::rotateAboutInnerPoint(const QPointF& inner, double degrees) {
  rotateAboutOuterPoint(map(inner), degrees);
}

void Matrix::rotateAboutOuterPoint(const QPointF& p, double degrees) {
  // rotate() also turns tx and ty about the origin, so p is moved there first and back afterwards.
  translate(-p.x(), -p.y());
  rotate(degrees);
  translate(p.x(), p.y());
}

}  // namespace stage
