/*
 * Builds small scenes on a Stage, renders them and compares single pixels with colours worked out
 * by hand. The pictures come from renderToImage, except in the caching test, which renders into
 * the same target again and again, so that the state left by one call decides what the next has to
 * redraw. A node is owned by the tree it is added to, and the raw pointers kept here stay valid
 * because no test removes a node. Places that no shape covers are expected to be white.
 */
#include <gtest/gtest.h>

#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/render/LayerCache.h"

using namespace stage;

namespace {
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y); }
// The rectangle's offset goes into the drawing itself and the node stays at position 0, 0, so a
// scale or matrix set later acts on the offset too. The returned pointer is borrowed; the parent
// owns the node.
Node* box(Node& parent, double x, double y, double w, double h, std::uint32_t color, const char* name = "box") {
  Node* n = parent.add(std::make_unique<Node>(QString::fromLatin1(name)));
  n->graphics().beginFill(color);
  n->graphics().drawRect(x, y, w, h);
  n->graphics().endFill();
  return n;
}
}  // namespace

TEST(CoreRender, EvenOddFillAndHairline) {
  Stage stage;
  Node* n = stage.add(std::make_unique<Node>());
  n->graphics().beginFill(0xFF0000);
  n->graphics().drawRect(10, 10, 100, 100);
  n->graphics().drawRect(40, 40, 40, 40);
  n->graphics().endFill();
  n->graphics().lineStyle(0, 0x0000FF);
  n->graphics().moveTo(10, 200.5);
  n->graphics().lineTo(110, 200.5);
  QImage img = stage.renderToImage(2.0);
  // Image pixels are twice as fine as drawing units: pixel 40 is unit 20, in the outer square
  // alone, and pixel 120 is unit 60, inside both squares, which even-odd filling leaves empty.
  EXPECT_EQ(at(img, 40, 40), qRgb(255, 0, 0));
  EXPECT_EQ(at(img, 120, 120), qRgb(255, 255, 255));  // the hole
  // The hairline stays about one device pixel thick at scale 2.
  int dark = 0;
  // At scale 2 the line lies at y 401, so rows 395 to 406 surround it. White also has full blue,
  // hence the second condition on red.
  for (int y = 395; y < 407; ++y) dark += qBlue(at(img, 100, y)) > 200 && qRed(at(img, 100, y)) < 128;
  EXPECT_GE(dark, 1);
  EXPECT_LE(dark, 2);
}

TEST(CoreRender, GradientSpreadsAndOneStop) {
  auto render = [](SpreadMethod spread, std::vector<std::uint32_t> colors) {
    Stage stage;
    Node* n = stage.add(std::make_unique<Node>());
    std::vector<double> alphas(colors.size(), 1.0), ratios;
    // Two colours give the ratios 0 and 255. A single colour gets 0 directly, as the division
    // would be 0 / 0 and yield NaN.
    for (std::size_t i = 0; i < colors.size(); ++i) ratios.push_back(colors.size() == 1 ? 0 : 255.0 * i / (colors.size() - 1));
    // The gradient covers x 0..100; the rect continues to 300.
    n->graphics().beginGradientFill(GradientType::Linear, colors, alphas, ratios,
                                    Graphics::createGradientBox(100, 10), spread);
    n->graphics().drawRect(0, 0, 300, 10);
    return stage.renderToImage();
  };
  QImage pad = render(SpreadMethod::Pad, {0x000000, 0xFFFFFF});
  QImage rep = render(SpreadMethod::Repeat, {0x000000, 0xFFFFFF});
  QImage ref = render(SpreadMethod::Reflect, {0x000000, 0xFFFFFF});
  // Pixel 2 has its centre at 2.5 of 100, about 6 of 255 on the way up. Reflected, pixel 102
  // stands at 97.5 of 100, about 249, and pixel 150 is near the middle.
  EXPECT_LT(qRed(at(pad, 2, 5)), 20);
  EXPECT_GT(qRed(at(pad, 98, 5)), 235);
  EXPECT_GT(qRed(at(pad, 120, 5)), 250);  // pad keeps the last colour
  EXPECT_LT(qRed(at(rep, 102, 5)), 20);   // repeat starts again
  EXPECT_GT(qRed(at(ref, 102, 5)), 235);  // reflect runs back
  EXPECT_NEAR(qRed(at(ref, 150, 5)), 128, 12);
  QImage one = render(SpreadMethod::Pad, {0x00FF00});
  EXPECT_EQ(at(one, 50, 5), qRgb(0, 255, 0));
  EXPECT_EQ(at(one, 250, 5), qRgb(0, 255, 0));
}

TEST(CoreRender, RepeatingBitmapFill) {
  auto tile = Raster::create(4, 4, true, 0xFFFF0000);
  tile->fillRect(QRect(0, 0, 2, 4), 0xFF0000FF);  // left half blue, right half red
  Stage stage;
  Node* n = stage.add(std::make_unique<Node>());
  // Scaled by 10, one tile covers 40 x 40: x 25 falls in tile column 2, in the red half, and x 165
  // is 5 past the start of the fifth tile.
  n->graphics().beginBitmapFill(tile, Matrix::scaling(10, 10), true);
  n->graphics().drawRect(0, 0, 200, 40);
  QImage img = stage.renderToImage();
  EXPECT_EQ(at(img, 5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(at(img, 25, 5), qRgb(255, 0, 0));
  EXPECT_EQ(at(img, 45, 5), qRgb(0, 0, 255));   // the tile repeats at 40
  EXPECT_EQ(at(img, 165, 35), qRgb(0, 0, 255));
}

TEST(CoreRender, DegenerateMatricesDrawNothing) {
  Stage stage;
  Node* zero = box(stage, 0, 0, 100, 100, 0xFF0000);
  zero->setScaleX(0);
  Node* folded = box(stage, 200, 0, 100, 100, 0xFF0000);
  // Both coordinates become x + y, so the determinant is 0 and the plane collapses onto a diagonal
  // line with no inverse. Caching and a child are added so that neither a cached layer nor a
  // descendant brings pixels back.
  folded->setMatrix(Matrix(1, 1, 1, 1, 0, 0));
  folded->setFilters(FilterList());
  folded->setCached(true);
  box(*folded, 0, 0, 10, 10, 0xFF0000);
  QImage img = stage.renderToImage();
  for (int x = 0; x < 720; x += 7)
    for (int y = 0; y < 400; y += 7) ASSERT_EQ(at(img, x, y), qRgb(255, 255, 255)) << x << "," << y;
  // The point is on the line the small child collapses to, where x + y runs from 0 to 20, yet a
  // shape without area must not be hit.
  EXPECT_FALSE(folded->hitTestPoint({10, 10}, true));
}

TEST(CoreRender, EraseAndAlphaActInsideTheParentLayer) {
  Stage stage;
  box(stage, 0, 0, 300, 100, 0x0000FF, "backdrop");
  Node* layer = stage.add(std::make_unique<Node>("layer"));
  // This mode gathers the children apart from the backdrop first; without it the eraser would act
  // on the blue box as well.
  layer->setBlendMode(BlendMode::Layer);
  box(*layer, 0, 0, 200, 100, 0xFF0000, "paint");
  Node* eraser = box(*layer, 50, 0, 50, 100, 0x000000, "eraser");
  eraser->setBlendMode(BlendMode::Erase);
  // The black of this box and of the eraser never shows, just their opacity counts. Here 0.5
  // scales what the layer already holds.
  Node* alpha = box(*layer, 150, 0, 50, 100, 0x000000, "alpha");
  alpha->setAlpha(0.5);
  alpha->setBlendMode(BlendMode::Alpha);
  QImage img = stage.renderToImage();
  EXPECT_EQ(at(img, 20, 50), qRgb(255, 0, 0));
  EXPECT_EQ(at(img, 70, 50), qRgb(0, 0, 255));  // erased down to the backdrop
  const QRgb half = at(img, 170, 50);           // half the red kept over blue
  EXPECT_NEAR(qRed(half), 128, 3);
  EXPECT_NEAR(qBlue(half), 127, 3);
  EXPECT_EQ(at(img, 250, 50), qRgb(0, 0, 255));
}

TEST(CoreRender, MaskLimitsTheMaskedNode) {
  Stage stage;
  Node* content = box(stage, 0, 0, 200, 200, 0xFF0000);
  Node* mask = stage.add(std::make_unique<Node>("mask"));
  mask->graphics().beginFill(0, 1);
  mask->graphics().drawCircle(100, 100, 50);
  // The mask is a later sibling and would cover the content in black if it were drawn itself. Its
  // circle reaches x 150, so 145 is still inside.
  content->setMask(mask);
  QImage img = stage.renderToImage();
  EXPECT_EQ(at(img, 100, 100), qRgb(255, 0, 0));
  EXPECT_EQ(at(img, 10, 10), qRgb(255, 255, 255));  // outside the mask
  EXPECT_EQ(at(img, 145, 100), qRgb(255, 0, 0));
}

TEST(CoreRender, CachedLayerRedrawsOnContentChangeAndNotOnMove) {
  Stage stage;
  Node* cached = box(stage, 0, 0, 100, 100, 0xFF0000);
  cached->setCached(true);
  // The image starts with undefined contents, so the first render has to paint all of it; later
  // calls rely on the pixels already there.
  QImage target(720, 1280, QImage::Format_ARGB32_Premultiplied);
  stage.render(target, QTransform());
  ASSERT_NE(cached->layerCache(), nullptr);
  EXPECT_EQ(cached->layerCache()->renders, 1);

  cached->setPosition(300, 400);
  stage.render(target, QTransform());
  EXPECT_EQ(cached->layerCache()->renders, 1);  // a pure move reuses the image
  EXPECT_EQ(at(target, 350, 450), qRgb(255, 0, 0));
  EXPECT_EQ(at(target, 50, 50), qRgb(255, 255, 255));  // the old place was repainted

  box(*cached, 0, 0, 50, 50, 0x00FF00, "inner");
  stage.render(target, QTransform());
  EXPECT_EQ(cached->layerCache()->renders, 2);
  EXPECT_EQ(at(target, 320, 420), qRgb(0, 255, 0));

  cached->setRotation(45);
  stage.render(target, QTransform());
  EXPECT_EQ(cached->layerCache()->renders, 3);  // a turn redraws

  // A change deep inside redraws the cached ancestor.
  cached->setRotation(0);
  stage.render(target, QTransform());
  // Turning back may cost a redraw of its own, so the count is read afresh and just the change to
  // the inner node is measured.
  const int before = cached->layerCache()->renders;
  cached->byName("inner")->setAlpha(0.5);
  stage.render(target, QTransform());
  EXPECT_EQ(cached->layerCache()->renders, before + 1);
  // After all these partial repaints the image must match a picture drawn from nothing.
  EXPECT_EQ(target, stage.renderToImage());
}
