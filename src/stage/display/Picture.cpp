/*
 * Shows a raster as node content and stays attached as a viewer to whichever raster it currently
 * holds. Replacing the raster or destroying the node detaches it again.
 */
#include "stage/display/Picture.h"

namespace stage {

Picture::Picture(std::shared_ptr<Raster> raster, bool smoothing) : smoothing_(smoothing) {
  setRaster(std::move(raster));
}

Picture::~Picture() {
  if (raster_) raster_->detachViewer(this);
}

void Picture::setRaster(std::shared_ptr<Raster> r) {
  if (r == raster_) return;
  // Must come before the swap, while contentBounds() still gives the old raster's rectangle.
  contentWillChange();
  if (raster_) raster_->detachViewer(this);
  raster_ = std::move(r);
  if (raster_) raster_->attachViewer(this);
}

void Picture::setSmoothing(bool s) {
  if (s == smoothing_) return;
  contentWillChange();
  smoothing_ = s;
}

void Picture::drawContent(QPainter& p, RenderQuality quality) const {
  if (!raster_) return;
  // A smoothing hint already set on the painter is kept; the node's own flag adds smoothing only
  // at Best quality.
  const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform) || (smoothing_ && quality == RenderQuality::Best);
  p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  p.drawImage(QPointF(0, 0), raster_->image());
}

QRectF Picture::contentBounds() const { return raster_ ? QRectF(raster_->rect()) : QRectF(); }

bool Picture::hitTestContent(const QPointF& local) const { return contentBounds().contains(local); }

}  // namespace stage
