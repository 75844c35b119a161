#pragma once
// A display node showing a short text in a box, with an optional rounded background:
// the platform's own overlays (toast, rating dialog) draw with it.
#include "stage/display/Node.h"

#include <QColor>

namespace platform {

struct LabelStyle {
  double pixelSize = 30;
  bool bold = false;
  QColor textColor = Qt::black;
  QColor background = Qt::transparent;
  double cornerRadius = 0;
  double padding = 0;
  Qt::Alignment alignment = Qt::AlignCenter;
};

class LabelNode : public stage::Node {
 public:
  LabelNode(QString name, QSizeF size, LabelStyle style);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  QSizeF size() const { return size_; }
  void setSize(QSizeF size);
  // Whether presses land on the label itself (buttons) or pass through it.
  void setTakesInput(bool takes) { takesInput_ = takes; }

  void drawContent(QPainter& p, stage::RenderQuality quality) const override;
  QRectF contentBounds() const override;
  bool hitTestContent(const QPointF& local) const override;
  bool interactive() const override { return takesInput_; }

  // The height the text needs at `width`, for laying out wrapped texts.
  static double textHeight(const QString& text, const LabelStyle& style, double width);

 private:
  QString text_;
  QSizeF size_;
  LabelStyle style_;
  bool takesInput_ = false;
};

}  // namespace platform
