// Layout metrics against values worked out by hand from Bitstream Vera's own tables
// (2048 units per em; advance of "H" 1540, "i" 569, space 651; ascent 1901, descent 483).
// At 64 px one unit is 1/32 px.
#include <gtest/gtest.h>

#include "stage/text/FontLibrary.h"
#include "stage/text/TextLayout.h"

using namespace stage;

namespace {

constexpr double kH = 1540 / 32.0, kI = 569 / 32.0, kSpace = 651 / 32.0;
constexpr double kLine = (1901 + 483) / 32.0;  // 74.5

TextFormat vera64() {
  TextFormat f;
  f.fontFamily = QStringLiteral("Vera");
  f.fontSize = 64;
  return f;
}

double width(const QString& text, const TextFormat& f, TextLayoutOptions o = {}) {
  TextLayout l;
  l.layout({{text, f}}, o, FontLibrary::shared());
  return l.textWidth();
}

}  // namespace

TEST(TextLayoutMetrics, LetterSpacingFollowsEveryCharacter) {
  TextFormat f = vera64();
  EXPECT_NEAR(width(QStringLiteral("Hi"), f), kH + kI, 0.02);
  f.letterSpacing = 5;
  EXPECT_NEAR(width(QStringLiteral("Hi"), f), kH + kI + 2 * 5, 0.02);
  // Leading and trailing spaces count, each with its spacing after it.
  EXPECT_NEAR(width(QStringLiteral("  Hi "), f), 3 * kSpace + kH + kI + 5 * 5, 0.02);
  // Kerning is off, so a pair that a font would kern keeps its plain advances.
  f.letterSpacing = 0;
  EXPECT_NEAR(width(QStringLiteral("HiHi"), f), 2 * (kH + kI), 0.02);
}

TEST(TextLayoutMetrics, LeadingGoesBetweenLinesOnly) {
  TextFormat f = vera64();
  TextLayout l;
  l.layout({{QStringLiteral("H"), f}}, {}, FontLibrary::shared());
  EXPECT_NEAR(l.textHeight(), kLine, 0.6);
  const double one = l.textHeight();
  f.leading = 10;
  l.layout({{QStringLiteral("H\nHi\ni"), f}}, {}, FontLibrary::shared());
  EXPECT_EQ(l.lineCount(), 3);
  EXPECT_NEAR(l.textHeight(), 3 * one + 2 * 10, 0.01);
  EXPECT_NEAR(l.textWidth(), kH + kI, 0.02);
}

TEST(TextLayoutMetrics, WordWrapBreaksAtSpacesWithinTheWidth) {
  TextFormat f = vera64();
  TextLayoutOptions o;
  o.wordWrap = true;
  o.wrapWidth = 2 * kH + kSpace + kH * 0.5;  // "HH " fits, "HH HH" does not
  TextLayout l;
  l.layout({{QStringLiteral("HH HH HH"), f}}, o, FontLibrary::shared());
  EXPECT_EQ(l.lineCount(), 3);
  EXPECT_LE(l.textWidth(), o.wrapWidth);
}

TEST(TextLayoutMetrics, AlignmentPlacesLinesInTheBox) {
  TextFormat f = vera64();
  f.align = TextAlign::Center;
  TextLayout l;
  l.layout({{QStringLiteral("HH\nH"), f}}, {}, FontLibrary::shared());
  l.align(200);
  EXPECT_NEAR(l.caretRect(0).left(), (200 - 2 * kH) / 2, 0.05);
  EXPECT_NEAR(l.caretRect(3).left(), (200 - kH) / 2, 0.05);
  f.align = TextAlign::Right;
  l.layout({{QStringLiteral("H"), f}}, {}, FontLibrary::shared());
  l.align(200);
  EXPECT_NEAR(l.caretRect(1).left(), 200, 0.05);
  EXPECT_EQ(l.indexAt(QPointF(199, 10)), 1);
  EXPECT_EQ(l.indexAt(QPointF(10, 10)), 0);
}

TEST(TextLayoutMetrics, TabStopsAndVerticalColumns) {
  TextFormat f = vera64();
  f.tabStops = {300};
  EXPECT_NEAR(width(QStringLiteral("H\tH"), f), 300 + kH, 0.05);

  TextFormat v = vera64();
  v.letterSpacing = 4;
  v.leading = 6;
  TextLayoutOptions o;
  o.vertical = true;
  TextLayout l;
  l.layout({{QStringLiteral("日本語\n日本"), v}}, o, FontLibrary::shared());
  EXPECT_NEAR(l.textHeight(), 3 * (64 + 4), 0.01);  // the longest column
  EXPECT_NEAR(l.textWidth(), 2 * 64 + 6, 0.01);      // two columns and the leading
  // The first column stands on the right.
  EXPECT_GT(l.caretRect(0).left(), l.caretRect(4).left());
}
