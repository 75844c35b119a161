/*
 * Records drawing calls as commands and turns them, when first needed, into a list of fill and
 * stroke items. Changes to the list tell the owner node first and drop built_; bounds, hasBounds,
 * hitTest and draw each call build, which works only when that flag is off. build replays the
 * commands with a pen position, one line style and at most one open fill. A fill closes when
 * another begins, at endFill or at the end of the list, and is placed below the strokes drawn
 * while it was open.
 */
#include "stage/display/Graphics.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <limits>

#include "stage/display/Node.h"
#include "stage/raster/Raster.h"

namespace stage {

namespace {

// Half the side of the square in which gradients are defined. createGradientBox and gradientBrush
// must share this value, or a gradient would not fit the box made for it.
constexpr double kGradientHalf = 819.2;

// The top byte of rgb is dropped, so opacity comes from alpha alone. A NaN or infinite alpha
// counts as opaque, and values outside 0..1 are clamped.
QColor colorOf(std::uint32_t rgb, double alpha) {
  QColor c(static_cast<QRgb>(rgb & 0xFFFFFF));
  c.setAlphaF(static_cast<float>(std::clamp(std::isfinite(alpha) ? alpha : 1.0, 0.0, 1.0)));
  return c;
}

bool finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The path a run of commands draws, with the pen position kept outside it so a lone
// moveTo adds nothing to the bounds.
struct PenPath {
  QPainterPath path;
  bool open = false;
  // With the even-odd rule, shapes in the same fill cancel where they overlap: a circle inside a
  // rectangle cuts a hole.
  PenPath() { path.setFillRule(Qt::OddEvenFill); }
  void at(const QPointF& p) {
    // A new subpath starts only when the pen has jumped. Lines from (0,0) to (10,0) and on to
    // (10,10) stay one subpath, so their corner gets a joint and not two caps.
    if (!open || path.currentPosition() != p) path.moveTo(p);
    open = true;
  }
  void lineTo(const QPointF& from, const QPointF& to) {
    at(from);
    path.lineTo(to);
  }
  void quadTo(const QPointF& from, const QPointF& c, const QPointF& to) {
    at(from);
    path.quadTo(c, to);
  }
  void closedShape(const QPainterPath& shape) {
    path.addPath(shape);
    // Forces the next line to start its own subpath instead of running on from the closed shape.
    open = false;
  }
};

}  // namespace

// ---------------------------------------------------------------- recording

void Graphics::record(GraphicsCommand c) {
  // The owner hears of the change while the old drawing is still in place, because the stage's
  // damage bookkeeping expects the call before a node changes.
  if (owner_) owner_->willChange(Node::Change::Content);
  commands_.push_back(std::move(c));
  built_ = false;
}

void Graphics::lineStyle(double width, std::uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
  // A NaN or infinite width becomes -1, which build treats as no line.
  record(gfx::LineStyle{std::isfinite(width) ? width : -1, color, alpha, caps, joints, miterLimit});
}
void Graphics::moveTo(double x, double y) { record(gfx::MoveTo{{x, y}}); }
void Graphics::lineTo(double x, double y) { record(gfx::LineTo{{x, y}}); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { record(gfx::CurveTo{{cx, cy}, {ax, ay}}); }
void Graphics::beginFill(std::uint32_t color, double alpha) { record(gfx::SolidFill{color, alpha}); }
void Graphics::beginBitmapFill(std::shared_ptr<const Raster> bitmap, const Matrix& m, bool repeat, bool smooth) {
  record(gfx::BitmapFill{std::move(bitmap), m, repeat, smooth});
}
void Graphics::beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& m, SpreadMethod spread,
                                 double focalPointRatio) {
  record(gfx::GradientFill{type, std::move(colors), std::move(alphas), std::move(ratios), m, spread,
                           std::clamp(focalPointRatio, -1.0, 1.0)});
}
void Graphics::endFill() { record(gfx::EndFill{}); }
void Graphics::drawRect(double x, double y, double w, double h) { record(gfx::Rect{QRectF(x, y, w, h)}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  // A negative height for the corner ellipse takes over its width, giving round corners.
  record(gfx::RoundRect{QRectF(x, y, w, h), ew, eh < 0 ? ew : eh});
}
void Graphics::drawCircle(double x, double y, double r) { record(gfx::Circle{{x, y}, r}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { record(gfx::Ellipse{QRectF(x, y, w, h)}); }
void Graphics::drawTriangles(std::vector<QPointF> vertices, std::vector<int> indices) {
  record(gfx::Triangles{std::move(vertices), std::move(indices)});
}

void Graphics::clear() {
  if (commands_.empty()) return;
  if (owner_) owner_->willChange(Node::Change::Content);
  commands_.clear();
  built_ = false;
}

void Graphics::append(const GraphicsCommand& c) { record(c); }

void Graphics::replay(const std::vector<GraphicsCommand>& cmds) {
  if (cmds.empty()) return;
  // One notice covers the whole batch, where append would send one for each command.
  if (owner_) owner_->willChange(Node::Change::Content);
  commands_.insert(commands_.end(), cmds.begin(), cmds.end());
  built_ = false;
}

void Graphics::copyFrom(const Graphics& other) {
  if (&other == this) return;
  if (owner_) owner_->willChange(Node::Change::Content);
  commands_ = other.commands_;
  built_ = false;
}

Matrix Graphics::createGradientBox(double width, double height, double rot, double tx, double ty) {
  // The matrix scales the gradient square to the box, turns it about its centre and moves that
  // centre into place. With width 200, tx 10 and no turn, the scale is 200 / 1638.4, so x = -819.2
  // lands on 10 and x = 819.2 on 210.
  const double sx = width / (2 * kGradientHalf), sy = height / (2 * kGradientHalf);
  const double cs = std::cos(rot), sn = std::sin(rot);
  return {sx * cs, sx * sn, -sy * sn, sy * cs, tx + width / 2, ty + height / 2};
}

// ---------------------------------------------------------------- building paint items

void Graphics::build() const {
  if (built_) return;
  built_ = true;
  items_.clear();

  // The default width is -1, so nothing is stroked until a lineStyle command turns the line on.
  gfx::LineStyle line;
  std::optional<GraphicsCommand> fill;
  PenPath fillPath, strokePath;
  std::vector<Item> fillStrokes;  // strokes drawn while the current fill is open
  QPointF pen(0, 0);

  auto lineOn = [&] { return line.width >= 0; };
  // Ends the current stroke with the line style in force. It waits in fillStrokes while a fill is
  // open, since it must come after that fill in items_; otherwise it goes straight into the list.
  auto flushStroke = [&] {
    if (!strokePath.path.isEmpty() && lineOn()) {
      Item it;
      it.isStroke = true;
      it.line = line;
      it.path = strokePath.path;
      (fill ? fillStrokes : items_).push_back(std::move(it));
    }
    strokePath = PenPath();
  };
  // Order matters here: the last stroke is flushed first while fill is still set, so it joins the
  // waiting strokes; then the fill is added, then the strokes on top of it. Without an open fill
  // this only flushes the stroke.
  auto flushFill = [&] {
    flushStroke();
    if (fill && !fillPath.path.isEmpty()) {
      Item it;
      it.fill = *fill;
      it.path = fillPath.path;
      items_.push_back(std::move(it));
    }
    for (auto& s : fillStrokes) items_.push_back(std::move(s));
    fillStrokes.clear();
    fillPath = PenPath();
    fill.reset();
  };
  // Adds a closed shape to the open fill and to the stroke, as far as each is on. The pen moves
  // even when neither is.
  auto shape = [&](const QPainterPath& p, const QPointF& penAfter) {
    if (fill) fillPath.closedShape(p);
    if (lineOn()) strokePath.closedShape(p);
    pen = penAfter;
  };

  for (const auto& cmd : commands_) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, gfx::LineStyle>) {
            // Segments drawn so far must be closed off with the old style before the new one
            // replaces it.
            flushStroke();
            line = c;
          } else if constexpr (std::is_same_v<T, gfx::MoveTo>) {
            // A command with a NaN or infinite coordinate is skipped and the pen stays put, so the
            // next line starts from the last good point.
            if (!finite(c.p)) return;
            pen = c.p;
          } else if constexpr (std::is_same_v<T, gfx::LineTo>) {
            if (!finite(c.p)) return;
            if (fill) fillPath.lineTo(pen, c.p);
            if (lineOn()) strokePath.lineTo(pen, c.p);
            pen = c.p;
          } else if constexpr (std::is_same_v<T, gfx::CurveTo>) {
            if (!finite(c.control) || !finite(c.anchor)) return;
            if (fill) fillPath.quadTo(pen, c.control, c.anchor);
            if (lineOn()) strokePath.quadTo(pen, c.control, c.anchor);
            pen = c.anchor;
          } else if constexpr (std::is_same_v<T, gfx::SolidFill> || std::is_same_v<T, gfx::BitmapFill> ||
                               std::is_same_v<T, gfx::GradientFill>) {
            // Starting a fill ends the one before it, so an endFill between them is optional.
            flushFill();
            fill = c;
          } else if constexpr (std::is_same_v<T, gfx::EndFill>) {
            flushFill();
          } else if constexpr (std::is_same_v<T, gfx::Rect>) {
            const QRectF& r = c.r;
            // Checking both corners also catches a NaN or infinite width or height, which shows up
            // in the right or bottom edge.
            if (!finite(r.topLeft()) || !finite(r.bottomRight())) return;
            QPainterPath p;
            // The corners are walked from the given origin, so negative sizes work: x 100 with
            // width -30 covers 70 to 100, and the pen ends at 100.
            p.moveTo(r.left(), r.top());
            p.lineTo(r.left() + r.width(), r.top());
            p.lineTo(r.left() + r.width(), r.top() + r.height());
            p.lineTo(r.left(), r.top() + r.height());
            p.closeSubpath();
            shape(p, r.topLeft());
          } else if constexpr (std::is_same_v<T, gfx::RoundRect>) {
            // After normalizing, width and height are not negative, as the upper limits of the
            // clamps below require.
            const QRectF r = c.r.normalized();
            if (!finite(r.topLeft()) || !finite(r.bottomRight())) return;
            // The ellipse sizes are full diameters, limited to the rectangle and then halved: an
            // ellipse width of 100 on a rectangle 80 wide gives a radius of 40.
            const double rx = std::clamp(std::abs(c.ellipseWidth), 0.0, r.width()) / 2;
            const double ry = std::clamp(std::abs(c.ellipseHeight), 0.0, r.height()) / 2;
            QPainterPath p;
            if (rx > 0 && ry > 0) p.addRoundedRect(r, rx, ry);
            else p.addRect(r);
            shape(p, c.r.topLeft());
          } else if constexpr (std::is_same_v<T, gfx::Circle>) {
            if (!finite(c.center) || !std::isfinite(c.radius)) return;
            QPainterPath p;
            const double r = std::abs(c.radius);
            p.addEllipse(c.center, r, r);
            // The pen ends at the rightmost point of the circle, not at its centre.
            shape(p, c.center + QPointF(r, 0));
          } else if constexpr (std::is_same_v<T, gfx::Ellipse>) {
            if (!finite(c.r.topLeft()) || !finite(c.r.bottomRight())) return;
            QPainterPath p;
            p.addEllipse(c.r.normalized());
            shape(p, c.r.topLeft());
          } else if constexpr (std::is_same_v<T, gfx::Triangles>) {
            QPainterPath p;
            const int n = static_cast<int>(c.vertices.size());
            auto tri = [&](int i0, int i1, int i2) {
              // An index outside the vertex list drops just that triangle.
              if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) return;
              p.moveTo(c.vertices[i0]);
              p.lineTo(c.vertices[i1]);
              p.lineTo(c.vertices[i2]);
              p.closeSubpath();
            };
            if (c.indices.empty()) {
              // Vertices left over after the last full triple are ignored: 7 vertices make 2
              // triangles.
              for (int i = 0; i + 2 < n; i += 3) tri(i, i + 1, i + 2);
            } else {
              for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3)
                tri(c.indices[i], c.indices[i + 1], c.indices[i + 2]);
            }
            // Triangles leave the pen where it was.
            shape(p, pen);
          }
        },
        cmd);
  }
  // Closes a fill or stroke still open when the commands run out.
  flushFill();

  // Bounds: fills whatever their alpha, strokes grown by half their width.
  std::optional<QRectF> acc;
  for (const auto& it : items_) {
    QRectF b = it.path.boundingRect();
    if (it.isStroke) {
      const double h = it.line.width / 2;
      b.adjust(-h, -h, h, h);
    }
    // Joined by hand because QRectF::united ignores a rectangle with zero width and height, while
    // here such an item still counts.
    acc = acc ? QRectF(QPointF(std::min(acc->left(), b.left()), std::min(acc->top(), b.top())),
                       QPointF(std::max(acc->right(), b.right()), std::max(acc->bottom(), b.bottom())))
              : b;
  }
  bounds_ = acc.value_or(QRectF());
}

QRectF Graphics::bounds() const {
  build();
  return bounds_;
}

bool Graphics::hasBounds() const {
  build();
  // Tells an empty drawing from one whose bounds happen to be a null rectangle.
  return !items_.empty();
}

// ---------------------------------------------------------------- hit testing and drawing

namespace {

QPen penOf(const gfx::LineStyle& l) {
  QPen pen(colorOf(l.color, l.alpha));
  pen.setWidthF(l.width);  // 0 is Qt's cosmetic one-pixel pen
  pen.setCapStyle(l.caps == CapsStyle::Round ? Qt::RoundCap : l.caps == CapsStyle::Square ? Qt::SquareCap
                                                                                         : Qt::FlatCap);
  pen.setJoinStyle(l.joints == JointStyle::Round ? Qt::RoundJoin
                   : l.joints == JointStyle::Miter ? Qt::MiterJoin
                                                   : Qt::BevelJoin);
  pen.setMiterLimit(l.miterLimit);
  return pen;
}

// Stops that share a ratio switch the colour there: the gradient runs into the first of
// them and on from the last. QGradient keeps one colour per position, so such stops are
// moved apart by the smallest step a position can take, in their order; a run at the very
// end is moved down from 1 instead. Lists without repeated ratios keep their positions.
void separateRepeatedPositions(QGradientStops& stops) {
  // This is the gap between 1 and the next double, so adding it changes a position anywhere in
  // 0..1.
  constexpr qreal kStep = std::numeric_limits<qreal>::epsilon();
  // Comparing with <= lets a longer run spread out: three stops at 0.5 become 0.5, 0.5 + kStep and
  // 0.5 + 2 kStep, the third being compared with the second after its move.
  for (qsizetype i = 1; i < stops.size(); ++i)
    if (stops[i].first <= stops[i - 1].first) stops[i].first = stops[i - 1].first + kStep;
  if (stops.isEmpty() || stops.back().first <= 1) return;
  stops.back().first = 1;
  // Walks back only while positions collide: 0, 1, 1 first becomes 0, 1, 1 + kStep and then 0, 1 -
  // kStep, 1.
  for (qsizetype i = stops.size() - 2; i >= 0 && stops[i].first >= stops[i + 1].first; --i)
    stops[i].first = stops[i + 1].first - kStep;
}

std::optional<QBrush> gradientBrush(const gfx::GradientFill& g) {
  // Colours, alphas and ratios are matched by index, so the shortest list sets the number of
  // stops. No stops means no brush, and a single stop gives a plain colour.
  const std::size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
  if (n == 0) return std::nullopt;
  if (n == 1) return QBrush(colorOf(g.colors[0], g.alphas[0]));
  QGradientStops stops;
  for (std::size_t i = 0; i < n; ++i) {
    // Ratios run from 0 to 255 and become positions 0 to 1, so 127.5 gives 0.5. A ratio that is
    // not finite counts as 0.
    const double r = std::isfinite(g.ratios[i]) ? std::clamp(g.ratios[i], 0.0, 255.0) : 0.0;
    stops.push_back({r / 255.0, colorOf(g.colors[i], g.alphas[i])});
  }
  // The sort has to be stable, since the order of stops with equal ratios decides which colour
  // comes before the switch and which after.
  std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  separateRepeatedPositions(stops);
  QGradient grad;
  if (g.type == GradientType::Linear) {
    grad = QLinearGradient(-kGradientHalf, 0, kGradientHalf, 0);
  } else {
    grad = QRadialGradient(QPointF(0, 0), kGradientHalf, QPointF(g.focalPointRatio * kGradientHalf, 0));
  }
  grad.setStops(stops);
  grad.setSpread(g.spread == SpreadMethod::Pad ? QGradient::PadSpread
                 : g.spread == SpreadMethod::Repeat ? QGradient::RepeatSpread
                                                    : QGradient::ReflectSpread);
  QBrush brush(grad);
  // The gradient is laid out in its own square; this matrix carries it into the node's local
  // space.
  brush.setTransform(g.matrix.toTransform());
  return brush;
}

}  // namespace

bool Graphics::hitTest(const QPointF& local) const {
  build();
  for (const auto& it : items_) {
    if (!it.isStroke) {
      // A fill is hit whatever its alpha, so a fully transparent one still reacts.
      if (it.path.contains(local)) return true;
      continue;
    }
    if (!it.outline) {
      QPainterPathStroker st(penOf(it.line));
      // At least one unit wide, so that a hairline has an area to hit. The outline stays with the
      // item until build makes new items.
      st.setWidth(std::max(it.line.width, 1.0));
      it.outline = st.createStroke(it.path);
    }
    if (it.outline->contains(local)) return true;
  }
  return false;
}

void Graphics::draw(QPainter& p, bool smoothBitmaps) const {
  build();
  for (const auto& it : items_) {
    if (it.isStroke) {
      p.strokePath(it.path, penOf(it.line));
      continue;
    }
    if (const auto* s = std::get_if<gfx::SolidFill>(&it.fill)) {
      p.fillPath(it.path, colorOf(s->color, s->alpha));
    } else if (const auto* g = std::get_if<gfx::GradientFill>(&it.fill)) {
      if (auto brush = gradientBrush(*g)) p.fillPath(it.path, *brush);
    } else if (const auto* b = std::get_if<gfx::BitmapFill>(&it.fill)) {
      // Without a bitmap or with a matrix that cannot be inverted nothing is painted, yet the item
      // still counts for bounds and hit tests.
      if (!b->bitmap || !b->matrix.isInvertible()) continue;
      p.save();
      p.setRenderHint(QPainter::SmoothPixmapTransform, b->smooth && smoothBitmaps);
      if (b->repeat) {
        QBrush brush(b->bitmap->image());
        brush.setTransform(b->matrix.toTransform());
        p.fillPath(it.path, brush);
      } else {
        // The clip is set before the transform changes because the path is in local space;
        // afterwards it would be mapped by the bitmap matrix too.
        p.setClipPath(it.path, Qt::IntersectClip);
        // Qt applies the left matrix first: from bitmap to local space, then on to the device.
        p.setTransform(b->matrix.toTransform() * p.transform());
        p.drawImage(QPointF(0, 0), b->bitmap->image());
      }
      p.restore();
    }
  }
}

}  // namespace stage
