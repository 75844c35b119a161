/*
 * Records pen commands as a vector drawing and keeps a raster copy so that a growing stroke is
 * cheap to show. Each recorded command passes through apply, which paints just the new segment and
 * then appends the command. Finished strokes sit in cache_, the current one in live_ at full
 * strength, and a new line style merges the second into the first with the stroke's opacity.
 * drawContent lays both on the screen, and replays the whole record into fresh images when the
 * scale, quality or content no longer fits them.
 */
#include "app/drawing/StrokeSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace {

constexpr int kMaxCacheSide = 8192;

bool finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

QPen penFor(const stage::gfx::LineStyle& s) {
  // The pen is opaque on purpose: opacity is applied to the whole stroke later, so overlapping
  // segments do not darken each other.
  QPen pen(QColor::fromRgb(static_cast<QRgb>(0xFF000000u | (s.color & 0xFFFFFF))));
  pen.setWidthF(std::max(0.0, s.width));  // 0 is the one-pixel hairline
  pen.setCapStyle(s.caps == stage::CapsStyle::Round    ? Qt::RoundCap
                  : s.caps == stage::CapsStyle::Square ? Qt::SquareCap
                                                       : Qt::FlatCap);
  pen.setJoinStyle(s.joints == stage::JointStyle::Round   ? Qt::RoundJoin
                   : s.joints == stage::JointStyle::Bevel ? Qt::BevelJoin
                                                          : Qt::MiterJoin);
  return pen;
}

}  // namespace

StrokeSurface::StrokeSurface(const QString& name, QSizeF size) : stage::Node(name), size_(size) {
  // Strokes may run past the surface, so the cached area starts out 100 wider on every side.
  view_ = QRectF(QPointF(0, 0), size_).adjusted(-100, -100, 100, 100);
  clear();
}

void StrokeSurface::setViewArea(const QRectF& localArea) {
  // An unchanged area returns early, which saves a full rebuild.
  if (localArea.isEmpty() || localArea == view_) return;
  contentWillChange();
  view_ = localArea;
  cacheValid_ = false;
}

void StrokeSurface::lineStyle(double width, std::uint32_t color, double alpha) {
  // A width that is not finite becomes -1, meaning no line: later lineTo calls move the pen but
  // paint nothing.
  apply(stage::gfx::LineStyle{std::isfinite(width) ? width : -1, color & 0xFFFFFF, alpha}, true);
}

void StrokeSurface::moveTo(const QPointF& p) {
  if (finite(p)) apply(stage::gfx::MoveTo{p}, true);
}

void StrokeSurface::lineTo(const QPointF& p) {
  if (finite(p)) apply(stage::gfx::LineTo{p}, true);
}

void StrokeSurface::clear() {
  std::vector<stage::GraphicsCommand> backing;
  // A fully transparent rectangle gives an empty surface the bounds of its whole size.
  backing.emplace_back(stage::gfx::SolidFill{0x000000, 0});
  backing.emplace_back(stage::gfx::Rect{QRectF(QPointF(0, 0), size_)});
  backing.emplace_back(stage::gfx::EndFill{});
  setDrawing(backing);
}

void StrokeSurface::setDrawing(const std::vector<stage::GraphicsCommand>& commands) {
  contentWillChange();
  vectorDrawing_.clear();
  bounds_ = QRectF();
  style_ = {};
  hasPen_ = false;
  pen_ = {};
  cacheValid_ = false;
  // Nothing is painted here; the cache was marked invalid, so the next cached draw replays the
  // record.
  for (const auto& c : commands) apply(c, false);
}

QRectF StrokeSurface::segmentArea(const QPointF& from, const QPointF& to) const {
  // Half the line width, at least 0.5, plus a margin of 1: width 20 gives 11, and a hairline gives
  // 1.5.
  const double half = std::max(0.5, style_.width / 2) + 1;
  return QRectF(from, to).normalized().adjusted(-half, -half, half, half);
}

void StrokeSurface::apply(const stage::GraphicsCommand& c, bool paint) {
  std::visit(
      [&](const auto& cmd) {
        using T = std::decay_t<decltype(cmd)>;
        if constexpr (std::is_same_v<T, stage::gfx::LineStyle>) {
          style_ = cmd;
          if (paint && cacheValid_) {
            // Must come before liveAlpha_ changes, so the finished stroke is merged with its own
            // opacity and not the next one's.
            flushStroke();
            liveAlpha_ = std::clamp(std::isfinite(cmd.alpha) ? cmd.alpha : 1.0, 0.0, 1.0);
          }
        } else if constexpr (std::is_same_v<T, stage::gfx::MoveTo>) {
          pen_ = cmd.p;
          hasPen_ = true;
        } else if constexpr (std::is_same_v<T, stage::gfx::LineTo>) {
          // A line with no point before it starts at the origin.
          const QPointF from = hasPen_ ? pen_ : QPointF(0, 0);
          if (style_.width >= 0) {
            const QRectF area = segmentArea(from, cmd.p);
            bounds_ = bounds_.isNull() ? area : bounds_.united(area);
            if (paint) {
              // Only the segment's own area is reported, so a long stroke does not repaint the
              // whole surface.
              contentWillChangeIn(area);
              if (cacheValid_) paintSegment(from, cmd.p);
            }
          }
          pen_ = cmd.p;
          hasPen_ = true;
        } else if constexpr (std::is_same_v<T, stage::gfx::Rect>) {
          if (paint) contentWillChange();
          bounds_ = bounds_.isNull() ? cmd.r.normalized() : bounds_.united(cmd.r.normalized());
          cacheValid_ = cacheValid_ && !paint;
        } else {
          // Fills and other shapes are not drawn on a stroke surface by the app; a change
          // of them simply repaints everything.
          if (paint) {
            contentWillChange();
            cacheValid_ = false;
          }
        }
      },
      c);
  // Recorded even when nothing was painted, because a rebuild has only this record to work from.
  vectorDrawing_.append(c);
}

void StrokeSurface::paintSegment(const QPointF& from, const QPointF& to) {
  if (live_.isNull()) return;
  QPainter p(&live_);
  // Smooth edges only where the stage draws at its best quality; while a pen draws it
  // draws low, as fast as it can.
  p.setRenderHint(QPainter::Antialiasing, quality_ == stage::RenderQuality::Best);
  // Maps local points to cache pixels: with the view's left edge at -100 and a scale of 0.5, x 100
  // lands on pixel 100.
  p.scale(cacheSx_, cacheSy_);
  p.translate(-view_.topLeft());
  p.setPen(penFor(style_));
  // A press without movement still leaves a dot.
  if (from == to) {
    p.drawPoint(from);
  } else {
    p.drawLine(from, to);
  }
  const QRectF area = segmentArea(from, to).translated(-view_.topLeft());
  // Rounded outward and widened by a pixel to take in soft edges, then cut to the image so the
  // later copy and clear stay inside it.
  const QRect dev = QRectF(area.x() * cacheSx_, area.y() * cacheSy_, area.width() * cacheSx_,
                           area.height() * cacheSy_)
                        .toAlignedRect()
                        .adjusted(-1, -1, 1, 1) &
                    live_.rect();
  liveDirty_ |= dev;
}

void StrokeSurface::flushStroke() const {
  if (liveDirty_.isEmpty() || cache_.isNull()) {
    liveDirty_ = QRect();
    return;
  }
  {
    QPainter p(&cache_);
    // The one place where a finished stroke's opacity enters the cache, applied once to the stroke
    // as a whole.
    p.setOpacity(liveAlpha_);
    p.drawImage(liveDirty_.topLeft(), live_, liveDirty_);
  }
  {
    QPainter p(&live_);
    // Wipes the merged stroke from the live layer; otherwise it would be drawn again with the next
    // one.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(liveDirty_, Qt::transparent);
  }
  liveDirty_ = QRect();
}

void StrokeSurface::rebuildCache(double sx, double sy) const {
  // Each side stays between 1 and kMaxCacheSide: a view 920 wide at scale 1.5 needs 1380 pixels.
  const int w = std::clamp(static_cast<int>(std::ceil(view_.width() * sx)), 1, kMaxCacheSide);
  const int h = std::clamp(static_cast<int>(std::ceil(view_.height() * sy)), 1, kMaxCacheSide);
  cache_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  cache_.fill(Qt::transparent);
  live_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  live_.fill(Qt::transparent);
  liveDirty_ = QRect();
  cacheSx_ = sx;
  cacheSy_ = sy;
  cacheValid_ = true;
  // Replay the strokes through the same painting path as recording, the last one left
  // live so that it can go on growing.
  auto* self = const_cast<StrokeSurface*>(this);
  // paintSegment reads style_, so the replay overwrites the recording state, which is put back at
  // the end for the next lineTo to continue from.
  const stage::gfx::LineStyle keepStyle = style_;
  const QPointF keepPen = pen_;
  const bool keepHasPen = hasPen_;
  self->style_ = {};
  self->hasPen_ = false;
  liveAlpha_ = 1;
  for (const auto& c : vectorDrawing_.commands()) {
    if (const auto* ls = std::get_if<stage::gfx::LineStyle>(&c)) {
      // Same order as in apply: merge the old stroke first, then take over the new opacity.
      flushStroke();
      self->style_ = *ls;
      liveAlpha_ = std::clamp(std::isfinite(ls->alpha) ? ls->alpha : 1.0, 0.0, 1.0);
    } else if (const auto* m = std::get_if<stage::gfx::MoveTo>(&c)) {
      self->pen_ = m->p;
      self->hasPen_ = true;
    } else if (const auto* l = std::get_if<stage::gfx::LineTo>(&c)) {
      if (style_.width >= 0) self->paintSegment(hasPen_ ? pen_ : QPointF(0, 0), l->p);
      self->pen_ = l->p;
      self->hasPen_ = true;
    }
  }
  self->style_ = keepStyle;
  self->pen_ = keepPen;
  self->hasPen_ = keepHasPen;
}

void StrokeSurface::drawContent(QPainter& p, stage::RenderQuality quality) const {
  if (quality != quality_) {
    // The cached pixels were smoothed, or not, for the old quality.
    quality_ = quality;
    cacheValid_ = false;
  }
  const QTransform t = p.transform();
  const bool axisAligned = t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
  // A rotated, sheared or mirrored view cannot reuse the upright cache, so the vector record is
  // drawn directly.
  if (!axisAligned || !screenCacheOn_) {
    vectorDrawing_.draw(p, true);
    return;
  }
  const double sx = t.m11(), sy = t.m22();
  // Only a change of scale forces a rebuild; moving the surface reuses the images.
  if (!cacheValid_ || std::abs(sx - cacheSx_) > 1e-9 || std::abs(sy - cacheSy_) > 1e-9) rebuildCache(sx, sy);
  p.save();
  const QPointF origin = t.map(view_.topLeft());
  // A whole-pixel origin without scaling copies cache pixels one to one, which keeps them sharp.
  p.setTransform(QTransform::fromTranslate(std::round(origin.x()), std::round(origin.y())));
  QRect area = cache_.rect();
  if (p.hasClipping()) area &= p.clipBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
  if (!area.isEmpty()) {
    p.drawImage(area.topLeft(), cache_, area);
    if (!liveDirty_.isEmpty()) {
      const QRect liveArea = area & liveDirty_;
      if (!liveArea.isEmpty()) {
        // Uses the same opacity that flushStroke will, so the stroke looks the same once merged.
        p.setOpacity(p.opacity() * liveAlpha_);
        p.drawImage(liveArea.topLeft(), live_, liveArea);
      }
    }
  }
  p.restore();
}

bool StrokeSurface::hitTestContent(const QPointF& local) const {
  // The whole surface takes hits, drawn on or not, but the margin of the view around it does not.
  return QRectF(QPointF(0, 0), size_).contains(local);
}
