// Picture history: commits, undo and redo, the zoom and resize bakes, generations.
#include <gtest/gtest.h>

#include "app/harness/AppHarness.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// A small opaque square at (x, y), the way a burn-in hands an object over.
std::unique_ptr<stage::Shape> square(double x, double y, std::uint32_t color) {
  auto s = std::make_unique<stage::Shape>();
  s->graphics().beginFill(color);
  // Covers 20 pixels each way, so commit(10, 10) fills 10 to 29 and a probe at (15, 15) is well
  // inside.
  s->graphics().drawRect(x, y, 20, 20);
  s->graphics().endFill();
  return s;
}

// Each test starts with a 720 x 960 picture at history position 0, which is already one entry;
// after n commits the position is n and the history holds n + 1 entries.
class History : public ::testing::Test {
 protected:
  void SetUp() override { app.pickPicture(AppHarness::picture(720, 960)); }
  Editor& m() { return *app.editor; }
  void commit(double x, double y, std::uint32_t color = 0xFF0000) {
    auto s = square(x, y, color);
    m().writeAndSave(*s, {});
  }
  // The value is ARGB: a square given as 0xFF0000 reads back as 0xFFFF0000, and 0 means nothing is
  // drawn there.
  std::uint32_t drawn(int x, int y) { return m().drawingLayer->raster()->pixel(x, y); }
  AppHarness app;
};

TEST_F(History, CommitCommitUndoCommitDropsTheRedoBranch) {
  commit(10, 10);
  commit(100, 100, 0x00FF00);
  EXPECT_EQ(m().historyPosition, 2);
  m().showHistoryStep(-1);
  EXPECT_EQ(m().historyPosition, 1);
  EXPECT_EQ(drawn(105, 105), 0u) << "the second square is undone";
  EXPECT_EQ(drawn(15, 15), 0xFFFF0000u);
  // Committing at position 1 cuts entry 2 and appends a new one in its place, so the history is
  // again the start plus two commits.
  commit(200, 200, 0x0000FF);
  EXPECT_EQ(m().historyPosition, 2);
  ASSERT_EQ(m().drawingHistory.size(), 3u);
  // There is no later entry now, so this redo must leave the position at 2.
  m().showHistoryStep(1);
  EXPECT_EQ(m().historyPosition, 2);
  EXPECT_EQ(drawn(105, 105), 0u) << "the dropped commit never comes back";
  EXPECT_EQ(drawn(205, 205), 0xFF0000FFu);
  // restores are exact and never share pixels with the history
  m().showHistoryStep(-1);
  m().showHistoryStep(1);
  EXPECT_EQ(drawn(205, 205), 0xFF0000FFu);
}

TEST_F(History, UndoAtTheStartOnlyRecentres) {
  // The picture is centred on (360, 475), so a 720 x 960 one has its home at (360 - 360, 475 -
  // 480) = (0, -5). An undo with nothing to undo still brings it back there.
  m().pictureContainer->setPosition(40, 40);
  m().showHistoryStep(-1);
  EXPECT_EQ(m().historyPosition, 0);
  EXPECT_DOUBLE_EQ(m().pictureContainer->x(), 0);
  EXPECT_DOUBLE_EQ(m().pictureContainer->y(), -5);
}

TEST_F(History, EraserSurfaceClearsTheDrawingLayer) {
  commit(10, 10);
  auto eraser = square(10, 10, 0x000000);
  // The shape erases instead of painting because eraserSheet points to the very object handed to
  // writeAndSave. The pointer is reset afterwards, since the shape dies with this test.
  m().eraserSheet = eraser.get();
  // The matrix shifts the eraser to 15 to 34, while the red square covers 10 to 29: (12, 12) keeps
  // its colour and (20, 20) is cleared.
  m().writeAndSave(*eraser, stage::Matrix::translation(5, 5));
  m().eraserSheet = nullptr;
  EXPECT_EQ(drawn(12, 12), 0xFFFF0000u) << "outside the stroke";
  EXPECT_EQ(drawn(20, 20) >> 24, 0u) << "under the stroke";
  // Erasing is a history step of its own, like drawing.
  EXPECT_EQ(m().historyPosition, 2);
}

TEST_F(History, ZoomBakeAndItsUndo) {
  commit(10, 10);
  // The bake turns the container's scale into pixels: both layers double to 1440 x 1920 and the
  // scale returns to 1, so the picture looks as large as before.
  m().pictureContainer->setScaleX(2);
  m().pictureContainer->setScaleY(2);
  m().bakeZoom();
  EXPECT_EQ(m().drawingLayer->raster()->width(), 1440);
  EXPECT_EQ(m().drawingLayer->raster()->height(), 1920);
  EXPECT_EQ(m().photoLayer->raster()->width(), 1440);
  EXPECT_EQ(m().historyPosition, 2);
  EXPECT_EQ(m().photoGeneration, 1);
  // Compares the pointers, not the pixels: the editor's drawing raster has to be the one the layer
  // shows, or later strokes would go to a raster nobody sees.
  EXPECT_EQ(m().drawingRaster().get(), m().drawingLayer->raster().get());
  EXPECT_DOUBLE_EQ(m().pictureContainer->scaleX(), 1);
  // The square from 10 to 29 now spans 20 to 59.
  EXPECT_EQ(drawn(30, 30), 0xFFFF0000u) << "the drawing is scaled with the layer";
  EXPECT_DOUBLE_EQ(m().pictureContainer->x(), 360 - 720);

  // Crossing the bake has to bring back both layers at their old size, and the home position that
  // belongs to it.
  m().showHistoryStep(-1);
  EXPECT_EQ(m().drawingLayer->raster()->width(), 720);
  EXPECT_EQ(m().photoLayer->raster()->height(), 960);
  EXPECT_DOUBLE_EQ(m().pictureContainer->y(), -5);
  m().showHistoryStep(1);
  EXPECT_EQ(m().photoLayer->raster()->width(), 1440);
}

// Half scale gives 360 x 480 along the picture's own axes, not the 480 x 360 it takes up on
// screen. Turned by 90 degrees, its middle (180, 240) lies at (-240, 180) from its origin, so
// centring on (360, 475) puts the origin at (600, 295).
TEST_F(History, ZoomBakeWithAQuarterTurnMeasuresTheUnturnedPicture) {
  m().pictureContainer->setRotation(90);
  m().pictureContainer->setScaleX(0.5);
  m().pictureContainer->setScaleY(0.5);
  m().bakeZoom();
  EXPECT_EQ(m().drawingLayer->raster()->width(), 360);
  EXPECT_EQ(m().drawingLayer->raster()->height(), 480);
  // Rounded first, so that a tiny floating-point error in the angle does not fail the test.
  EXPECT_DOUBLE_EQ(std::round(m().pictureContainer->rotation()), 90);
  EXPECT_NEAR(m().pictureContainer->x(), 360 + 240, 1e-9);
  EXPECT_NEAR(m().pictureContainer->y(), 475 - 180, 1e-9);
}

TEST_F(History, ZoomBakeRedrawsThePhotoFromTheDecodedPictureOnlyWhileNothingCutIt) {
  // Straight after the intake the photo comes from the picture decoded again at the new
  // size; after a resize, from the photo layer as it is, which keeps the new geometry.
  m().pictureContainer->setScaleX(2);
  m().pictureContainer->setScaleY(2);
  const int before = app.platform.decoder->calls;
  m().bakeZoom();
  EXPECT_EQ(app.platform.decoder->calls, before + 1);
  EXPECT_EQ(app.platform.decoder->requests.last().size, QSize(1440, 1920));
  EXPECT_TRUE(m().photoHistory.back().decoded);

  // The layers are 1440 x 1920 after the zoom, so these factors ask for exactly 500 x 500.
  m().pictureContainer->setScaleX(500.0 / 1440);
  m().pictureContainer->setScaleY(500.0 / 1920);
  m().bakeResize(1440, 1920);
  // Marks the layer with a colour the decoder's picture does not have. The next zoom makes it 1000
  // x 1000, and finding the colour at (990, 990) shows the pixels came from the layer.
  m().photoLayer->raster()->fillRect(QRect(0, 0, 500, 500), 0xFF123456);
  m().pictureContainer->setScaleX(2);
  m().pictureContainer->setScaleY(2);
  const int resized = app.platform.decoder->calls;
  m().bakeZoom();
  EXPECT_EQ(app.platform.decoder->calls, resized) << "no decode after a resize";
  EXPECT_EQ(m().photoLayer->raster()->pixel(990, 990), 0xFF123456u);
  EXPECT_FALSE(m().photoHistory.back().decoded);
}

TEST_F(History, BakeBeyondTheSizeLimitsDoesNothing) {
  // Twelvefold would mean 8640 x 11520 pixels. The refused bake must leave size, position and
  // generation alike untouched, so no half-made step remains in the history.
  m().pictureContainer->setScaleX(12);
  m().pictureContainer->setScaleY(12);
  m().bakeZoom();
  EXPECT_EQ(m().drawingLayer->raster()->width(), 720);
  EXPECT_EQ(m().historyPosition, 0);
  EXPECT_EQ(m().photoGeneration, 0);
}

TEST_F(History, ResizeBakeSqueezesBothLayers) {
  // Covers 700 to 719 by 940 to 959, the bottom right corner. Scaled by 500/720 and 500/960 it
  // starts near (486, 490), so the probe at (495, 495) is inside it.
  commit(700, 940);
  m().pictureContainer->setScaleX(500.0 / 720);
  m().pictureContainer->setScaleY(500.0 / 960);
  m().bakeResize(720, 960);
  EXPECT_EQ(m().drawingLayer->raster()->width(), 500);
  EXPECT_EQ(m().drawingLayer->raster()->height(), 500);
  EXPECT_EQ(m().photoLayer->raster()->height(), 500);
  EXPECT_EQ(drawn(495, 495) >> 24, 0xFFu) << "the corner square is squeezed into the corner";
  // Centred again for the new size: 360 - 250 = 110 and 475 - 250 = 225.
  EXPECT_DOUBLE_EQ(m().pictureContainer->x(), 110);
  EXPECT_DOUBLE_EQ(m().pictureContainer->y(), 225);
}

// A commit after an undo back across a bake belongs to the generation it was drawn over,
// so a later undo/redo shows it with the photo of its own size.
TEST_F(History, CommitAfterUndoAcrossABakeKeepsItsGeneration) {
  m().pictureContainer->setScaleX(2);
  m().pictureContainer->setScaleY(2);
  m().bakeZoom();
  m().showHistoryStep(-1);
  EXPECT_EQ(m().photoGeneration, 0);
  // Cuts off the baked entry and is drawn over the 720 pixel photo, so it must carry generation 0
  // although a generation 1 had been made before it.
  commit(10, 10);
  EXPECT_EQ(m().drawingHistory.back().generation, 0);
  // Leaving the entry and returning makes the history restore it, rather than show what the commit
  // left on the layers.
  m().showHistoryStep(-1);
  m().showHistoryStep(1);
  EXPECT_EQ(m().drawingLayer->raster()->width(), 720);
  EXPECT_EQ(m().photoLayer->raster()->width(), 720);
  EXPECT_EQ(drawn(15, 15), 0xFFFF0000u);
}

}  // namespace
