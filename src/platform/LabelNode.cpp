/*
 * Paints wrapped text in a box and measures how tall such text will be. Both take their font from
 * fontFor() and subtract the same padding, so textHeight() can be used to size a label before it
 * is drawn.
 */
#include "platform/LabelNode.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace platform {

namespace {

QFont fontFor(const LabelStyle& style) {
  QFont font;
  // Fractions are cut and the result kept at 1 or more, as Qt rejects a pixel size of zero: 30.9
  // gives 30, 0.4 gives 1.
  font.setPixelSize(std::max(1, int(style.pixelSize)));
  font.setBold(style.bold);
  font.setKerning(false);
  return font;
}

}  // namespace

LabelNode::LabelNode(QString name, QSizeF size, LabelStyle style)
    : Node(std::move(name)), size_(size), style_(std::move(style)) {}

void LabelNode::setText(const QString& text) {
  if (text == text_) return;
  contentWillChange();
  text_ = text;
}

void LabelNode::setSize(QSizeF size) {
  if (size == size_) return;
  // Announced before the assignment, while contentBounds() still returns the old box.
  contentWillChange();
  size_ = size;
}

QRectF LabelNode::contentBounds() const { return QRectF(QPointF(0, 0), size_); }

bool LabelNode::hitTestContent(const QPointF& local) const { return contentBounds().contains(local); }

void LabelNode::drawContent(QPainter& p, stage::RenderQuality quality) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, quality == stage::RenderQuality::Best);
  p.setRenderHint(QPainter::TextAntialiasing, quality == stage::RenderQuality::Best);
  const QRectF box = contentBounds();
  if (style_.background.alpha() > 0) {
    QPainterPath path;
    path.addRoundedRect(box, style_.cornerRadius, style_.cornerRadius);
    p.fillPath(path, style_.background);
  }
  p.setFont(fontFor(style_));
  p.setPen(style_.textColor);
  const QRectF inner = box.adjusted(style_.padding, style_.padding, -style_.padding, -style_.padding);
  p.drawText(inner, int(style_.alignment) | Qt::TextWordWrap, text_);
  p.restore();
}

double LabelNode::textHeight(const QString& text, const LabelStyle& style, double width) {
  const QFontMetricsF metrics(fontFor(style));
  // Padding wider than the box would go negative: width 20 with padding 12 gives -4, raised to 1.
  const double inner = std::max(1.0, width - 2 * style.padding);
  // The height of 1e6 merely leaves room to wrap. At width 300 and padding 20, text wraps at 260,
  // and 80 of text returns 120.
  return metrics.boundingRect(QRectF(0, 0, inner, 1e6), Qt::TextWordWrap, text).height() + 2 * style.padding;
}

}  // namespace platform
