/*
 * Draws a mark with a caption beside it and flips its state on a click. The setters call
 * contentWillChange() before they touch a field, and drawContent leaves the mark to the virtual
 * drawMark, so a subclass can replace that part alone.
 */
#include "stage/kit/CheckBox.h"

#include "stage/kit/KitLook.h"

namespace stage {

CheckBox::CheckBox(QString name, QString label) : Node(std::move(name)), label_(std::move(label)) {
  format_.fontSize = 32;
  format_.color = 0x333333;
  setMouseChildren(false);
  addEventListener(EventType::Click, [this](Event& e) {
    if (e.currentTarget != this && e.target != this) return;
    // The state flips before the event goes out, so listeners and change.index already see the new
    // value.
    setSelected(!selected_);
    Event change;
    change.type = EventType::Change;
    change.index = selected_ ? 1 : 0;
    dispatchEvent(change);
  });
}

void CheckBox::setSelected(bool on) {
  if (on == selected_) return;
  contentWillChange();
  selected_ = on;
}

void CheckBox::setLabel(const QString& label) {
  contentWillChange();
  label_ = label;
}

void CheckBox::setCaptionFormat(const TextFormat& f) {
  contentWillChange();
  format_ = f;
}

void CheckBox::setSize(double w, double h) {
  contentWillChange();
  w_ = std::max(0.0, w);
  h_ = std::max(0.0, h);
}

void CheckBox::drawMark(QPainter& p, const QRectF& box) const {
  kit::drawPlate(p, box, 0xFFFFFF, 4);
  if (!selected_) return;
  QPen pen(QColor::fromRgb(kit::kMark), box.width() / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QPointF pts[] = {{box.left() + box.width() * 0.22, box.top() + box.height() * 0.52},
                         {box.left() + box.width() * 0.42, box.top() + box.height() * 0.74},
                         {box.left() + box.width() * 0.80, box.top() + box.height() * 0.28}};
  p.drawPolyline(pts, 3);
}

void CheckBox::drawContent(QPainter& p, RenderQuality) const {
  // At the default 300 by 60 the box is 44 wide and starts at y = 8, and the caption starts at x =
  // 56 with 244 units of width.
  const double s = std::min(h_, 44.0);
  const QRectF box(0, (h_ - s) / 2, s, s);
  drawMark(p, box);
  kit::drawCaption(p, label_, format_, QRectF(s + 12, 0, std::max(0.0, w_ - s - 12), h_), true);
}

}  // namespace stage
