#pragma once
// Small conversions shared by the filters: checking parameters, design units to pixels,
// and the margins an effect needs.
#include "stage/filters/BoxBlur.h"

#include <QMargins>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage::filtermath {

// Farthest an effect is moved from its object, in pixels; keeps the padding bounded.
inline constexpr double kMaxOffset = 2048.0;

inline bool finite() { return true; }
template <class... T>
bool finite(double v, T... rest) {
  return std::isfinite(v) && finite(double(rest)...);
}

// Pixel scales a filter can work with.
inline bool usableScale(double sx, double sy) {
  return std::isfinite(sx) && std::isfinite(sy) && sx > 0.0 && sy > 0.0;
}

// Passes of the box blur for a quality setting: none below 1, at most three.
inline int passes(int quality) { return std::clamp(quality, 0, BoxBlur::kMaxPasses); }

inline double clampStrength(double s) { return std::clamp(s, 0.0, 255.0); }

// The offset of a shadow `distance` design units away at `angle` degrees (y down), in
// whole pixels.
inline QPoint offset(double distance, double angleDeg, double sx, double sy) {
  const double a = angleDeg * std::numbers::pi / 180.0;
  const double dx = std::clamp(distance * std::cos(a) * sx, -kMaxOffset, kMaxOffset);
  const double dy = std::clamp(distance * std::sin(a) * sy, -kMaxOffset, kMaxOffset);
  return {int(std::lround(dx)), int(std::lround(dy))};
}

// Margins of a blur of design widths bx, by moved by `shift` pixels.
inline QMargins blurMargins(double bx, double by, int passes, double sx, double sy,
                            QPoint shift = {}) {
  const int rx = BoxBlur::reach(bx * sx, passes);
  const int ry = BoxBlur::reach(by * sy, passes);
  return {rx + std::max(0, -shift.x()), ry + std::max(0, -shift.y()), rx + std::max(0, shift.x()),
          ry + std::max(0, shift.y())};
}

// Margins of a bevel: two blurred copies, one moved each way by half the offset. An inner
// bevel stays within the object.
inline QMargins bevelMargins(double distance, double angle, double bx, double by, int quality,
                             bool inner, double sx, double sy) {
  if (inner) return {};
  const QPoint s = offset(distance, angle, sx, sy);
  const QPoint along(int(std::lround(s.x() / 2.0)), int(std::lround(s.y() / 2.0)));
  const QMargins a = blurMargins(bx, by, passes(quality), sx, sy, along);
  const QMargins b = blurMargins(bx, by, passes(quality), sx, sy, along - s);
  return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
          std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

}  // namespace stage::filtermath
