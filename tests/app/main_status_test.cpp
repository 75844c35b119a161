// The status line over the editing screen: its look, the size readout kept whole inside
// it, and the colour that later messages keep.
#include <gtest/gtest.h>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "stage/text/TextField.h"

namespace {

bool ink(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 0x80; }

// Columns of the status line (inside its border) that hold text.
std::pair<int, int> inkedColumns(const QImage& shot) {
  int first = -1, last = -1;
  for (int x = 1; x < 719; ++x) {
    for (int y = 1; y < 59; ++y) {
      if (ink(shot.pixel(x, y))) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

TEST(StatusLine, ReadoutIsCentredInsideTheGreyLine) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(3000, 4000));
  const QImage shot = app.render();
  EXPECT_EQ(shot.pixel(5, 30) & 0xFFFFFF, 0xAAAAAAu);
  EXPECT_EQ(shot.pixel(719, 30) & 0xFFFFFF, 0x000000u) << "the border";
  const auto [first, last] = inkedColumns(shot);
  ASSERT_GE(first, 0);
  EXPECT_GT(first, 40);
  EXPECT_LT(last, 680) << "the height's readout ends inside the line";
  EXPECT_NEAR(first, 719 - last, 30) << "centred";
  const QColor text = QColor::fromRgb(app.editor->statusColor());
  EXPECT_EQ(text, QColor(0x55, 0x55, 0x55));
}

TEST(StatusLine, MessagesKeepTheirColourUntilTheNextColouredOne) {
  AppHarness app;
  Editor& m = *app.editor;
  m.status(QStringLiteral("during 3D rotation\t\tOther text can not be selected "), 0xFF0000);
  EXPECT_EQ(m.statusLine->text(), QStringLiteral("during 3D rotation\t\tOther text can not be selected "));
  m.status(QStringLiteral("Please come out ballon tool"));
  EXPECT_EQ(m.statusColor(), 0xFF0000u);
  m.statusLine.attach(*app.editor);  // on top of the start screen, to look at it
  const QImage shot = app.render();
  bool redInk = false;
  for (int x = 0; x < 720 && !redInk; ++x) {
    for (int y = 1; y < 59 && !redInk; ++y) redInk = qRed(shot.pixel(x, y)) > 200 && qGreen(shot.pixel(x, y)) < 60;
  }
  EXPECT_TRUE(redInk);
  m.status(QString(), 0x555555);
  EXPECT_EQ(m.statusLine->text(), QString());
  EXPECT_EQ(m.statusColor(), 0x555555u);
}

}  // namespace

namespace {

// A message too long for the line at its own size is written smaller so that it shows
// whole; the next short message has the line's own size again.
TEST(StatusLine, ALongMessageIsWrittenSmallerToShowWhole) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(720, 960));
  Editor& m = *app.editor;
  const double own = m.statusLine->defaultTextFormat().fontSize;
  const QString longOne = QStringLiteral("use this gradiation、not change the shape of the balloon");
  m.status(longOne, 0x222222);
  EXPECT_EQ(m.statusLine->text(), longOne);
  EXPECT_EQ(m.statusColor(), 0x222222u);
  EXPECT_LT(m.statusLine->defaultTextFormat().fontSize, own);
  EXPECT_LE(m.statusLine->textWidth() + 2 * stage::TextField::kGutter, m.statusLine->width());
  const auto [first, last] = inkedColumns(app.render());
  EXPECT_GT(first, 2);
  EXPECT_LT(last, 717);

  m.status(QStringLiteral("Please choose text \n you choose image"));
  EXPECT_LE(m.statusLine->textHeight(), m.statusLine->height());
  m.status(QStringLiteral("short"));
  EXPECT_DOUBLE_EQ(m.statusLine->defaultTextFormat().fontSize, own);
  EXPECT_EQ(m.statusColor(), 0x222222u) << "the colour stays";
}

}  // namespace
