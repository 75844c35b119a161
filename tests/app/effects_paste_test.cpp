// "paste" on an effect panel: the object is burnt into the picture with its effect, as one
// history entry, and the panel closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/effects/DropShadowTool.h"
#include "effects_fixture.h"
#include "stage/raster/Raster.h"

TEST(EffectPaste, TheShadowBurntInShowsInThePicture) {
  EffectApp e;
  // A red 200 x 120 shape at (200, 300) with a blue shadow 10 down-right of it.
  stage::Node* obj = e.shape(QStringLiteral("50"));
  auto& t = static_cast<DropShadowTool&>(e.open(27));
  e.choose(t, QStringLiteral("distance"));
  e.releaseAt(t, QStringLiteral("distance"), 649);
  e.pick(39);
  ASSERT_EQ(t.wholeShadow()->color, 0x0000FFu);
  ASSERT_DOUBLE_EQ(t.wholeShadow()->distance, 10);
  const QPointF inside = obj->localToGlobal(QPointF(100, 60));
  const QPointF shadow = obj->localToGlobal(QPointF(203, 60));  // right of the object, in its shadow
  const QPointF clear = obj->localToGlobal(QPointF(100, 160));  // well below both

  const std::size_t history = e.m.drawingHistory.size();
  e.tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(t.panelSheet, nullptr);
  EXPECT_EQ(e.m.openPanel, QString());
  EXPECT_EQ(e.m.drawingHistory.size(), history + 1);
  EXPECT_TRUE(std::find(e.m.movables.begin(), e.m.movables.end(), obj) == e.m.movables.end());

  const std::uint32_t body = fixtures::drawingPixelAt(e.m, inside);
  EXPECT_EQ(body, 0xFFFF0000u);
  const std::uint32_t dark = fixtures::drawingPixelAt(e.m, shadow);
  EXPECT_GT(dark >> 24, 0x80u) << std::hex << dark;
  EXPECT_EQ(dark & 0xFFFFFFu, 0x0000FFu) << std::hex << dark;
  EXPECT_EQ(fixtures::drawingPixelAt(e.m, clear) >> 24, 0u);
}

TEST(EffectPaste, TheGlowOfTheLettersIsBurntInWithTheText) {
  EffectApp e;
  stage::Node* text = e.text(QStringLiteral("HH"), false);
  EffectTool& t = e.open(26);
  e.choose(t, QStringLiteral("blurX"));
  e.releaseAt(t, QStringLiteral("blurX"), 649);  // a wide red rim
  ASSERT_EQ(text->at(0)->filters().size(), 1u);
  const QRectF box = text->at(0)->getBounds(&e.m);
  e.tapPanel(QStringLiteral("paste_btn"));
  // Along the letters' middle row, from the left: the red rim comes before the black letter.
  std::uint32_t first = 0;
  for (double x = box.left(); x < box.right() && !first; x += 1) {
    const std::uint32_t p = fixtures::drawingPixelAt(e.m, QPointF(x, box.center().y()));
    if ((p >> 24) > 0x80) first = p;
  }
  EXPECT_GT((first >> 16) & 0xFF, 0xC0u) << std::hex << first;
  EXPECT_LT(first & 0xFFFF, 0x4040u) << std::hex << first;
}
