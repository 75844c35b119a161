// Back to the first picture after the picture changed size twice (a zoom bake, then a
// crop): the picture as loaded, and the history as after loading, generations included.
#include <gtest/gtest.h>

#include <QPainter>

#include "app/harness/AppHarness.h"
#include "app/picture/CropTool.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

bool sameImage(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

TEST(BackToFirstPicture, AfterAZoomBakeAndACropTheNextCommitIsGenerationZero) {
  AppHarness app;
  Editor& m = *app.editor;
  for (int n : {1, 35}) m.putToolOnLane(n);
  QImage loaded(720, 960, QImage::Format_ARGB32_Premultiplied);
  loaded.fill(0xFF808080);
  QPainter(&loaded).fillRect(0, 0, 20, 20, QColor(0xFF, 0, 0));
  app.pickPicture(loaded);
  const QImage photo0 = m.photoLayer->raster()->image().copy();
  const QImage drawing0 = m.drawingLayer->raster()->image().copy();

  // Zoom: "＋" three times and "OK" bakes the picture larger, a generation of its own.
  app.tap(QStringLiteral("switch_mc/srcScale_btn"));
  for (int i = 0; i < 3; ++i) app.tap(QStringLiteral("add_btn"));
  app.tap(QStringLiteral("ok_btn"));
  ASSERT_GT(m.photoLayer->raster()->width(), 720);
  ASSERT_EQ(m.photoGeneration, 1);
  // Crop: the opening frame, "OK".
  app.tap(QStringLiteral("lane/35"));
  app.tap(QStringLiteral("panel_le/paste_btn"));
  ASSERT_EQ(m.photoLayer->raster()->width(), 252);
  ASSERT_EQ(m.photoGeneration, 2);
  ASSERT_EQ(m.historyPosition, 2);
  m.pictureContainer->setRotation(90);
  m.pictureRotation = 90;

  app.tap(QStringLiteral("lane/1"));
  EXPECT_TRUE(sameImage(m.photoLayer->raster()->image(), photo0));
  EXPECT_TRUE(sameImage(m.drawingLayer->raster()->image(), drawing0));
  EXPECT_EQ(m.drawingHistory.size(), 1u);
  EXPECT_EQ(m.photoHistory.size(), 1u);
  EXPECT_EQ(m.historyPosition, 0);
  EXPECT_EQ(m.photoGeneration, 0);
  EXPECT_EQ(m.pictureRotation, 0);
  const QRectF shown = m.pictureContainer->getBounds(&m);
  EXPECT_NEAR(shown.center().x(), 360, 1e-6);
  EXPECT_NEAR(shown.center().y(), 640, 1e-6);

  // Undo and redo have nothing to step to.
  for (const char* tool : {"6", "7"}) {
    if (!m.toolAt(QString::fromLatin1(tool).toInt())) m.putToolOnLane(QString::fromLatin1(tool).toInt());
    app.tap(QStringLiteral("lane/") + QLatin1String(tool));
    EXPECT_EQ(m.historyPosition, 0) << tool;
    EXPECT_EQ(m.photoGeneration, 0) << tool;
    EXPECT_EQ(m.photoLayer->raster()->width(), 720) << tool;
    EXPECT_TRUE(sameImage(m.photoLayer->raster()->image(), photo0)) << tool;
  }

  // The next commit is drawn over the first picture: generation 0, and its undo and redo
  // find the photo of that generation.
  stage::Shape dot;
  dot.graphics().beginFill(0x0000FF);
  dot.graphics().drawRect(0, 0, 10, 10);
  dot.graphics().endFill();
  m.writeAndSave(dot, stage::Matrix::translation(100, 100));
  ASSERT_EQ(m.drawingHistory.size(), 2u);
  EXPECT_EQ(m.drawingHistory.back().generation, 0);
  EXPECT_EQ(m.photoHistory.size(), 1u);
  m.showHistoryStep(-1);
  EXPECT_EQ(m.drawingLayer->raster()->pixel(105, 105) >> 24, 0u);
  EXPECT_TRUE(sameImage(m.photoLayer->raster()->image(), photo0));
  m.showHistoryStep(1);
  EXPECT_EQ(m.drawingLayer->raster()->pixel(105, 105), 0xFF0000FFu);
  EXPECT_EQ(m.photoLayer->raster()->width(), 720);
}

}  // namespace
