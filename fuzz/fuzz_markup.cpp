// Markup from anywhere (stored phrases, typed text, pasted text) through the lenient
// parser, and a styled text field laid out and drawn with the result.
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "stage/text/Markup.h"
#include "stage/text/StyleSheet.h"
#include "stage/text/TextField.h"

namespace {

const stage::StyleSheet& sheet() {
  static const stage::StyleSheet s = [] {
    stage::StyleSheet sheet;
    stage::TextStyle h1, h2, div;
    h1.fontSize = 40;
    h1.color = QStringLiteral("#ff0000");
    h1.textAlign = QStringLiteral("center");
    h2.fontSize = 33;
    h2.letterSpacing = 3;
    h2.fontWeight = QStringLiteral("bold");
    div.leading = 5;
    div.textDecoration = QStringLiteral("underline");
    sheet.setStyle(QStringLiteral("h1"), h1);
    sheet.setStyle(QStringLiteral("h2"), h2);
    sheet.setStyle(QStringLiteral("div"), div);
    return sheet;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::app();
  if (size == 0) return 0;
  // The first byte picks the field's frame options; the rest is the markup.
  const std::uint8_t options = data[0];
  const QString markup = stage::decodeUtf8(QByteArrayView(data + 1, static_cast<qsizetype>(size - 1)));

  (void)stage::parseMarkup(markup);
  const QString plain = stage::markupPlainText(markup);
  // Escaped text must come back as it was typed, line breaks read as "\n".
  QString typed = markup;
  typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (stage::markupPlainText(stage::escapeMarkup(markup)) != typed) std::abort();

  stage::TextField field;
  field.setStyleSheet(sheet());
  field.setWordWrap(options & 1);
  field.setMultiline(options & 2);
  field.setVertical(options & 4);
  field.setBorder(options & 8);
  field.setAutoSize((options & 16) ? stage::AutoSize::Center : stage::AutoSize::None);
  field.setSize(200, 120);
  field.setHtmlText(markup);
  if (field.text() != plain) std::abort();
  (void)field.textWidth();
  (void)field.numLines();
  (void)field.contentBounds();

  QImage img(201, 121, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  const auto quality = (options & 32) ? stage::RenderQuality::Low : stage::RenderQuality::Best;
  field.drawContent(p, quality);

  // An edit anywhere, even inside a surrogate pair, and the field drawn again at a scale.
  if (options & 64) {
    const int n = field.length();
    const int begin = n ? static_cast<int>(data[size - 1]) % (n + 2) - 1 : 0;
    field.replaceText(begin, begin + (options >> 7) + 1, QStringLiteral("x\u3000"));
    field.setSelection(begin, n);
    p.scale(1.75, 1.75);
    field.drawContent(p, quality);
  }
  return 0;
}
