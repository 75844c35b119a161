/*
 * Draws a glyph's outline into a small image once per combination of font, scale, quarter-pixel
 * shift and colour, and hands out the stored image afterwards.
 */
#include "stage/text/GlyphCache.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace stage {

namespace {
constexpr qsizetype kMaxGlyphs = 6000;  // a few pages of captions in several colours
}

// The reference holds only until the next call, which may empty the table or move its contents.
const GlyphCache::Glyph& GlyphCache::get(const QRawFont& font, quint32 glyph, double sx, double sy, int subpixel,
                                         QRgb rgb) {
  Key key{font, sx, sy, glyph, subpixel, rgb};
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it.value();
  if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();

  QPainterPath path = font.pathForGlyph(glyph);
  path = QTransform::fromScale(sx, sy).map(path);
  // The shift comes after scaling so that it counts in device pixels: a subpixel of 3 moves the
  // outline by 0.75.
  path.translate(subpixel / 4.0, 0);
  path.setFillRule(Qt::WindingFill);  // overlapping contours of some fonts must not cancel
  Glyph g;
  const QRectF box = path.boundingRect();
  // A glyph without an outline, such as a space, is stored with a null image, so it is not looked
  // at again.
  if (!box.isEmpty()) {
    // One spare pixel on each side leaves room for soft edges. A box from 0.3 to 7.2 gives left -1
    // and right 9, an image 10 wide.
    const int left = int(std::floor(box.left())) - 1, top = int(std::floor(box.top())) - 1;
    const int right = int(std::ceil(box.right())) + 1, bottom = int(std::ceil(box.bottom())) + 1;
    g.offset = QPoint(left, top);
    g.image = QImage(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    g.image.fill(Qt::transparent);
    QPainter p(&g.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-left, -top);
    p.fillPath(path, QColor::fromRgba(rgb));
  }
  return glyphs_.insert(key, std::move(g)).value();
}

}  // namespace stage
