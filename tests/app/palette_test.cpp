// The colour palette: every one of its 140 swatches, in its place, as the pickers of the
// panels show it.
#include <gtest/gtest.h>

#include <array>

#include "app/shapes/RadiatingLinesTool.h"
#include "stage/display/Container.h"
#include "stage/kit/SwatchPicker.h"
#include "text_fixture.h"

namespace {

// The palette row by row, left to right, 9 to a row.
constexpr std::array<std::uint32_t, 140> kPalette{
    0x000000, 0x696969, 0x808080, 0xA9A9A9, 0xC0C0C0, 0xD3D3D3, 0xDCDCDC, 0xF5F5F5, 0xFFFFFF,  // 1
    0xFFFAFA, 0xF8F8FF, 0xFFFAF0, 0xFAF0E6, 0xFAEBD7, 0xFFEFD5, 0xFFEBCD, 0xFFE4C4, 0xFFE4B5,  // 2
    0xFFDEAD, 0xFFDAB9, 0xFFE4E1, 0xFFF0F5, 0xFFF5EE, 0xFDF5E6, 0xFFFFF0, 0xF0FFF0, 0xF5FFFA,  // 3
    0xF0FFFF, 0xF0F8FF, 0xE6E6FA, 0xB0C4DE, 0x778899, 0x708090, 0x4682B4, 0x4169E1, 0x191970,  // 4
    0x000080, 0x00008B, 0x0000CD, 0x0000FF, 0x1E90FF, 0x6495ED, 0x00BFFF, 0x87CEFA, 0x87CEEB,  // 5
    0xADD8E6, 0xB0E0E6, 0xAFEEEE, 0xE0FFFF, 0x00FFFF, 0x00FFFF, 0x40E0D0, 0x48D1CC, 0x00CED1,  // 6
    0x20B2AA, 0x5F9EA0, 0x008B8B, 0x008080, 0x2F4F4F, 0x006400, 0x008000, 0x228B22, 0x2E8B57,  // 7
    0x3CB371, 0x66CDAA, 0x8FBC8F, 0x7FFFD4, 0x98FB98, 0x90EE90, 0x00FF7F, 0x00FA9A, 0x7CFC00,  // 8
    0x7FFF00, 0xADFF2F, 0x00FF00, 0x32CD32, 0x9ACD32, 0x556B2F, 0x6B8E23, 0x808000, 0xBDB76B,  // 9
    0xEEE8AA, 0xFFF8DC, 0xF5F5DC, 0xFFFFE0, 0xFAFAD2, 0xFFFACD, 0xF5DEB3, 0xDEB887, 0xD2B48C,  // 10
    0xF0E68C, 0xFFFF00, 0xFFD700, 0xFFA500, 0xF4A460, 0xFF8C00, 0xDAA520, 0xCD853F, 0xB8860B,  // 11
    0xD2691E, 0xA0522D, 0x8B4513, 0x800000, 0x8B0000, 0xA52A2A, 0xB22222, 0xCD5C5C, 0xBC8F8F,  // 12
    0xE9967A, 0xF08080, 0xFA8072, 0xFFA07A, 0xFF7F50, 0xFF6347, 0xFF4500, 0xFF0000, 0xDC143C,  // 13
    0xC71585, 0xFF1493, 0xFF69B4, 0xDB7093, 0xFFC0CB, 0xFFB6C1, 0xD8BFD8, 0xFF00FF, 0xFF00FF,  // 14
    0xEE82EE, 0xDDA0DD, 0xDA70D6, 0xBA55D3, 0x9932CC, 0x9400D3, 0x8B008B, 0x800080, 0x4B0082,  // 15
    0x483D8B, 0x8A2BE2, 0x9370DB, 0x6A5ACD, 0x7B68EE,                                          // 16
};

// Opens the picker's palette and checks every swatch: its colour, its place in the grid
// and what the screen shows in its middle.
void expectThePalette(AppHarness& app, stage::SwatchPicker& picker) {
  // A shorter list must end the check here, because the loop below indexes the picker's colours by
  // the size of kPalette.
  ASSERT_EQ(picker.colors().size(), kPalette.size());
  EXPECT_EQ(picker.columns(), 9);
  // At 9 to a row, 15 full rows hold 135 swatches and the last 5 start a sixteenth.
  EXPECT_EQ(picker.rows(), 16);
  EXPECT_DOUBLE_EQ(picker.swatchWidth(), 70);
  EXPECT_DOUBLE_EQ(picker.swatchHeight(), 72);
  picker.open();
  ASSERT_NE(picker.palette(), nullptr);
  // The picture has to be taken after open(), since the swatches are read back from it; one shot
  // serves all 140.
  const QImage shot = app.render();
  // Places are measured from the first swatch, so a margin around the grid inside the palette does
  // not matter.
  const QRectF first = picker.swatchRect(0);
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    EXPECT_EQ(picker.colors()[i], kPalette[i]) << "swatch " << i;
    const QRectF r = picker.swatchRect(int(i));
    // The remainder gives the column and the whole-number quotient the row: swatch 39 is in column
    // 3 of row 4, so it starts 210 to the right of the first and 288 below it.
    EXPECT_DOUBLE_EQ(r.left() - first.left(), 70.0 * (i % 9)) << i;
    EXPECT_DOUBLE_EQ(r.top() - first.top(), 72.0 * (i / 9)) << i;
    // swatchRect() answers in the palette's own coordinates, while the shot is indexed by screen
    // position.
    const QPointF mid = picker.palette()->localToGlobal(r.center());
    // QImage::pixel() returns alpha in the top byte, which the mask drops because the table holds
    // RGB only.
    EXPECT_EQ(shot.pixel(int(mid.x()), int(mid.y())) & 0xFFFFFF, kPalette[i]) << "shown at swatch " << i;
  }
  picker.close();
}

TEST(Palette, ThePanelsPickerShowsAllHundredAndFortyColoursInTheirPlaces) {
  TextApp t(true);  // the text panel holds the shared picker
  ASSERT_NE(t.textStyle().colorPicker, nullptr);
  expectThePalette(t.app, *t.textStyle().colorPicker);
}

TEST(Palette, TheRadiatingLinesOwnPickerShowsTheSameColours) {
  TextApp t(false);
  // The tap needs a button on the lane, so the tool is put there only when it is not there
  // already.
  if (!t.m.radiatingLinesTool) t.m.putToolOnLane(50);
  t.app.tap(QStringLiteral("lane/50"));
  // The cast also gives null for a node of another type, so the check below covers both a missing
  // picker and a wrong one.
  auto* picker = dynamic_cast<stage::SwatchPicker*>(t.app.find(QStringLiteral("panel_le/cp1")));
  ASSERT_NE(picker, nullptr);
  expectThePalette(t.app, *picker);
}

}  // namespace
