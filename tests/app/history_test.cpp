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
  s->graphics().drawRect(x, y, 20, 20);
  s->graphics().endFill();
  return s;
}

class History : public ::testing::Test {
 protected:
  void SetUp() override { app.pickPicture(AppHarness::picture(720, 960)); }
  Main& m() { return *app.main; }
  void commit(double x, double y, std::uint32_t color = 0xFF0000) {
    auto s = square(x, y, color);
    m().writaAndSave(*s, {});
  }
  std::uint32_t drawn(int x, int y) { return m().bitmap->raster()->pixel(x, y); }
  AppHarness app;
};

TEST_F(History, CommitCommitUndoCommitDropsTheRedoBranch) {
  commit(10, 10);
  commit(100, 100, 0x00FF00);
  EXPECT_EQ(m().bd_cnt, 2);
  m().displayBitmap(-1);
  EXPECT_EQ(m().bd_cnt, 1);
  EXPECT_EQ(drawn(105, 105), 0u) << "the second square is undone";
  EXPECT_EQ(drawn(15, 15), 0xFFFF0000u);
  commit(200, 200, 0x0000FF);
  EXPECT_EQ(m().bd_cnt, 2);
  ASSERT_EQ(m().bd_arr.size(), 3u);
  m().displayBitmap(1);
  EXPECT_EQ(m().bd_cnt, 2);
  EXPECT_EQ(drawn(105, 105), 0u) << "the dropped commit never comes back";
  EXPECT_EQ(drawn(205, 205), 0xFF0000FFu);
  // restores are exact and never share pixels with the history
  m().displayBitmap(-1);
  m().displayBitmap(1);
  EXPECT_EQ(drawn(205, 205), 0xFF0000FFu);
}

TEST_F(History, UndoAtTheStartOnlyRecentres) {
  m().parent_sp->setPosition(40, 40);
  m().displayBitmap(-1);
  EXPECT_EQ(m().bd_cnt, 0);
  EXPECT_DOUBLE_EQ(m().parent_sp->x(), 0);
  EXPECT_DOUBLE_EQ(m().parent_sp->y(), -5);
}

TEST_F(History, EraserSurfaceClearsTheDrawingLayer) {
  commit(10, 10);
  auto eraser = square(10, 10, 0x000000);
  m().erase_sp = eraser.get();
  m().writaAndSave(*eraser, stage::Matrix::translation(5, 5));
  m().erase_sp = nullptr;
  EXPECT_EQ(drawn(12, 12), 0xFFFF0000u) << "outside the stroke";
  EXPECT_EQ(drawn(20, 20) >> 24, 0u) << "under the stroke";
  EXPECT_EQ(m().bd_cnt, 2);
}

TEST_F(History, ZoomBakeAndItsUndo) {
  commit(10, 10);
  m().parent_sp->setScaleX(2);
  m().parent_sp->setScaleY(2);
  m().preBitmapData();
  EXPECT_EQ(m().bitmap->raster()->width(), 1440);
  EXPECT_EQ(m().bitmap->raster()->height(), 1920);
  EXPECT_EQ(m().base_bitmap->raster()->width(), 1440);
  EXPECT_EQ(m().bd_cnt, 2);
  EXPECT_EQ(m().save_bd_cnt, 1);
  EXPECT_EQ(m().bitmapData().get(), m().bitmap->raster().get());
  EXPECT_DOUBLE_EQ(m().parent_sp->scaleX(), 1);
  EXPECT_EQ(drawn(30, 30), 0xFFFF0000u) << "the drawing is scaled with the layer";
  EXPECT_DOUBLE_EQ(m().parent_sp->x(), 360 - 720);

  m().displayBitmap(-1);
  EXPECT_EQ(m().bitmap->raster()->width(), 720);
  EXPECT_EQ(m().base_bitmap->raster()->height(), 960);
  EXPECT_DOUBLE_EQ(m().parent_sp->y(), -5);
  m().displayBitmap(1);
  EXPECT_EQ(m().base_bitmap->raster()->width(), 1440);
}

TEST_F(History, ZoomBakeWithAQuarterTurnMeasuresTheUnturnedPicture) {
  m().parent_sp->setRotation(90);
  m().parent_sp->setScaleX(0.5);
  m().parent_sp->setScaleY(0.5);
  m().preBitmapData();
  EXPECT_EQ(m().bitmap->raster()->width(), 360);
  EXPECT_EQ(m().bitmap->raster()->height(), 480);
  EXPECT_DOUBLE_EQ(std::round(m().parent_sp->rotation()), 90);
  EXPECT_NEAR(m().parent_sp->x(), 360 + 240, 1e-9);
  EXPECT_NEAR(m().parent_sp->y(), 475 - 180, 1e-9);
}

TEST_F(History, ZoomBakeRedrawsThePhotoFromTheDecodedPictureOnlyWhileNothingCutIt) {
  // Straight after the intake the photo comes from the picture decoded again at the new
  // size; after a resize, from the photo layer as it is, which keeps the new geometry.
  m().parent_sp->setScaleX(2);
  m().parent_sp->setScaleY(2);
  const int before = app.platform.decoder->calls;
  m().preBitmapData();
  EXPECT_EQ(app.platform.decoder->calls, before + 1);
  EXPECT_EQ(app.platform.decoder->requests.last().size, QSize(1440, 1920));
  EXPECT_TRUE(m().base_bd_arr.back().decoded);

  m().parent_sp->setScaleX(500.0 / 1440);
  m().parent_sp->setScaleY(500.0 / 1920);
  m().preBitmapData1(1440, 1920);
  m().base_bitmap->raster()->fillRect(QRect(0, 0, 500, 500), 0xFF123456);
  m().parent_sp->setScaleX(2);
  m().parent_sp->setScaleY(2);
  const int resized = app.platform.decoder->calls;
  m().preBitmapData();
  EXPECT_EQ(app.platform.decoder->calls, resized) << "no decode after a resize";
  EXPECT_EQ(m().base_bitmap->raster()->pixel(990, 990), 0xFF123456u);
  EXPECT_FALSE(m().base_bd_arr.back().decoded);
}

TEST_F(History, BakeBeyondTheSizeLimitsDoesNothing) {
  m().parent_sp->setScaleX(12);
  m().parent_sp->setScaleY(12);
  m().preBitmapData();
  EXPECT_EQ(m().bitmap->raster()->width(), 720);
  EXPECT_EQ(m().bd_cnt, 0);
  EXPECT_EQ(m().save_bd_cnt, 0);
}

TEST_F(History, ResizeBakeSqueezesBothLayers) {
  commit(700, 940);
  m().parent_sp->setScaleX(500.0 / 720);
  m().parent_sp->setScaleY(500.0 / 960);
  m().preBitmapData1(720, 960);
  EXPECT_EQ(m().bitmap->raster()->width(), 500);
  EXPECT_EQ(m().bitmap->raster()->height(), 500);
  EXPECT_EQ(m().base_bitmap->raster()->height(), 500);
  EXPECT_EQ(drawn(495, 495) >> 24, 0xFFu) << "the corner square is squeezed into the corner";
  EXPECT_DOUBLE_EQ(m().parent_sp->x(), 110);
  EXPECT_DOUBLE_EQ(m().parent_sp->y(), 225);
}

// A commit after an undo back across a bake belongs to the generation it was drawn over,
// so a later undo/redo shows it with the photo of its own size.
TEST_F(History, CommitAfterUndoAcrossABakeKeepsItsGeneration) {
  m().parent_sp->setScaleX(2);
  m().parent_sp->setScaleY(2);
  m().preBitmapData();
  m().displayBitmap(-1);
  EXPECT_EQ(m().save_bd_cnt, 0);
  commit(10, 10);
  EXPECT_EQ(m().bd_arr.back().generation, 0);
  m().displayBitmap(-1);
  m().displayBitmap(1);
  EXPECT_EQ(m().bitmap->raster()->width(), 720);
  EXPECT_EQ(m().base_bitmap->raster()->width(), 720);
  EXPECT_EQ(drawn(15, 15), 0xFFFF0000u);
}

}  // namespace
