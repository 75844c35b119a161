/*
 * Draws a captioned plate that turns darker while it is pressed. Press, Release and Leave
 * listeners drive setDown(), whose flag drawContent reads to choose the fill; the setters call
 * contentWillChange() before a field changes.
 */
#include "stage/kit/PushButton.h"

#include "stage/kit/KitLook.h"

namespace stage {

PushButton::PushButton(QString name, QString label) : Node(std::move(name)), label_(std::move(label)) {
  format_.fontSize = 36;
  format_.color = 0x333333;
  setMouseChildren(false);
  addEventListener(EventType::Press, [this](Event&) { setDown(true); });
  addEventListener(EventType::Release, [this](Event&) { setDown(false); });
  // Leaving the button also lifts the plate, so it does not depend on a Release arriving here.
  addEventListener(EventType::Leave, [this](Event&) { setDown(false); });
}

void PushButton::setLabel(const QString& label) {
  contentWillChange();
  label_ = label;
}

void PushButton::setCaptionFormat(const TextFormat& f) {
  contentWillChange();
  format_ = f;
}

void PushButton::setSize(double w, double h) {
  contentWillChange();
  w_ = std::max(0.0, w);
  h_ = std::max(0.0, h);
}

void PushButton::setDown(bool d) {
  // A Leave after a Release changes nothing, so contentWillChange() is skipped.
  if (d == down_) return;
  contentWillChange();
  down_ = d;
}

void PushButton::drawContent(QPainter& p, RenderQuality) const {
  kit::drawPlate(p, contentBounds(), down_ ? kit::kPlateDown : kit::kPlate, 12);
  kit::drawCaption(p, label_, format_, contentBounds());
}

}  // namespace stage
