#include <gtest/gtest.h>

#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

using namespace stage;

TEST(CoreRaster, RefusesSizesOutsideTheLimits) {
  struct Case {
    int w, h;
    bool ok;
  } cases[] = {{1, 1, true},       {0, 10, false},   {10, -1, false},   {8190, 2048, true},
               {8191, 1, false},   {1, 8191, false}, {4096, 4096, false}, {4096, 4095, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(Raster::create(c.w, c.h) != nullptr, c.ok) << c.w << "x" << c.h;
    EXPECT_EQ(Raster::sizeAllowed(c.w, c.h), c.ok);
  }
}

TEST(CoreRaster, PixelsRoundTripThroughPremultiplication) {
  auto r = Raster::create(4, 4, true, 0x00FFFFFF);
  EXPECT_EQ(r->pixel(0, 0), 0u);  // transparent white reads as 0 (nothing to unpremultiply)
  r->setPixel(1, 1, 0x80FF0000);
  EXPECT_EQ(r->pixel(1, 1), 0x80FF0000u);
  r->setPixel(2, 2, 0xFF123456);
  EXPECT_EQ(r->pixel(2, 2), 0xFF123456u);
  EXPECT_EQ(r->pixel(-1, 0), 0u);
  EXPECT_EQ(r->pixel(4, 0), 0u);
  r->setPixel(9, 9, 0xFFFFFFFF);  // ignored outside

  auto opaque = Raster::create(2, 2, false, 0x00336699);
  EXPECT_EQ(opaque->pixel(0, 0), 0xFF336699u);
  opaque->setPixel(1, 1, 0x10FFFFFF);
  EXPECT_EQ(opaque->pixel(1, 1), 0xFFFFFFFFu);

  auto copy = r->clone();
  r->fillRect(QRect(0, 0, 4, 4), 0xFF00FF00);
  EXPECT_EQ(copy->pixel(1, 1), 0x80FF0000u);  // the clone has its own pixels
  EXPECT_EQ(r->pixel(3, 3), 0xFF00FF00u);
}

TEST(CoreRaster, CopyPixelsKeepsDestinationWhereTheSourceEnds) {
  auto src = Raster::create(10, 10, true, 0xFFFF0000);
  auto dst = Raster::create(20, 20, true, 0xFF0000FF);
  // Half of the source rect lies left of and above the source.
  dst->copyPixels(*src, QRect(-5, -5, 10, 10), QPoint(2, 2));
  EXPECT_EQ(dst->pixel(3, 3), 0xFF0000FFu);   // source would be (-4,-4): untouched
  EXPECT_EQ(dst->pixel(7, 7), 0xFFFF0000u);   // source (0,0)
  EXPECT_EQ(dst->pixel(11, 11), 0xFFFF0000u);
  EXPECT_EQ(dst->pixel(12, 12), 0xFF0000FFu);  // past the rect
  // Off the destination's edge and onto itself.
  dst->copyPixels(*src, QRect(0, 0, 10, 10), QPoint(15, -3));
  EXPECT_EQ(dst->pixel(19, 0), 0xFFFF0000u);
  dst->copyPixels(*dst, QRect(0, 0, 10, 10), QPoint(5, 5));
  EXPECT_EQ(dst->pixel(12, 12), 0xFFFF0000u);
  // Transparent pixels are copied as they are, not blended.
  auto clear = Raster::create(5, 5, true, 0x00000000);
  dst->copyPixels(*clear, QRect(0, 0, 5, 5), QPoint(0, 0));
  EXPECT_EQ(dst->pixel(1, 1), 0u);
}

TEST(CoreRaster, DrawIgnoresTheNodesTransformAndErases) {
  auto layer = Raster::create(100, 100, true, 0xFFFF0000);
  Node brush;
  brush.setPosition(500, 500);  // ignored by draw
  brush.setAlpha(0.1);          // ignored by draw
  brush.graphics().beginFill(0x000000, 1);
  brush.graphics().drawRect(0, 0, 10, 10);
  Node* child = brush.add(std::make_unique<Node>());
  child->setPosition(20, 0);  // children keep theirs
  child->graphics().beginFill(0x000000, 0.5);
  child->graphics().drawRect(0, 0, 10, 10);

  layer->draw(brush, Matrix::translation(40, 40), BlendMode::Erase);
  EXPECT_EQ(layer->pixel(45, 45), 0u);
  EXPECT_NEAR(qAlpha(layer->pixel(65, 45)), 128, 1);  // half-alpha paint clears half
  EXPECT_EQ(layer->pixel(55, 45), 0xFFFF0000u);
  EXPECT_EQ(layer->pixel(5, 5), 0xFFFF0000u);

  // Normal blend with a clip rect.
  layer->draw(brush, Matrix::scaling(2, 2), BlendMode::Normal, QRectF(0, 0, 10, 100));
  EXPECT_EQ(layer->pixel(5, 5), 0xFF000000u);
  EXPECT_EQ(layer->pixel(15, 5), 0xFFFF0000u);  // clipped away

  // A picture showing the raster sees the change.
  Picture pic(layer);
  EXPECT_EQ(pic.contentBounds(), QRectF(0, 0, 100, 100));
  auto other = Raster::create(10, 10, true, 0);
  other->draw(pic, Matrix::translation(-45, -45));
  EXPECT_EQ(other->pixel(0, 0), 0u);
  EXPECT_EQ(other->pixel(9, 9), 0xFFFF0000u);
}
