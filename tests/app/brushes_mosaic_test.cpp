// The mosaic brush: its panel and cursor, its three sliders, and the blocks it paints into
// the drawing layer under a press and along a move.
#include <gtest/gtest.h>

#include <cmath>

#include "app/brushes_fixture.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"

namespace {

class MosaicTest : public ::testing::Test {
 protected:
  void open() {
    app.app.tap(QStringLiteral("lane/32"));
    ASSERT_NE(m.mosaicBrushTool->panel(), nullptr);
  }
  // Every pixel of the block with its corner at (i, j) holds the photo pixel at the
  // nearest photo pixel to that corner (pixels off the layer not checked).
  static void expectBlock(const stage::Raster& drawing, const stage::Raster& photo, int i, int j, int b) {
    const std::uint32_t want =
        photo.pixel(std::clamp(i, 0, photo.width() - 1), std::clamp(j, 0, photo.height() - 1));
    for (int y = std::max(j, 0); y < std::min(j + b, drawing.height()); ++y)
      for (int x = std::max(i, 0); x < std::min(i + b, drawing.width()); ++x)
        ASSERT_EQ(drawing.pixel(x, y), want) << "block " << i << "," << j << " pixel " << x << "," << y;
  }
  BrushApp app;
  Editor& m = app.m;
};

TEST_F(MosaicTest, OpensWithItsCursorAndClosesOnTheSquareOrTheBackKey) {
  open();
  MosaicBrushTool& t = app.mosaicBrush();
  EXPECT_EQ(m.openPanel, "32");
  EXPECT_TRUE(m.mosaicOn);
  stage::Container* sheet = t.panel();
  EXPECT_EQ(sheet->name(), "panel_le");
  EXPECT_EQ(sheet->parent(), &m);
  EXPECT_EQ(m.at(m.numChildren() - 1), sheet);
  EXPECT_DOUBLE_EQ(sheet->y(), 900);
  ASSERT_NE(t.group(), nullptr);
  ASSERT_EQ(t.group()->buttons().size(), 3u);
  EXPECT_EQ(t.group()->buttons()[0]->label(), QString::fromUtf8("whole\u3000size"));
  EXPECT_EQ(t.group()->buttons()[1]->label(), "1 block size");
  EXPECT_EQ(t.group()->buttons()[2]->label(), "touch");
  EXPECT_EQ(sheet->byName(QStringLiteral("paste_btn")), nullptr);
  // The cursor lies above both layers, takes no touches, and starts about (360, 400).
  ASSERT_NE(t.squareCursor, nullptr);
  EXPECT_EQ(t.squareCursor->parent(), m.pictureContainer);
  EXPECT_GT(m.pictureContainer->indexOf(t.squareCursor), m.pictureContainer->indexOf(m.drawingLayer));
  EXPECT_FALSE(t.squareCursor->mouseEnabled());
  EXPECT_TRUE(t.squareCursor->cached());
  EXPECT_EQ(QPointF(t.squareCursor->x(), t.squareCursor->y()), QPointF(335, 375));

  app.app.tap(QStringLiteral("panel_le/touch"));
  ASSERT_NE(t.slider(), nullptr);
  app.app.press(40, 940);  // the close square
  app.app.release(40, 940);
  EXPECT_EQ(t.panel(), nullptr);
  EXPECT_EQ(t.slider(), nullptr);
  EXPECT_EQ(t.squareCursor, nullptr);
  EXPECT_EQ(m.pictureContainer->numChildren(), 2);
  EXPECT_EQ(m.openPanel, "");
  EXPECT_FALSE(m.mosaicOn);
  EXPECT_EQ(m.byName(QStringLiteral("panel_le")), nullptr);

  open();
  app.app.backKey();
  EXPECT_EQ(t.panel(), nullptr);
  EXPECT_EQ(m.openPanel, "");
  EXPECT_FALSE(m.mosaicOn);
  EXPECT_NE(m.pictureContainer, nullptr);  // still on the editing screen
}

TEST_F(MosaicTest, EachSliderStartsAtItsValueAndSetsTheSideBlockOrOffset) {
  open();
  MosaicBrushTool& t = app.mosaicBrush();
  struct Case {
    const char* choice;
    double knob;  // where the knob starts with the start values
    double to;    // where it is let go
    int side, block;
    double offset;
  };
  const Case cases[] = {
      {"mosaicW", 267.5, 267.5, 50, 15, 0},   // let go unmoved: unchanged
      {"block", 380, 380, 50, 15, 0},
      {"touch", 267.5, 267.5, 50, 15, 30},    // unmoved "touch" reports 30
      {"mosaicW", 267.5, 650, 135, 15, 30},   // right ends
      {"block", 380, 650, 135, 33, 30},
      {"touch", 267.5, 650, 135, 33, 200},
      {"mosaicW", 650, 200, 35, 33, 200},     // left ends
      {"block", 650, 200, 35, 3, 200},
      {"touch", 267.5, 200, 35, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    app.app.tap(QStringLiteral("panel_le/") + QLatin1String(c.choice));
    EXPECT_EQ(t.chosenSlider, c.choice);
    ASSERT_NE(t.slider(), nullptr);
    EXPECT_DOUBLE_EQ(t.slider()->knobClip->x(), c.knob);
    app.slide(*t.slider(), c.to);
    EXPECT_EQ(t.squareWidth, c.side);
    EXPECT_EQ(t.squareHeight, c.side);
    EXPECT_EQ(t.blockSize, c.block);
    EXPECT_EQ(t.fingerOffset, c.offset);
    if (QLatin1String(c.choice) == QLatin1String("touch")) {
      EXPECT_EQ(app.status(), QStringLiteral("dis:") + QString::number(c.offset));
    }
    // The cursor is redrawn to the new side.
    EXPECT_NEAR(t.squareCursor->graphics().bounds().width(), c.side + 3, 0.01);
  }
  // Choosing again drops the slider shown before; one slider at a time.
  app.app.tap(QStringLiteral("panel_le/block"));
  app.app.tap(QStringLiteral("panel_le/block"));
  EXPECT_EQ(t.previousChosenSlider, "block");
  int knobs = 0;
  for (const auto& c : m.children())
    if (c.get() == t.slider()->knobClip) ++knobs;
  EXPECT_EQ(knobs, 1);
  // Side, block and offset live on after closing and reopening.
  t.closePanel();
  open();
  EXPECT_EQ(t.squareWidth, 35);
  EXPECT_EQ(t.blockSize, 3);
  EXPECT_EQ(t.squareCursor->graphics().bounds().width(), 38);
}

TEST_F(MosaicTest, APressPaintsEveryBlockOfTheSquareFromItsCornerPixel) {
  // The start values: a press at (100, 100) fills 4 x 4 blocks of 15 from (75, 75) to (134, 134).
  MosaicBrushTool& t = app.mosaicBrush();
  t.paintPress(100, 100, app.photo(), app.drawing());
  for (int j = 75; j < 135; j += 15)
    for (int i = 75; i < 135; i += 15) expectBlock(app.drawing(), app.photo(), i, j, 15);
  EXPECT_EQ(app.drawing().pixel(135, 100), 0u);
  EXPECT_EQ(app.drawing().pixel(100, 74), 0u);

  // The same through a finger on the picture, the square 30 above it.
  open();
  app.pictureDrag();
  t.fingerOffset = 30;
  app.drawing().fillRect(app.drawing().rect(), 0);
  const QPointF at = app.onScreen(300.5, 430);
  app.app.press(at.x(), at.y());
  for (int j = 375; j < 425; j += 15)
    for (int i = 275; i < 325; i += 15) expectBlock(app.drawing(), app.photo(), i, j, 15);
  EXPECT_EQ(app.drawing().pixel(335, 400), 0u);
  EXPECT_EQ(app.drawing().pixel(300, 374), 0u);
  EXPECT_EQ(QPointF(t.squareCursor->x(), t.squareCursor->y()), QPointF(275.5, 375));
  EXPECT_EQ(m.historyPosition, 0);
  app.app.release(at.x(), at.y());
  EXPECT_EQ(m.historyPosition, 1);  // one history entry for the stroke
}

TEST_F(MosaicTest, AMoveSnapsToTheBlockGridAndAPathLeavesNoStripes) {
  MosaicBrushTool& t = app.mosaicBrush();
  const stage::Raster& photo = app.photo();
  stage::Raster& drawing = app.drawing();
  t.paintPress(300, 300, photo, drawing);
  t.paintMove(107, 112, photo, drawing);  // snaps to (105, 105)
  EXPECT_EQ(t.squareX, 80);
  EXPECT_EQ(t.squareY, 80);
  for (int j = 80; j < 130; j += 15)
    for (int i = 80; i < 130; i += 15) expectBlock(drawing, photo, i, j, 15);

  // Blocks that divide the side, moved a block at a time to the right and down: every
  // block of every square is painted, the one just past the previous square too.
  struct Case {
    int side, block;
    double offset;
  };
  for (const Case c : {Case{50, 10, 0}, Case{50, 25, 0}, Case{51, 3, 7}, Case{40, 15, 30}}) {
    SCOPED_TRACE(c.block);
    drawing.fillRect(drawing.rect(), 0);
    t.squareWidth = t.squareHeight = c.side;
    t.blockSize = c.block;
    t.fingerOffset = c.offset;
    t.paintPress(400, 400, photo, drawing);
    for (int k = 0; k < 12; ++k) {
      const double x = 400 + k * c.block + 0.5, y = 400 + (k / 3) * c.block;
      t.paintMove(x, y, photo, drawing);
      t.paintMove(x + 1, y + 1, photo, drawing);  // the same snapped square: nothing new
      // The square just painted, whole.
      const int i0 = int(std::trunc(t.squareX)), j0 = int(std::trunc(t.squareY));
      for (int j = j0; j < t.squareY + c.side; j += c.block)
        for (int i = i0; i < t.squareX + c.side; i += c.block) expectBlock(drawing, photo, i, j, c.block);
    }
  }
}

TEST_F(MosaicTest, TheFirstMoveOfAStrokePaintsWhereTheLastStrokeEnded) {
  // A stroke painted, taken back, and painted again along the same path.
  open();
  app.pictureDrag();
  const QPointF a = app.onScreen(200, 200), b = app.onScreen(500, 500);
  app.app.press(a.x(), a.y());
  app.app.move(b.x(), b.y());
  app.app.release(b.x(), b.y());
  m.showHistoryStep(-1);
  EXPECT_EQ(app.drawing().pixel(500, 500), 0u);
  app.app.press(a.x(), a.y());
  app.app.move(b.x(), b.y());
  app.app.release(b.x(), b.y());
  for (int j = 470; j < 520; j += 15)
    for (int i = 470; i < 520; i += 15) expectBlock(app.drawing(), app.photo(), i, j, 15);
}

TEST_F(MosaicTest, BlocksOverThePhotosEdgeTakeTheNearestPixelAndDrawnPixelsStay) {
  MosaicBrushTool& t = app.mosaicBrush();
  // A photo whose right half is see-through, over a drawing layer that is red all over.
  QImage half = BrushApp::speckled(200, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 100; x < 200; ++x) half.setPixel(x, y, 0);
  auto photo = stage::Raster::fromImage(half);
  auto drawing = stage::Raster::create(200, 200, true, 0xFFFF0000);
  t.paintPress(18, 180, *photo, *drawing);  // corner (-7, 155): blocks from x -7 and down to 199
  for (int j = 155; j < 205; j += 15)
    for (int i = -7; i < 43; i += 15) expectBlock(*drawing, *photo, i, j, 15);
  EXPECT_EQ(drawing->pixel(0, 150), 0xFFFF0000u);  // above the square: untouched
  // Over the see-through half the drawing stays.
  t.paintPress(150, 50, *photo, *drawing);
  for (int y = 25; y < 85; ++y)
    for (int x = 125; x < 185; ++x) ASSERT_EQ(drawing->pixel(x, y), 0xFFFF0000u) << x << "," << y;
  // Half see-through: the block goes over the red.
  QImage glass(20, 20, QImage::Format_ARGB32);
  glass.fill(qRgba(0, 0, 255, 128));
  auto photo2 = stage::Raster::fromImage(glass);
  auto drawing2 = stage::Raster::create(20, 20, true, 0xFFFF0000);
  t.squareWidth = t.squareHeight = 35;
  t.paintPress(10, 10, *photo2, *drawing2);
  const std::uint32_t mixed = drawing2->pixel(10, 10);
  EXPECT_EQ(mixed >> 24, 0xFFu);
  EXPECT_GT((mixed >> 16) & 0xFF, 100u);
  EXPECT_GT(mixed & 0xFF, 100u);
}

TEST_F(MosaicTest, WithoutThePictureDragSwitchOrWithTheEraserNothingIsPainted) {
  open();
  const QPointF at = app.onScreen(300, 300);
  app.app.press(at.x(), at.y());
  app.app.move(at.x() + 40, at.y());
  app.app.release(at.x() + 40, at.y());
  EXPECT_EQ(app.drawing().pixel(300, 300), 0u);
  EXPECT_EQ(m.historyPosition, 0);
  // Switch on: a stroke paints and makes one entry; undo takes it back, redo returns it.
  app.pictureDrag();
  app.app.press(at.x(), at.y());
  app.app.move(at.x() + 40, at.y());
  app.app.move(at.x() + 80, at.y());
  app.app.release(at.x() + 80, at.y());
  EXPECT_EQ(m.historyPosition, 1);
  const std::uint32_t painted = app.drawing().pixel(300, 300);
  EXPECT_NE(painted, 0u);
  m.showHistoryStep(-1);
  EXPECT_EQ(app.drawing().pixel(300, 300), 0u);
  m.showHistoryStep(1);
  EXPECT_EQ(app.drawing().pixel(300, 300), painted);
  // With the eraser on, a press on the picture lands on the eraser's surface.
  m.eraserOn = true;
  m.switchDrawingMode(QStringLiteral("write"));
  ASSERT_NE(m.eraserSheet, nullptr);
  const QPointF fresh = app.onScreen(300, 600);
  app.app.press(fresh.x(), fresh.y());
  EXPECT_FALSE(m.mosaicStrokeGoing);
  app.app.move(fresh.x() + 40, fresh.y());
  app.app.release(fresh.x() + 40, fresh.y());
  EXPECT_EQ(app.drawing().pixel(300, 600), 0u);
  EXPECT_EQ(app.drawing().pixel(340, 600), 0u);
}

}  // namespace
