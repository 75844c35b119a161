#pragma once
// A node that draws an SVG file, or one element of it, as vectors (crisp at any scale).
// Local coordinates are the file's user units with the viewBox's top-left at (0, 0); an
// element keeps its place in the file.
#include <QSvgRenderer>
#include <memory>

#include "stage/display/Node.h"

namespace stage {

class SvgArt : public Node {
 public:
  // One renderer per file, kept for the life of the process; null when unreadable.
  static std::shared_ptr<QSvgRenderer> load(const QString& path);

  SvgArt(std::shared_ptr<QSvgRenderer> renderer, QString elementId = {});
  static std::unique_ptr<SvgArt> fromFile(const QString& path, const QString& elementId = {});

  const QString& elementId() const { return elementId_; }
  QRectF artRect() const { return rect_; }
  bool valid() const { return renderer_ && renderer_->isValid(); }

  void drawContent(QPainter& p, RenderQuality quality) const override;
  QRectF contentBounds() const override { return rect_; }
  bool hitTestContent(const QPointF& local) const override { return rect_.contains(local); }

  // Where an element lies in the local space of the whole file.
  static QRectF elementRect(QSvgRenderer& r, const QString& elementId);
  static void drawElement(QPainter& p, QSvgRenderer& r, const QString& elementId, const QRectF& at);

 private:
  std::shared_ptr<QSvgRenderer> renderer_;
  QString elementId_;
  QRectF rect_;
};

}  // namespace stage
