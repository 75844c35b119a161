// The font grid's column and row boundaries and the page moves of a swipe.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/text/FontGrid.h"

namespace {

struct CellCase {
  double x, y;
  // The empty string stands for the expected index -1, which the test checks before it looks up a
  // cell.
  const char* family;  // picked family, "" for no cell
};

class FontGridCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(FontGridCells, PressPicksItsCell) {
  const CellCase c = GetParam();
  const int i = FontGrid::cellAt(QPointF(c.x, c.y));
  if (*c.family == 0) {
    EXPECT_EQ(i, -1);
    return;
  }
  // Both bounds are asserted before the lookup, since -1 turned into size_t would index far
  // outside the cells.
  ASSERT_GE(i, 0);
  ASSERT_LT(i, FontGrid::kCells);
  EXPECT_STREQ(FontGrid::cells()[std::size_t(i)].pickedFamily, c.family) << c.x << "," << c.y;
}

// A column owns its left edge and not its right: -200.1 is still in the first column and -200 in
// the next. Rows work the same way, with 99.9 in the first, 100 in the second and 200 in the
// third. At the top, y 1 is in a cell while 0 is not.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FontGridCells,
    ::testing::Values(CellCase{-700, 1, "GoudyBookletter"}, CellCase{-200.1, 99.9, "GoudyBookletter"},
                      CellCase{-300, 100, "Squares"}, CellCase{-300, 299, "SPACEARE"},
                      CellCase{-200, 50, "Allura"}, CellCase{-0.1, 150, "Calligraserif"},
                      CellCase{-100, 250, "Chalk Line"}, CellCase{0, 50, "architxt"},
                      CellCase{219.9, 150, "Vera"}, CellCase{100, 200, "BB_Petie_Boy_Medium"},
                      CellCase{220, 50, "BLKCHCRY"}, CellCase{391.9, 150, "Blenda Script"},
                      CellCase{300, 250, "Dustismo_Roman"}, CellCase{392, 50, "goodbylullab"},
                      CellCase{554.9, 150, "JuraMediu"}, CellCase{450, 250, "Promocyja096"},
                      CellCase{555, 50, "Rounds Black"}, CellCase{719.9, 150, "Squares Bold Free"},
                      CellCase{600, 250, "WARGAMES"}, CellCase{720, 50, "Viafont"},
                      CellCase{939.9, 150, "witless"}, CellCase{800, 250, "UnifrakturCook"},
                      CellCase{940, 50, "Coustard"}, CellCase{1109.9, 150, "Foglihten"},
                      CellCase{1000, 250, "DancingScrip"}, CellCase{1110, 50, "KaushanScript"},
                      CellCase{1279.9, 150, "AlexBrush"}, CellCase{1200, 250, "Lobster"},
                      CellCase{1280, 50, "ThreeFourTwoTwo"}, CellCase{1439, 150, "OpenBaskerville"},
                      CellCase{1300, 250, "PinyonScript"},
                      CellCase{300, 0, ""}, CellCase{300, -40, ""}));  // the ear

TEST(FontGridCells, EveryFamilyOnceAndHighlightsInTheirCells) {
  QStringList picked;
  for (const FontGrid::Cell& c : FontGrid::cells()) {
    // Half of a 150 x 100 highlight is added to its corner: one at (50, 0) has its middle at (125,
    // 50).
    picked << QString::fromUtf8(c.pickedFamily);
    // the highlight's middle lies in the cell it marks
    const QPointF mid = c.highlight + QPointF(75, 50);
    // The x is capped at 1439, the largest the boundary table uses, so a middle that runs past the
    // last column is still looked up inside it.
    const int i = FontGrid::cellAt(QPointF(std::min(mid.x(), 1439.0), mid.y()));
    EXPECT_STREQ(FontGrid::cells()[std::size_t(i)].pickedFamily, c.pickedFamily);
  }
  picked.removeDuplicates();
  // If two cells picked the same family, removing duplicates would leave fewer names than kCells.
  EXPECT_EQ(picked.size(), FontGrid::kCells);
  EXPECT_TRUE(picked.contains(QStringLiteral("Squares")));
  EXPECT_TRUE(picked.contains(QStringLiteral("Squares Bold Free")));
}

struct SwipeCase {
  double before;
  int offset;
  double after;
  FontGrid::Swipe::Status status;
};

class FontGridSwipes : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(FontGridSwipes, PageMoves) {
  const SwipeCase c = GetParam();
  // The result depends only on the x and offset passed in, so each row stands alone and needs no
  // earlier swipe.
  const FontGrid::Swipe s = FontGrid::swipe(c.before, c.offset);
  EXPECT_EQ(s.x, c.after);
  EXPECT_EQ(s.status, c.status);
}

using St = FontGrid::Swipe::Status;
// An offset of 1 adds 720 and -1 takes 720 away, held between -720 and 720; 0 and 2 move nothing.
// The status goes by the page reached: Yellow on arriving at 720, Emptied on arriving at 0.
// Unchanged speaks of the status and not of x, as 0 to -720 moves the page and still gives it.
INSTANTIATE_TEST_SUITE_P(
    Table, FontGridSwipes,
    ::testing::Values(SwipeCase{-720, 1, 0, St::Emptied}, SwipeCase{0, 1, 720, St::Yellow},
                      SwipeCase{720, 1, 720, St::Unchanged}, SwipeCase{720, -1, 0, St::Emptied},
                      SwipeCase{0, -1, -720, St::Unchanged}, SwipeCase{-720, -1, -720, St::Unchanged},
                      SwipeCase{0, 0, 0, St::Unchanged}, SwipeCase{0, 2, 0, St::Unchanged}));

}  // namespace
