#pragma once
// A node's vector drawing: the classic pen-and-fill command list (line style, moveTo,
// lineTo, quadratic curveTo, shapes, solid/bitmap/gradient fills), kept as commands that
// can be read back and replayed, drawn with the even-odd rule.
#include <QPainter>
#include <QPainterPath>
#include <memory>
#include <optional>
#include <vector>

#include "stage/display/GraphicsCommand.h"

namespace stage {

class Node;

class Graphics {
 public:
  Graphics() = default;
  explicit Graphics(Node* owner) : owner_(owner) {}
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void lineStyle(double width, std::uint32_t color = 0, double alpha = 1, CapsStyle caps = CapsStyle::Round,
                 JointStyle joints = JointStyle::Round, double miterLimit = 3);
  void noLine() { lineStyle(-1); }
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void beginFill(std::uint32_t color, double alpha = 1);
  void beginBitmapFill(std::shared_ptr<const Raster> bitmap, const Matrix& m = {}, bool repeat = true,
                       bool smooth = false);
  void beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                         std::vector<double> ratios, const Matrix& m = {},
                         SpreadMethod spread = SpreadMethod::Pad, double focalPointRatio = 0);
  void endFill();
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                     double ellipseHeight = -1);  // -1 = same as the width
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);
  void drawTriangles(std::vector<QPointF> vertices, std::vector<int> indices = {});
  void clear();

  // Gradient box: maps the gradient square (-819.2..819.2 on both axes) onto a box of
  // width x height at (tx, ty), turned by `rotationRadians`.
  static Matrix createGradientBox(double width, double height, double rotationRadians = 0, double tx = 0,
                                  double ty = 0);

  const std::vector<GraphicsCommand>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }
  void append(const GraphicsCommand& c);  // replays one command
  void replay(const std::vector<GraphicsCommand>& cmds);
  void copyFrom(const Graphics& other);  // replaces this drawing by a copy of other's

  // Local bounds of the drawing: fills, and strokes grown by half their width.
  QRectF bounds() const;
  bool hasBounds() const;  // false when nothing has been drawn
  bool hitTest(const QPointF& local) const;
  void draw(QPainter& p, bool smoothBitmaps) const;

 private:
  struct Item {
    QPainterPath path;
    bool isStroke = false;
    gfx::LineStyle line;
    GraphicsCommand fill;  // SolidFill, BitmapFill or GradientFill
    mutable std::optional<QPainterPath> outline;  // stroke area, made on first hit test
  };
  void record(GraphicsCommand c);
  void build() const;

  Node* owner_ = nullptr;
  std::vector<GraphicsCommand> commands_;
  mutable bool built_ = false;
  mutable std::vector<Item> items_;
  mutable QRectF bounds_;
};

}  // namespace stage
