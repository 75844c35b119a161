// The word book's own rules: the 28-phrase limit, commas kept inside a phrase, the two
// lists, and which entry a press on the overlay lands on.
#include <gtest/gtest.h>

#include "app/text/WordBook.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(WordBookRules, RegisterStopsAtTwentyEightAndKeepsCommasInside) {
  QStringList book{QString()};
  for (int i = 1; i < WordBook::kMaxEntries; ++i) EXPECT_TRUE(WordBook::registerEntry(book, QStringLiteral("x")));
  EXPECT_EQ(book.size(), 28);
  EXPECT_FALSE(WordBook::registerEntry(book, QStringLiteral("one too many")));
  EXPECT_EQ(book.size(), 28);

  QStringList other;
  ASSERT_TRUE(WordBook::registerEntry(other, QStringLiteral("  a,b,c")));
  EXPECT_EQ(other.at(0), u("  a，b，c"));
  // joined and split again as the file does, the phrase comes back whole
  EXPECT_EQ(other.join(QLatin1Char(',')).split(QLatin1Char(',')), other);
}

TEST(WordBookRules, ListsTakeFirstFiveCharactersWithoutBreaks) {
  const QStringList book{QStringLiteral("  Hello"), QStringLiteral("a\nbcdef"), QString(), QStringLiteral("<&>"),
                         u("日本語のテキスト")};
  const auto [left, right] = WordBook::listMarkup(book);
  const QString end = QString(QChar(0x3000)) + QStringLiteral("</div>");
  EXPECT_EQ(left, QStringLiteral("<div>  Hel\n\n") + u("日本語のテ") + QStringLiteral("\n") + end);
  EXPECT_EQ(right, QStringLiteral("<div>abcd\n&lt;&amp;&gt;\n") + end);
  // a surrogate pair counts as one character and is never cut in two
  const QString emoji = QString::fromUcs4(U"😀😀😀😀😀😀");
  EXPECT_EQ(WordBook::listMarkup({emoji}).first, QStringLiteral("<div>") + QString::fromUcs4(U"😀😀😀😀😀") +
                                                      QStringLiteral("\n") + end);
  EXPECT_EQ(WordBook::stripLineBreaks(QStringLiteral("a\r\nb\nc\r")), QStringLiteral("abc"));
}

struct PressCase {
  double x, y;
  int entries;
  int index;
};

class WordBookPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(WordBookPress, EntryFromThePressPosition) {
  const PressCase c = GetParam();
  QStringList book;
  for (int i = 0; i < c.entries; ++i) book << QString::number(i);
  EXPECT_EQ(WordBook::entryIndexAt(book, QPointF(c.x, c.y)), c.index) << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WordBookPress,
    ::testing::Values(PressCase{100, 149.9, 5, -1},  // above the lists
                      PressCase{100, 150, 5, 0}, PressCase{399.9, 221.9, 5, 0}, PressCase{400, 150, 5, 1},
                      PressCase{100, 222, 5, 2}, PressCase{500, 222, 5, 3}, PressCase{100, 294, 5, 4},
                      PressCase{500, 294, 5, -1},   // the right list's closing line with an odd count
                      PressCase{100, 366, 5, -1},   // the left list's closing line
                      PressCase{10, 160, 5, 0},     // left of the list text still picks the left column
                      PressCase{100, 150, 0, -1}));

}  // namespace
