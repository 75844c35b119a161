/*
 * Holds the font tab's fixed layout and answers two questions about it, without any state of its
 * own. cellAt turns a press into an index, and that index picks the entry in cells(), so the
 * table's order and the arithmetic in cellAt must change together. swipe takes the tab's present x
 * and returns the new one with a status; moving the tab is left to the caller.
 */
#include "app/text/FontGrid.h"

#include <iterator>

namespace FontGrid {

namespace {
using S = CaptionSheet;

// By pick column from left to right, three rows each.
const std::array<Cell, kCells> kCellTable = {{
    // left page
    {"Goudy\nBookletter", S::Medium, "GoudyBookletter", "GoudyBookletter", {-370, 0}},
    {"Squares", S::Medium, "Squares", "Squares", {-370, 100}},
    {"SPACEARE", S::Medium, "SPACEARE", "SPACEARE", {-370, 200}},
    {"Allura", S::Medium, "Allura", "Allura", {-170, 0}},
    {"Calligra\nserif", S::Medium, "Calligraserif", "Calligraserif", {-170, 100}},
    {"Chalk Line", S::Medium, "Chalk Line", "Chalk Line", {-170, 200}},
    // first page
    {"architxt", S::Centred, "architxt", "architxt", {60, 0}},
    {"Vera", S::Centred, "Vera", "Vera", {60, 100}},
    {"BB_Petie_Boy", S::Centred, "BB_Petie_Boy_Medium", "BB_Petie_Boy_Medium", {60, 200}},
    {"BLKCHCRY", S::Centred, "BLKCHCRY", "BLKCHCRY", {220, 0}},
    {"Blenda", S::Narrow, "Blenda Script", "Blenda Script", {220, 100}},
    {"Dustismo", S::Centred, "Dustismo_Roman", "Dustismo_Roman", {220, 200}},
    {"goodby\nlullaby", S::Centred, "goodbylullaby", "goodbylullab", {400, 0}},
    {"JuraMedium", S::Centred, "JuraMedium", "JuraMediu", {400, 100}},
    {"Promocyja\n096", S::Small, "Promocyja096", "Promocyja096", {400, 200}},
    {"Rounds", S::Medium, "Rounds Black", "Rounds Black", {560, 0}},
    {"Squares", S::Narrow, "Squares Bold Free", "Squares Bold Free", {560, 100}},
    {"WARGAMES", S::Medium, "WARGAMES", "WARGAMES", {560, 200}},
    // right page
    {"viafont", S::Medium, "viafont", "Viafont", {760, 0}},
    {"witless", S::Medium, "witless", "witless", {760, 100}},
    {"UnifrakturCook", S::Medium, "UnifrakturCook", "UnifrakturCook", {760, 200}},
    {"Coustard", S::Narrow, "Coustard", "Coustard", {940, 0}},
    {"Foglihten", S::Narrow, "Foglihten", "Foglihten", {940, 100}},
    {"Dancing\nScrip", S::Medium, "DancingScrip", "DancingScrip", {940, 200}},
    {"Kaushan\nScript", S::Medium, "KaushanScript", "KaushanScript", {1100, 0}},
    {"Alex\nBrush", S::Medium, "AlexBrush", "AlexBrush", {1100, 100}},
    {"Lobster", S::Medium, "Lobster", "Lobster", {1100, 200}},
    {"ThreeFour\nTwoTwo", S::Medium, "ThreeFourTwoTwo", "ThreeFourTwoTwo", {1270, 0}},
    {"OpenBasker\nville", S::Medium, "OpenBaskerville", "OpenBaskerville", {1270, 100}},
    {"Pinyon\nScript", S::Medium, "PinyonScript", "PinyonScript", {1270, 200}},
}};

// Left edges of the pick columns 2 to 10; a press left of the first lies in column 1.
constexpr double kColumnStarts[] = {-200, 0, 220, 392, 555, 720, 940, 1110, 1280};
}  // namespace

const std::array<Cell, kCells>& cells() { return kCellTable; }

// A press at (250, 150) passes the starts -200, 0 and 220, which gives column 3; its y gives row
// 1, so the result is 3 * 3 + 1 = 10, the "Blenda" cell.
int cellAt(QPointF local) {
  if (local.y() <= 0) return -1;
  int column = 0;
  // Counts the starts at or left of the press, so an x exactly on a start belongs to the column on
  // its right. Nine starts give columns 0 to 9 and a highest index of 29.
  for (double start : kColumnStarts) {
    if (local.x() >= start) ++column;
  }
  // The last row has no lower limit: a y of 500 still counts as row 2.
  const int row = local.y() < 100 ? 0 : local.y() < 200 ? 1 : 2;
  return column * 3 + row;
}

Swipe swipe(double tabX, int offset) {
  using St = Swipe::Status;
  // Exact comparison works for a tab resting on one of the page constants; at any other x the
  // swipe changes nothing.
  if (offset == 1) {
    if (tabX == kRightPage) return {kFirstPage, St::Emptied};
    if (tabX == kFirstPage) return {kLeftPage, St::Yellow};
  } else if (offset == -1) {
    if (tabX == kLeftPage) return {kFirstPage, St::Emptied};
    if (tabX == kFirstPage) return {kRightPage, St::Unchanged};
  }
  // Also reached by a swipe past an outer page, such as offset 1 on the left page, and by offsets
  // other than 1 and -1.
  return {tabX, St::Unchanged};
}

}  // namespace FontGrid
