// The editing screen built from a picked picture: layer sizes, placement, drag bound,
// status line, children's order, and pictures that are refused.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/picture/PictureIntake.h"
#include "app/harness/AppHarness.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// One picked picture size and what the editing screen must make of it. The layers are 720 wide and
// 720 * h / w high, cut down to a whole number; y centres that height on 475, so 960 gives -5 and
// 540 gives 205.
struct SizeCase {
  int w, h;
  int layerW, layerH;
  double x, y;
  double dragReach;
  const char* status;
};

// GoogleTest finds this by argument-dependent lookup and prints the size in failure messages
// instead of the struct's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class PictureSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizes, LayersPlacementAndReadout) {
  const SizeCase c = GetParam();
  AppHarness app;
  app.pickPicture(AppHarness::picture(c.w, c.h));
  Editor& m = *app.editor;
  ASSERT_NE(m.pictureContainer, nullptr);
  EXPECT_EQ(m.startSheet, nullptr);
  EXPECT_EQ(m.drawingLayer->raster()->width(), c.layerW);
  EXPECT_EQ(m.drawingLayer->raster()->height(), c.layerH);
  EXPECT_EQ(m.photoLayer->raster()->width(), c.layerW);
  EXPECT_EQ(m.photoLayer->raster()->height(), c.layerH);
  EXPECT_DOUBLE_EQ(m.pictureContainer->x(), c.x);
  EXPECT_DOUBLE_EQ(m.pictureContainer->y(), c.y);
  // The reach is 3.5 times the longer side, taken before the height is cut to whole pixels:
  // 1000x1333 expects 959.76 * 3.5, though its layers are 959 high.
  EXPECT_DOUBLE_EQ(m.pictureDragReach, c.dragReach);
  EXPECT_EQ(m.statusLine->text(), QString::fromUtf8(c.status));
  // the drawing layer starts white at alpha 0, the photo holds the picture
  EXPECT_EQ(m.drawingLayer->raster()->pixel(10, 10), 0x00000000u & 0u);
  // The top byte of a pixel is its alpha, so this asks for an opaque photo.
  EXPECT_EQ(m.photoLayer->raster()->pixel(0, 0) >> 24, 0xFFu);
  // Both histories start with one entry, and position 0 points at it.
  ASSERT_EQ(m.drawingHistory.size(), 1u);
  ASSERT_EQ(m.photoHistory.size(), 1u);
  EXPECT_EQ(m.historyPosition, 0);
  EXPECT_EQ(m.photoGeneration, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PictureSizes,
    ::testing::Values(SizeCase{3000, 4000, 720, 960, 0, -5, 960 * 3.5, " W：720 px\t\t  H：960 px"},
                      SizeCase{4000, 3000, 720, 540, 0, 205, 720 * 3.5, " W：720 px\t\t  H：540 px"},
                      SizeCase{1000, 1333, 720, 959, 0, 475 - 959.0 / 2, 959.76 * 3.5, " W：720 px\t\t  H：959 px"},
                      SizeCase{500, 500, 720, 720, 0, 115, 720 * 3.5, " W：720 px\t\t  H：720 px"}),
    [](const ::testing::TestParamInfo<SizeCase>& info) {
      // The name must be unique within the suite and hold only letters, digits and underscores,
      // hence an "x" between the sides.
      return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
    });

TEST(EditingScreen, ChildrenOrderAndChrome) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(300, 400));
  Editor& m = *app.editor;
  EXPECT_EQ(m.at(0), m.checkerboard.get());
  EXPECT_EQ(m.at(1), m.pictureContainer);
  EXPECT_EQ(m.at(2), m.statusLine.get());
  EXPECT_EQ(m.pictureContainer->at(0), m.photoLayer);
  EXPECT_EQ(m.pictureContainer->at(1), m.drawingLayer);
  // The chrome is counted from the end, so the check doesn't depend on how many children lie
  // between it and the status line.
  const int n = m.numChildren();
  EXPECT_EQ(m.at(n - 1), m.modePanelToggle.get());
  EXPECT_EQ(m.at(n - 2), m.drawerButton.get());
  EXPECT_EQ(m.at(n - 3), m.bottomPlate.get());
  EXPECT_EQ(m.at(n - 4), m.lane.get());
  EXPECT_FALSE(m.exitPrevented_);
  EXPECT_EQ(m.ratingReminder, nullptr);

  // The checkerboard: 24-px squares, light on even/even.
  const QImage shot = app.render();
  shot.save(QStringLiteral("editing_screen.png"));
  // 53 rows of 24 px make 1272 px.
  EXPECT_EQ(m.checkerboard->getBounds(nullptr).height(), 24 * 53);
}

// Pictures whose layers would break the bitmap limits are refused like a decoder error;
// a picture that cannot be decoded changes nothing either.
TEST(EditingScreen, RefusedAndBrokenPicturesLeaveTheStartScreen) {
  // At 720 px wide, 10x114 would need layers 8208 high, 100x3300 would need 23760, and 2000x1 only
  // 0.36, which cuts down to 0.
  struct Case {
    const char* what;
    QImage picture;
    bool decoderFails;
  };
  const Case cases[] = {
      {"too tall for the side limit", QImage(10, 114, QImage::Format_ARGB32_Premultiplied), false},
      {"too many pixels", QImage(100, 3300, QImage::Format_ARGB32_Premultiplied), false},
      {"layers under one pixel high", QImage(2000, 1, QImage::Format_ARGB32_Premultiplied), false},
      {"not a picture", QImage(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppHarness app;
    // Kept to show that a refusal leaves the very same start sheet, not a rebuilt one.
    stage::Node* before = app.editor->startSheet;
    if (c.decoderFails) {
      app.platform.decoder->fail = true;
      app.platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes("this is no picture");
      app.tap(QStringLiteral("start_sp/cameraRoll_btn"));
    } else {
      // The cases are const and their pixels uninitialised, so a copy is filled; filling detaches
      // it from the shared image data.
      QImage p = c.picture;
      p.fill(Qt::red);
      app.pickPicture(p);
    }
    EXPECT_EQ(app.editor->startSheet, before);
    EXPECT_EQ(app.editor->pictureContainer, nullptr);
    EXPECT_TRUE(app.editor->drawingHistory.empty());
    EXPECT_FALSE(app.editor->pictureIntake->delivered());
    // the same intake still takes a good picture afterwards
    app.platform.decoder->fail = false;
    // 72x96 scales by ten, which gives the 960 expected below.
    app.pickPicture(AppHarness::picture(72, 96));
    ASSERT_NE(app.editor->pictureContainer, nullptr);
    EXPECT_EQ(app.editor->drawingLayer->raster()->height(), 960);
  }
}

}  // namespace
