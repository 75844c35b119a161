/*
 * Builds a kit push button and replaces its whole caption format; an empty family leaves the font
 * that a fresh TextFormat carries.
 */
#include "app/controls/CaptionButton.h"

#include "stage/text/TextFormat.h"

std::unique_ptr<stage::PushButton> captionButton(const QString& name, const QString& caption, double size,
                                                 const QString& family) {
  auto b = std::make_unique<stage::PushButton>(name, caption);
  stage::TextFormat f;
  if (!family.isEmpty()) f.fontFamily = family;
  f.fontSize = size;
  f.color = 0x333333;
  f.align = stage::TextAlign::Center;
  b->setCaptionFormat(f);
  return b;
}
