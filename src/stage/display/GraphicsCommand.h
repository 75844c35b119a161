#pragma once
// The vector drawing commands a Graphics records, as plain values that can be read back
// and replayed.
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "stage/geom/Matrix.h"

namespace stage {

class Raster;

enum class CapsStyle { Round, Square, None };
enum class JointStyle { Round, Miter, Bevel };
enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };

namespace gfx {

// width 0 is a hairline one device pixel wide; a negative width (or NaN) ends the line.
struct LineStyle {
  double width = -1;
  std::uint32_t color = 0;  // 0xRRGGBB
  double alpha = 1;
  CapsStyle caps = CapsStyle::Round;
  JointStyle joints = JointStyle::Round;
  double miterLimit = 3;
};
struct MoveTo { QPointF p; };
struct LineTo { QPointF p; };
struct CurveTo { QPointF control, anchor; };  // quadratic
struct SolidFill {
  std::uint32_t color = 0;
  double alpha = 1;
};
struct BitmapFill {
  std::shared_ptr<const Raster> bitmap;
  Matrix matrix;
  bool repeat = true;
  bool smooth = false;
};
struct GradientFill {
  GradientType type = GradientType::Linear;
  std::vector<std::uint32_t> colors;  // 0xRRGGBB
  std::vector<double> alphas;
  std::vector<double> ratios;  // 0..255
  Matrix matrix;
  SpreadMethod spread = SpreadMethod::Pad;
  double focalPointRatio = 0;
};
struct EndFill {};
struct Rect { QRectF r; };
struct RoundRect {
  QRectF r;
  double ellipseWidth = 0, ellipseHeight = 0;
};
struct Circle {
  QPointF center;
  double radius = 0;
};
struct Ellipse { QRectF r; };
struct Triangles {
  std::vector<QPointF> vertices;
  std::vector<int> indices;  // empty = consecutive triples
};

}  // namespace gfx

using GraphicsCommand =
    std::variant<gfx::LineStyle, gfx::MoveTo, gfx::LineTo, gfx::CurveTo, gfx::SolidFill, gfx::BitmapFill,
                 gfx::GradientFill, gfx::EndFill, gfx::Rect, gfx::RoundRect, gfx::Circle, gfx::Ellipse,
                 gfx::Triangles>;

}  // namespace stage
