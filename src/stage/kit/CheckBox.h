#pragma once
// A check box with a caption: a tap flips it and sends Change; setting it from code does not.
#include "stage/display/Node.h"
#include "stage/text/TextFormat.h"

namespace stage {

class CheckBox : public Node {
 public:
  explicit CheckBox(QString name = {}, QString label = {});

  bool selected() const { return selected_; }
  void setSelected(bool on);
  const QString& label() const { return label_; }
  void setLabel(const QString& label);
  const TextFormat& captionFormat() const { return format_; }
  void setCaptionFormat(const TextFormat& f);
  void setSize(double w, double h);

  void drawContent(QPainter& p, RenderQuality quality) const override;
  QRectF contentBounds() const override { return QRectF(0, 0, w_, h_); }
  bool hitTestContent(const QPointF& local) const override { return contentBounds().contains(local); }

 protected:
  // The box or circle in front of the caption, with its mark when selected.
  virtual void drawMark(QPainter& p, const QRectF& box) const;
  QString label_;
  TextFormat format_;
  double w_ = 300, h_ = 60;
  bool selected_ = false;
};

}  // namespace stage
