/*
 * Draws a whole SVG file or one element through a renderer shared between nodes. The rectangle
 * worked out once at construction then serves drawing, bounds and hit tests alike.
 */
#include "stage/display/SvgArt.h"

#include <map>

namespace stage {

std::shared_ptr<QSvgRenderer> SvgArt::load(const QString& path) {
  static std::map<QString, std::shared_ptr<QSvgRenderer>> loaded;
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  auto r = std::make_shared<QSvgRenderer>(path);
  // A failed load is not stored, so the next call for that path tries again.
  if (!r->isValid()) return nullptr;
  loaded[path] = r;
  return r;
}

QRectF SvgArt::elementRect(QSvgRenderer& r, const QString& id) {
  const QRectF vb = r.viewBoxF();
  if (id.isEmpty() || !r.elementExists(id)) return QRectF(0, 0, vb.width(), vb.height());
  // Applies the transforms of the enclosing elements, then moves the viewBox corner to the origin:
  // with a viewBox starting at (10, 20), an element at (15, 30) lands at (5, 10).
  return r.transformForElement(id).mapRect(r.boundsOnElement(id)).translated(-vb.topLeft());
}

void SvgArt::drawElement(QPainter& p, QSvgRenderer& r, const QString& id, const QRectF& at) {
  // An element with no width or height has nothing to scale into.
  if (at.isEmpty()) return;
  if (id.isEmpty()) r.render(&p, at);
  else if (r.elementExists(id)) r.render(&p, id, at);
}

SvgArt::SvgArt(std::shared_ptr<QSvgRenderer> renderer, QString elementId)
    : renderer_(std::move(renderer)), elementId_(std::move(elementId)) {
  if (renderer_ && renderer_->isValid()) rect_ = elementRect(*renderer_, elementId_);
}

std::unique_ptr<SvgArt> SvgArt::fromFile(const QString& path, const QString& elementId) {
  auto r = load(path);
  if (!r) return nullptr;
  return std::make_unique<SvgArt>(std::move(r), elementId);
}

void SvgArt::drawContent(QPainter& p, RenderQuality) const {
  if (valid()) drawElement(p, *renderer_, elementId_, rect_);
}

}  // namespace stage
