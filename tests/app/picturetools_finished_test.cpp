// The finished picture that save and share hand out: objects burnt in, the drawing over a
// copy of the photo, turned to face the way it is shown; the live layers stay unmerged.
#include <gtest/gtest.h>

#include <QPainter>

#include "app/picture/FinishedPicture.h"
#include "app/harness/AppHarness.h"
#include "movable_fixtures.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// A 720 x 960 grey picture with a red 20 x 20 marker in its top-left corner.
QImage markedPicture() {
  QImage img(720, 960, QImage::Format_ARGB32_Premultiplied);
  img.fill(0xFF808080);
  QPainter(&img).fillRect(0, 0, 20, 20, QColor(0xFF, 0, 0));
  return img;
}

struct TurnCase {
  int q;
  int width, height;
  int markerX, markerY;  // where the photo's top-left marker lands
};

class FinishedTurns : public ::testing::TestWithParam<TurnCase> {};

}  // namespace

TEST_P(FinishedTurns, FacesTheWayItIsShown) {
  const TurnCase c = GetParam();
  AppHarness app;
  Editor& m = *app.editor;
  app.pickPicture(markedPicture());
  m.pictureContainer->setRotation(c.q);
  m.pictureRotation = c.q;
  m.placePicture(640);

  auto out = FinishedPicture::compose(m);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->width(), c.width);
  EXPECT_EQ(out->height(), c.height);
  EXPECT_EQ(out->pixel(c.markerX, c.markerY), 0xFFFF0000u);
  EXPECT_EQ(out->pixel(c.width / 2, c.height / 2), 0xFF808080u);
  // every pixel of the turned picture is covered: no transparent seam at the edges
  const std::pair<int, int> corners[] = {{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}};
  for (auto [x, y] : corners) {
    EXPECT_EQ(out->pixel(x, y) >> 24, 0xFFu) << x << "," << y;
  }

  // the marker lies in the finished picture where it lies on screen within the picture
  const QRectF box = m.pictureContainer->getBounds(nullptr);
  const QPointF onScreen = m.photoLayer->localToGlobal({10, 10}) - box.topLeft();
  EXPECT_EQ(out->pixel(int(onScreen.x()), int(onScreen.y())), 0xFFFF0000u);
}

INSTANTIATE_TEST_SUITE_P(QuarterTurns, FinishedTurns,
                         ::testing::Values(TurnCase{0, 720, 960, 5, 5}, TurnCase{90, 960, 720, 955, 5},
                                           TurnCase{180, 720, 960, 715, 955}, TurnCase{-90, 960, 720, 5, 715}));

TEST(FinishedPicture, BurnsObjectsInAndLeavesTheLivePhotoUnmerged) {
  AppHarness app;
  Editor& m = *app.editor;
  app.pickPicture(markedPicture());
  stage::Node* obj = m.createMovable(fixtures::plainObject("50", 100, 60, 0x0000FF, 0.5));
  obj->setPosition(300, 400);
  const QPointF inPicture = m.drawingLayer->globalToLocal({350, 430});
  const int px = int(inPicture.x()), py = int(inPicture.y());
  const std::uint32_t photoBefore = m.photoLayer->raster()->pixel(px, py);
  const std::size_t entries = m.drawingHistory.size();

  auto first = FinishedPicture::compose(m);
  ASSERT_TRUE(first);
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.drawingHistory.size(), entries + 1);
  const std::uint32_t mixed = first->pixel(px, py);
  EXPECT_NEAR(int(mixed & 0xFF), 0xC0, 2);  // half blue over grey
  EXPECT_EQ(m.photoLayer->raster()->pixel(px, py), photoBefore);
  EXPECT_EQ(m.drawingLayer->raster()->pixel(px, py) >> 24, 0x80u);
  EXPECT_EQ(m.photoHistory.size(), 1u);

  // a second save gives the same picture: the drawing is not laid over itself
  auto second = FinishedPicture::compose(m);
  EXPECT_EQ(second->pixel(px, py), mixed);
  EXPECT_EQ(m.drawingHistory.size(), entries + 1);
}
