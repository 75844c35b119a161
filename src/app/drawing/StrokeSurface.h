#pragma once
// The sheet the pens, the eraser and the blur brush draw on: a transparent backing
// rectangle that takes touches, and strokes kept as vector commands. On screen the strokes
// are painted once into a pixel cache as they grow, so a new segment costs only its own
// area, however long the stroke list gets.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <vector>

#include "stage/display/Graphics.h"
#include "stage/display/Node.h"

class StrokeSurface : public stage::Node {
 public:
  // A surface of `size` whose drawing is its backing rectangle (black at alpha 0).
  StrokeSurface(const QString& name, QSizeF size);

  QSizeF size() const { return size_; }
  // Where the strokes can be seen, in local space (the part of the screen it lies over);
  // strokes outside it are kept but not cached.
  void setViewArea(const QRectF& localArea);

  // The pen, as on a vector drawing: a line style starts a new stroke.
  void lineStyle(double width, std::uint32_t color, double alpha);
  void moveTo(const QPointF& p);
  void lineTo(const QPointF& p);
  // Back to the backing rectangle alone.
  void clear();
  // Off while the surface is burnt into the picture: it then draws from its vectors only.
  void setScreenCache(bool on) { screenCacheOn_ = on; }

  // The whole drawing: the backing rectangle and every stroke, in order.
  const std::vector<stage::GraphicsCommand>& drawing() const { return vectorDrawing_.commands(); }
  // Replaces the whole drawing (a copy taken earlier from drawing()).
  void setDrawing(const std::vector<stage::GraphicsCommand>& commands);

  void drawContent(QPainter& p, stage::RenderQuality quality) const override;
  QRectF contentBounds() const override { return bounds_; }
  bool hitTestContent(const QPointF& local) const override;
  bool interactive() const override { return true; }

 private:
  void apply(const stage::GraphicsCommand& c, bool paint);
  void paintSegment(const QPointF& from, const QPointF& to);
  void flushStroke() const;
  void rebuildCache(double sx, double sy) const;
  QRectF segmentArea(const QPointF& from, const QPointF& to) const;

  QSizeF size_;
  QRectF view_;
  stage::Graphics vectorDrawing_;  // the model: what a burn-in draws
  QRectF bounds_;

  // Pen state while recording.
  stage::gfx::LineStyle style_;
  QPointF pen_;
  bool hasPen_ = false;

  // Screen cache: finished strokes in `cache_`, the stroke being drawn in `live_` (opaque,
  // shown at its alpha, so the overlapping ends of its segments never add up).
  mutable QImage cache_;
  mutable QImage live_;
  mutable QRect liveDirty_;
  mutable double liveAlpha_ = 1;
  mutable double cacheSx_ = 0, cacheSy_ = 0;
  mutable bool cacheValid_ = false;
  bool screenCacheOn_ = true;
  mutable stage::RenderQuality quality_ = stage::RenderQuality::Best;
};
