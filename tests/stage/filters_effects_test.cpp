// Glow, drop shadow, bevel and the gradient filters on small hand-made objects.
#include "stage/filters/BevelFilter.h"
#include "stage/filters/BlurFilter.h"
#include "stage/filters/DropShadowFilter.h"
#include "stage/filters/GlowFilter.h"
#include "stage/filters/GradientBevelFilter.h"
#include "stage/filters/GradientGlowFilter.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace stage;

namespace {

// An opaque square of `side` pixels centred in a transparent image of `size`.
QImage square(int size, int side, QRgb color = 0xFFFFFFFF) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(0);
  const int o = (size - side) / 2;
  for (int y = o; y < o + side; ++y)
    for (int x = o; x < o + side; ++x) img.setPixel(x, y, color);
  return img;
}

bool inSquare(int size, int side, int x, int y) {
  const int o = (size - side) / 2;
  return x >= o && x < o + side && y >= o && y < o + side;
}

QRgb px(const QImage& img, int x, int y) {
  return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
}

}  // namespace

TEST(filters_glow, OuterGlowSurroundsAndKnockoutEmptiesTheShape) {
  GlowFilter g;  // red, blur 6, strength 2
  QImage plain = square(41, 11);
  g.apply(plain, 1, 1);
  EXPECT_EQ(px(plain, 20, 20), 0xFFFFFFFFu);  // the object stays on top
  const QRgb halo = px(plain, 14, 20);        // just left of the square
  EXPECT_GT(qAlpha(halo), 0);
  EXPECT_EQ(qRed(halo), qAlpha(halo));
  EXPECT_EQ(qGreen(halo), 0);
  EXPECT_EQ(px(plain, 2, 2), 0u);  // out of reach

  g.knockout = true;
  QImage ko = square(41, 11);
  g.apply(ko, 1, 1);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x)
      if (inSquare(41, 11, x, y)) {
        ASSERT_EQ(qAlpha(px(ko, x, y)), 0) << x << "," << y;
      }
  EXPECT_EQ(px(ko, 14, 20), halo);
  EXPECT_EQ(g.reach(1, 1), QMargins(3, 3, 3, 3));
}

TEST(filters_glow, InnerGlowStaysInside) {
  GlowFilter g;
  g.inner = true;
  g.blurX = g.blurY = 5;
  QImage img = square(41, 15);
  g.apply(img, 1, 1);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x)
      if (!inSquare(41, 15, x, y)) {
        ASSERT_EQ(px(img, x, y), 0u) << x << "," << y;
      }
  // Red over white along the edge, the middle untouched, alpha kept.
  const QRgb edge = px(img, 13, 20);
  EXPECT_EQ(qAlpha(edge), 255);
  EXPECT_EQ(qRed(edge), 255);
  EXPECT_LT(qGreen(edge), 200);
  EXPECT_EQ(px(img, 20, 20), 0xFFFFFFFFu);
  EXPECT_EQ(g.reach(1, 1), QMargins());
}

TEST(filters_glow, StrengthTwoFiftyFiveMakesAHardRim) {
  GlowFilter g;
  g.strength = 255;
  g.blurX = g.blurY = 6;
  g.quality = 2;
  g.knockout = true;
  QImage img = square(41, 9);
  QImage blurred = img;
  BlurFilter(6, 6, 2).apply(blurred, 1, 1);
  g.apply(img, 1, 1);
  int rim = 0;
  for (int y = 0; y < 41; ++y) {
    for (int x = 0; x < 41; ++x) {
      if (inSquare(41, 9, x, y)) continue;
      const bool covered = qAlpha(px(blurred, x, y)) > 0;
      EXPECT_EQ(qAlpha(px(img, x, y)), covered ? 255 : 0) << x << "," << y;
      rim += covered;
    }
  }
  EXPECT_GT(rim, 0);
}

TEST(filters_dropshadow, FortyFiveDegreesFallsDownAndRight) {
  DropShadowFilter d;
  d.distance = 6;      // about (4, 4) pixels
  d.blurX = d.blurY = 0;  // a sharp copy
  QImage img = square(31, 5, 0xFFFF0000);  // red square at 13..17
  d.apply(img, 1, 1);
  EXPECT_EQ(px(img, 15, 15), 0xFFFF0000u);  // object on top
  EXPECT_EQ(px(img, 20, 20), 0xFF000000u);  // shadow, moved by (4, 4)
  EXPECT_EQ(px(img, 21, 21), 0xFF000000u);
  EXPECT_EQ(px(img, 22, 22), 0u);
  EXPECT_EQ(px(img, 12, 12), 0u);  // nothing up and left
  EXPECT_EQ(px(img, 10, 10), 0u);
  const QMargins m = d.reach(1, 1);
  EXPECT_EQ(m, QMargins(0, 0, 4, 4));

  // The same shadow with the object hidden: only black remains.
  d.hideObject = true;
  QImage hidden = square(31, 5, 0xFFFF0000);
  d.apply(hidden, 1, 1);
  EXPECT_EQ(px(hidden, 14, 14), 0u);
  EXPECT_EQ(px(hidden, 17, 17), 0xFF000000u);
  EXPECT_EQ(px(hidden, 20, 20), 0xFF000000u);
  // At twice the pixel density the shadow moves twice as far.
  EXPECT_EQ(d.reach(2, 2), QMargins(0, 0, 8, 8));
}

TEST(filters_dropshadow, InnerShadowSitsOnTheLitEdges) {
  DropShadowFilter d;
  d.inner = true;
  d.distance = 4;
  d.blurX = d.blurY = 2;
  QImage img = square(31, 11);
  d.apply(img, 1, 1);
  // Light from the top left: the inner shadow darkens the top-left edges only.
  EXPECT_LT(qRed(px(img, 10, 15)), 200);
  EXPECT_EQ(px(img, 20, 15), 0xFFFFFFFFu);
  EXPECT_EQ(px(img, 4, 4), 0u);
}

TEST(filters_bevel, HighlightOnTheLightSideShadowOpposite) {
  BevelFilter b;  // inner, angle 45, distance 4, white light, black shade
  b.blurX = b.blurY = 3;
  QImage img = square(41, 21, 0xFF808080);
  b.apply(img, 1, 1);
  const int lo = 10, hi = 30;  // square spans 10..30
  EXPECT_GT(qRed(px(img, lo + 1, 20)), 0x80);  // left edge: lit
  EXPECT_GT(qRed(px(img, 20, lo + 1)), 0x80);  // top edge: lit
  EXPECT_LT(qRed(px(img, hi - 1, 20)), 0x80);  // right edge: shaded
  EXPECT_LT(qRed(px(img, 20, hi - 1)), 0x80);  // bottom edge: shaded
  EXPECT_EQ(px(img, 20, 20), 0xFF808080u);     // the flat middle
  EXPECT_EQ(px(img, 5, 20), 0u);               // inner: nothing outside
  EXPECT_EQ(b.reach(1, 1), QMargins());

  b.type = EffectType::Outer;
  b.knockout = true;
  QImage outer = square(41, 21, 0xFF808080);
  b.apply(outer, 1, 1);
  EXPECT_EQ(qAlpha(px(outer, 20, 20)), 0);     // knocked out
  EXPECT_GT(qAlpha(px(outer, hi + 1, 20)), 0);  // shade falls outside the bottom right
  EXPECT_FALSE(b.reach(1, 1).isNull());
}

TEST(filters_gradient, GlowRunsFromOutsideToInside) {
  GradientGlowFilter g;
  g.type = EffectType::Full;
  g.distance = 0;
  g.blurX = g.blurY = 9;
  g.colors = {0x000000, 0xFF0000, 0x0000FF};
  g.alphas = {0, 1, 1};
  g.ratios = {0, 1, 255};
  QImage img = square(61, 21);
  g.apply(img, 1, 1);
  const QRgb far = px(img, 2, 30);
  const QRgb faint = px(img, 17, 30);  // outer fringe of the glow: low ratio, red
  const QRgb inside = px(img, 30, 30);  // deep inside: ratio 255, blue over the object
  EXPECT_EQ(far, 0u);
  EXPECT_GT(qRed(faint), qBlue(faint));
  EXPECT_EQ(inside, 0xFF0000FFu);
}

TEST(filters_gradient, RepeatedRatiosAndNoStops) {
  // Six points at one ratio give 36 stops, plus the two clear end stops.
  GradientGlowFilter g;
  g.type = EffectType::Outer;
  g.colors.push_back(0xFFFFFF);
  g.alphas.push_back(0);
  g.ratios.push_back(0);
  for (int k = 0; k < 6; ++k) {
    for (int p = 0; p < 6; ++p) {
      g.colors.push_back(p % 2 ? 0x00FF00 : 0xFF0000);
      g.alphas.push_back(1);
      g.ratios.push_back(100);
    }
  }
  g.colors.push_back(0xFFFFFF);
  g.alphas.push_back(0);
  g.ratios.push_back(255);
  ASSERT_EQ(g.colors.size(), 38u);
  QImage img = square(41, 11);
  g.apply(img, 1, 1);
  EXPECT_EQ(px(img, 20, 20), 0xFFFFFFFFu);

  GradientGlowFilter none;
  GradientBevelFilter noneBevel;
  QImage a = square(21, 7), b = square(21, 7);
  none.apply(a, 1, 1);
  noneBevel.apply(b, 1, 1);
  EXPECT_EQ(a, square(21, 7));
  EXPECT_EQ(b, square(21, 7));
  EXPECT_EQ(none.reach(1, 1), QMargins());
}

TEST(filters_gradient, BevelOfTheEraserButton) {
  GradientBevelFilter b;
  b.distance = 10;
  b.angle = 45;
  b.colors = {0x000000, 0x000000, 0x808080, 0xFFFFFF, 0xFFFFFF};
  b.alphas = {1, 0, 0, 0, 1};
  b.ratios = {0, 127, 128, 129, 255};
  b.type = EffectType::Inner;
  QImage img = square(61, 31, 0xFF3366CC);
  b.apply(img, 1, 1);
  EXPECT_GT(qRed(px(img, 16, 30)), 0x33);   // left edge whitened
  EXPECT_LT(qBlue(px(img, 44, 30)), 0xCC);  // right edge darkened
  EXPECT_EQ(px(img, 30, 30), 0xFF3366CCu);  // flat middle: the clear 128 stop
  EXPECT_EQ(px(img, 5, 30), 0u);
}

TEST(filters_badinput, BrokenNumbersDrawTheObjectUnfiltered) {
  const double nan = std::nan("");
  const double inf = INFINITY;
  std::vector<std::unique_ptr<Filter>> filters;
  auto blur = std::make_unique<BlurFilter>(nan, 4, 1);
  filters.push_back(std::move(blur));
  auto glow = std::make_unique<GlowFilter>();
  glow->strength = nan;
  filters.push_back(std::move(glow));
  auto shadow = std::make_unique<DropShadowFilter>();
  shadow->distance = inf;
  filters.push_back(std::move(shadow));
  auto shadow2 = std::make_unique<DropShadowFilter>();
  shadow2->angle = nan;
  filters.push_back(std::move(shadow2));
  auto bevel = std::make_unique<BevelFilter>();
  bevel->highlightAlpha = nan;
  bevel->type = EffectType::Full;
  filters.push_back(std::move(bevel));
  auto gg = std::make_unique<GradientGlowFilter>();
  gg->colors = {0xFF0000};
  gg->alphas = {1};
  gg->ratios = {128};
  gg->blurY = -inf;
  filters.push_back(std::move(gg));
  for (const auto& f : filters) {
    QImage img = square(21, 7);
    f->apply(img, 1, 1);
    EXPECT_EQ(img, square(21, 7));
    EXPECT_EQ(f->reach(1, 1), QMargins());
    // Broken pixel scales as well.
    GlowFilter ok;
    for (double s : {0.0, -1.0, nan, inf}) {
      QImage other = square(21, 7);
      ok.apply(other, s, 1);
      EXPECT_EQ(other, square(21, 7));
      EXPECT_EQ(ok.reach(1, s), QMargins());
    }
  }
}

TEST(filters_badinput, HugeValuesStayBounded) {
  DropShadowFilter d;
  d.distance = 1e12;
  d.blurX = d.blurY = 1e12;
  d.strength = 1e9;
  d.quality = 1000;
  const QMargins m = d.reach(1, 1);
  EXPECT_LE(m.right(), 2048 + 3 * 128);
  EXPECT_LE(m.bottom(), 2048 + 3 * 128);
  QImage img = square(15, 5);
  d.apply(img, 1, 1);  // the shadow moves out of the image; the object stays
  EXPECT_EQ(px(img, 7, 7), 0xFFFFFFFFu);
  GlowFilter g;
  g.alpha = 7;  // more than opaque is opaque
  g.blurX = g.blurY = 0;
  g.knockout = true;
  QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
  one.fill(0xFFFFFFFF);
  g.apply(one, 1, 1);
  EXPECT_EQ(px(one, 0, 0), 0u);
}

TEST(filters_list, CopiesAreIndependent) {
  FilterList list;
  GlowFilter* g = list.add(GlowFilter());
  g->color = 0x00FF00;
  FilterList copy = list;
  g->color = 0x0000FF;
  ASSERT_EQ(copy.size(), 1u);
  EXPECT_EQ(dynamic_cast<GlowFilter*>(copy.at(0))->color, 0x00FF00u);
}
