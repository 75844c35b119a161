/*
 * Edits a premultiplied ARGB image that display nodes can show. The editing methods clip to the
 * image, return early when nothing is left, call willChange() so that viewers hear of the edit
 * before the pixels change, and then write. An opaque raster keeps its alpha at 255, either by
 * forcing the colour beforehand or through forceOpaque afterwards. Single colours are passed in
 * and out unpremultiplied.
 */
#include "stage/raster/Raster.h"

#include <QPainter>
#include <algorithm>

#include "stage/display/Node.h"
#include "stage/render/Renderer.h"

namespace stage {

bool Raster::sizeAllowed(long long w, long long h) {
  // The side limits are tested first, and the product is taken in long long so that it does not
  // overflow int.
  return w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

std::shared_ptr<Raster> Raster::create(int w, int h, bool transparent, std::uint32_t fill) {
  if (!sizeAllowed(w, h)) return nullptr;
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return nullptr;
  if (!transparent) fill |= 0xFF000000u;
  // A half-transparent red 0x80FF0000 is stored as 0x80800000; for an opaque raster it has become
  // 0xFFFF0000 by now.
  img.fill(qPremultiply(fill));
  return std::shared_ptr<Raster>(new Raster(std::move(img), transparent));
}

std::shared_ptr<Raster> Raster::fromImage(const QImage& image, bool transparent) {
  if (image.isNull() || !sizeAllowed(image.width(), image.height())) return nullptr;
  QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return nullptr;
  auto r = std::shared_ptr<Raster>(new Raster(std::move(img), transparent));
  if (!transparent) r->forceOpaque(r->rect());
  return r;
}

Raster::~Raster() = default;

std::shared_ptr<Raster> Raster::clone() const {
  QImage copy = image_.copy();
  if (copy.isNull()) return nullptr;
  return std::shared_ptr<Raster>(new Raster(std::move(copy), transparent_));
}

void Raster::attachViewer(Node* v) {
  // A node attached twice is stored once, so one detach removes it. The pointers are not owned, so
  // a viewer must detach before it is destroyed.
  if (std::find(viewers_.begin(), viewers_.end(), v) == viewers_.end()) viewers_.push_back(v);
}
void Raster::detachViewer(Node* v) { std::erase(viewers_, v); }

void Raster::willChange() {
  for (Node* v : viewers_) v->contentWillChange();
}
void Raster::changed() { willChange(); }

void Raster::forceOpaque(const QRect& area) {
  const QRect r = area & rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    // Stored colours are premultiplied, so raising alpha alone equals laying the pixel over black:
    // 0x80800000 becomes 0xFF800000.
    for (int x = r.left(); x <= r.right(); ++x) line[x] |= 0xFF000000u;
  }
}

void Raster::draw(const Node& source, const Matrix& m, BlendMode blend, std::optional<QRectF> clip, bool smoothing,
                  RenderQuality quality) {
  if (!m.isInvertible()) return;
  RenderOptions o;
  o.quality = quality;
  o.useCaches = false;
  o.smoothAll = smoothing;
  const QTransform t = m.toTransform();
  QRectF area = Renderer::visualBounds(source, t, 1, 1, true) & QRectF(rect());
  if (clip) area &= *clip;
  const QRect dirty = area.toAlignedRect() & rect();
  if (dirty.isEmpty()) return;
  willChange();
  o.cullRect = QRectF(dirty);
  QPainter p(&image_);
  p.setClipRect(dirty);
  if (clip) p.setClipRect(*clip, Qt::IntersectClip);
  if (blend == BlendMode::Erase || blend == BlendMode::Alpha) {
    // The source is gathered in a layer first, so that its alpha acts on the raster once as a
    // whole and not once per shape drawn.
    QImage layer(dirty.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
      QPainter q(&layer);
      o.cullRect = QRectF(QPointF(0, 0), QSizeF(dirty.size()));
      // The layer's origin is the corner of dirty: with dirty at (30, 20), a point that t maps to
      // (35, 26) lands at (5, 6).
      Renderer::renderContentOf(source, q, t * QTransform::fromTranslate(-dirty.x(), -dirty.y()), o);
    }
    p.setCompositionMode(blend == BlendMode::Erase ? QPainter::CompositionMode_DestinationOut
                                                   : QPainter::CompositionMode_DestinationIn);
    p.drawImage(dirty.topLeft(), layer);
  } else {
    Renderer::renderContentOf(source, p, t, o);
  }
  // Painting must end before forceOpaque writes to the scan lines directly.
  p.end();
  if (!transparent_) forceOpaque(dirty);
}

void Raster::draw(const Raster& source, const Matrix& m, BlendMode blend, std::optional<QRectF> clip,
                  bool smoothing) {
  if (!m.isInvertible()) return;
  // Drawing a raster onto itself needs a snapshot, or the painter would read pixels it has just
  // written.
  const QImage src = (&source == this) ? image_.copy() : source.image_;
  const QRect dirty = m.mapRect(QRectF(source.rect())).toAlignedRect() & rect();
  if (dirty.isEmpty()) return;
  willChange();
  QPainter p(&image_);
  if (clip) p.setClipRect(*clip);
  p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
  p.setRenderHint(QPainter::Antialiasing, true);
  if (blend == BlendMode::Erase) p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  if (blend == BlendMode::Alpha) p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.setTransform(m.toTransform());
  p.drawImage(QPointF(0, 0), src);
  p.end();
  if (!transparent_) forceOpaque(dirty);
}

void Raster::copyPixels(const Raster& source, const QRect& srcRect, const QPoint& destPoint) {
  const QRect s = srcRect.normalized() & source.rect();
  if (s.isEmpty()) return;
  // Moves the target by whatever was cut from the source: a copy from x = -2 to x = 5 starts at
  // source column 0 and lands at 7.
  const QPoint d = destPoint + (s.topLeft() - srcRect.normalized().topLeft());
  const QRect target = QRect(d, s.size()) & rect();
  if (target.isEmpty()) return;
  // A cut on the target side is carried back to the source: if d.x() is -3, the target starts at 0
  // and reading starts 3 columns further in.
  const QRect from(s.topLeft() + (target.topLeft() - d), target.size());
  willChange();
  const QImage part = source.image_.copy(from);  // a copy also makes self-copies safe
  QPainter p(&image_);
  // Replaces the pixels, alpha included, rather than blending over them.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(target.topLeft(), part);
  p.end();
  if (!transparent_) forceOpaque(target);
}

void Raster::fillRect(const QRect& r, std::uint32_t argb) {
  const QRect t = r.normalized() & rect();
  if (t.isEmpty()) return;
  if (!transparent_) argb |= 0xFF000000u;
  willChange();
  const QRgb v = qPremultiply(argb);
  for (int y = t.top(); y <= t.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    // QRect::right() is the last column inside, and std::fill needs one past it.
    std::fill(line + t.left(), line + t.right() + 1, v);
  }
}

std::uint32_t Raster::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  // Premultiplying drops the colour at alpha 0: after 0x00FF0000 is written to a transparent
  // raster, 0 is read back.
  return qUnpremultiply(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Raster::setPixel(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  if (!transparent_) argb |= 0xFF000000u;
  willChange();
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = qPremultiply(argb);
}

}  // namespace stage
