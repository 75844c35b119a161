// Inputs the fuzzers found that once crashed the text layer, kept as regression cases.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "stage/text/Markup.h"
#include "stage/text/TextField.h"

using namespace stage;

namespace {

QImage drawAt(const TextField& f, double scale) {
  QImage img(int((f.fieldWidth() + 1) * scale), int((f.fieldHeight() + 1) * scale), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.scale(scale, scale);
  f.drawContent(p, RenderQuality::Best);
  return img;
}

}  // namespace

// Scripts that no bundled font covers are drawn with Qt's fallback box font, which has no
// family name; the glyph cache used to ask it for one and crashed.
TEST(FuzzRegressText, ScriptsNoFontCoversAreDrawnWithoutCrashing) {
  for (const char* text : {"\xe0\xaa\xaa", "a\xe0\xaa\xaa b", "<h1>\xe0\xaa\xaa\xe0\xaa\xab</h1>"}) {
    TextField f;
    f.setSize(200, 120);
    f.setHtmlText(decodeUtf8(text));
    EXPECT_EQ(f.text(), markupPlainText(decodeUtf8(text)));
    for (double scale : {1.0, 2.5}) EXPECT_FALSE(drawAt(f, scale).isNull()) << text;
  }
}
