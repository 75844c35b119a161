#include "app/tools/ToggleI.h"

#include "app/AppText.h"
#include "app/ArtClip.h"

ToggleI::ToggleI(const QString& name, const QString& caption) : stage::Clip(2) {
  ArtClip::fill(*this, QStringLiteral("ToggleI"), QRectF(0, 0, kWidth, kHeight - 30), 0xDDDDDD);
  setName(name);
  gotoAndStop(1);
  auto field = std::make_unique<AppText>(QStringLiteral("caption"), kWidth, 30);
  field->setPosition(0, 54);
  field->setTextSize(20);
  field->setTextColor(0x333333);
  field->setCentered(true);
  field->setText(caption);
  caption_ = add(std::move(field));
  // The caption is part of the switch: a press on it is a press on the switch.
  setMouseChildren(false);
}
