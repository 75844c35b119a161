/*
 * Builds a text field over the given rectangle and sets its format as the default before the text
 * goes in. An empty family keeps the font of a fresh TextFormat.
 */
#include "app/controls/CaptionText.h"

std::unique_ptr<stage::TextField> captionText(const QString& name, QRectF rect, const QString& text,
                                              const CaptionStyle& style) {
  auto t = std::make_unique<stage::TextField>(name);
  t->setPosition(rect.x(), rect.y());
  t->setSize(rect.width(), rect.height());
  t->setSelectable(false);
  t->setMultiline(true);
  t->setWordWrap(style.wordWrap);
  stage::TextFormat f;
  if (!style.family.isEmpty()) f.fontFamily = style.family;
  f.fontSize = style.size;
  f.color = style.color;
  f.bold = style.bold;
  f.align = style.align;
  t->setDefaultTextFormat(f);
  t->setText(text);
  t->setMouseEnabled(false);
  return t;
}
