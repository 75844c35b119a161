/*
 * Paints outlined plates and captions with a painter and geometry given by the caller.
 */
#include "stage/kit/KitLook.h"

#include "stage/text/FontLibrary.h"

namespace stage::kit {

void drawPlate(QPainter& p, const QRectF& r, std::uint32_t fill, double radius) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor::fromRgb(kOutline), 2));
  p.setBrush(QColor::fromRgb(fill));
  // The 2-unit pen is centred on its path, so the 1-unit inset keeps the outline inside r.
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
}

void drawCaption(QPainter& p, const QString& caption, const TextFormat& format, const QRectF& box, bool left) {
  if (caption.isEmpty()) return;
  TextLayout l;
  l.layout({{caption, format}}, {}, FontLibrary::shared());
  // A centred caption wider than the box overhangs equally on both sides.
  const double x = left ? box.left() : box.left() + (box.width() - l.textWidth()) / 2;
  l.align(l.textWidth());
  l.draw(p, QPointF(x, box.top() + (box.height() - l.textHeight()) / 2));
}

}  // namespace stage::kit
