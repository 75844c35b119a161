#pragma once
// A push button: a rounded plate with a caption in its own caption style; it takes the
// pointer as one node, so a press anywhere on it reaches it under its name.
#include "stage/display/Node.h"
#include "stage/text/TextFormat.h"

namespace stage {

class PushButton : public Node {
 public:
  explicit PushButton(QString name = {}, QString label = {});

  const QString& label() const { return label_; }
  void setLabel(const QString& label);
  const TextFormat& captionFormat() const { return format_; }
  void setCaptionFormat(const TextFormat& f);
  double buttonWidth() const { return w_; }
  double buttonHeight() const { return h_; }
  void setSize(double w, double h);
  bool pressed() const { return down_; }

  void drawContent(QPainter& p, RenderQuality quality) const override;
  QRectF contentBounds() const override { return QRectF(0, 0, w_, h_); }
  bool hitTestContent(const QPointF& local) const override { return contentBounds().contains(local); }

 private:
  void setDown(bool d);
  QString label_;
  TextFormat format_;
  double w_ = 200, h_ = 80;
  bool down_ = false;
};

}  // namespace stage
