#pragma once
// The app's captions and readouts: a text field that shows a text in one format, cannot be
// selected and takes no presses, so a tap on it reaches whatever lies beneath.
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>

#include "stage/text/TextField.h"

struct CaptionStyle {
  double size = 26;
  std::uint32_t color = 0x333333;
  stage::TextAlign align = stage::TextAlign::Center;
  QString family;  // empty: the default family
  bool bold = false;
  bool wordWrap = false;
};

std::unique_ptr<stage::TextField> captionText(const QString& name, QRectF rect, const QString& text,
                                              const CaptionStyle& style = {});
