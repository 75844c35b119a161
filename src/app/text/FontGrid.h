#pragma once
// The font tab's grid: 30 cells in 10 columns of 3 rows over three pages, each with its
// caption, the caption's family and sheet, the family a pick gives and where the highlight
// goes; which cell a press on the tab falls in; and how a swipe moves the pages.
#include <QPointF>
#include <QString>
#include <array>

namespace FontGrid {

// Which caption style sheet a caption takes (the text style service makes them): Small,
// Centred, Medium and Narrow are smallCaptionSheet, centredCaptionSheet, mediumCaptionSheet
// and narrowCaptionSheet.
enum class CaptionSheet { Small, Centred, Medium, Narrow };

struct Cell {
  const char* caption;        // UTF-8, "\n" between lines
  CaptionSheet sheet;
  const char* captionFamily;  // the family the caption is written in
  const char* pickedFamily;   // the family a press on the cell gives the text style
  QPointF highlight;          // the highlight's place in tab coordinates
};

constexpr int kCells = 30;
const std::array<Cell, kCells>& cells();

// The tab's x on the panel for each page.
constexpr double kFirstPage = 0;
constexpr double kRightPage = -720;
constexpr double kLeftPage = 720;
// The tab's body reaches this low in its own coordinates.
constexpr double kBodyBottom = 300;

// The cell under a press at `local` in tab coordinates (y above 0); -1 for y 0 or less.
int cellAt(QPointF local);

// What a swipe with horizontal offset `offset` does with the tab at x `tabX`.
struct Swipe {
  enum class Status { Unchanged, Emptied, Yellow };
  double x;
  Status status;
};
Swipe swipe(double tabX, int offset);

}  // namespace FontGrid
