// The eraser (tool 5): its lane button as a switch with its animated look, the width
// slider below the lane, strokes that clear drawn pixels one history entry each, and the
// ways it is switched off.
#include <gtest/gtest.h>

#include "app/drawing/EraserButton.h"
#include "app/pens_fixture.h"
#include "stage/filters/GradientBevelFilter.h"

namespace {

struct EraserApp : PenApp {
  stage::Clip& button() { return *m.eraserTool->laneButton; }
  void runAnimation() {
    for (int i = 0; i < 20; ++i) app.advance(20);
  }
  // A red line drawn with the pen across y 500 and burnt in.
  void drawRedLine() {
    openPen();
    m.penColor = 0xFF0000;
    stroke({100, 500}, {500, 500});
    tapIn(*m.penTool, QStringLiteral("remove_btn"));
    ASSERT_EQ(layerPixelUnder({300, 500}), 0xFFFF0000u);
  }
};

TEST(Eraser, TwoTapsSwitchItOnWithSliderAndAnimationThenOff) {
  EraserApp p;
  ASSERT_TRUE(p.m.eraserTool);
  p.m.eraseWidth = 10;
  p.tapEraser();
  EXPECT_TRUE(p.m.eraserOn);
  EXPECT_EQ(p.m.openPanel, QString()) << "the eraser never marks a panel";
  EXPECT_EQ(p.m.drawingMode, QStringLiteral("write"));
  ASSERT_NE(p.m.eraserSheet, nullptr);
  EXPECT_EQ(p.m.penSheet, nullptr);
  EXPECT_TRUE(p.m.lane.attached()) << "the chrome stays while erasing";
  EXPECT_EQ(p.m.statusLine->text(), QStringLiteral("eraser tool"));
  EXPECT_EQ(p.app.stage.quality(), stage::RenderQuality::Low);
  ASSERT_NE(p.m.eraserTool->slider, nullptr);
  EXPECT_EQ(p.m.eraserTool->slider->kind, 3u);
  EXPECT_DOUBLE_EQ(p.m.eraserTool->slider->knobClip->x(), 10 * 15 + 200);
  EXPECT_TRUE(p.button().isPlaying());
  EXPECT_EQ(p.m.lane->indexOf(&p.button()), p.m.lane->numChildren() - 1) << "raised above the lane buttons";

  p.runAnimation();
  EXPECT_EQ(p.button().currentFrame(), EraserButton::kFrames);
  EXPECT_FALSE(p.button().isPlaying());
  ASSERT_EQ(p.button().filters().size(), 1u);
  auto* bevel = dynamic_cast<stage::GradientBevelFilter*>(p.button().filters().at(0));
  ASSERT_NE(bevel, nullptr);
  EXPECT_DOUBLE_EQ(bevel->distance, 10);
  EXPECT_EQ(bevel->ratios, (std::vector<double>{0, 127, 128, 129, 255}));
  EXPECT_EQ(bevel->colors, (std::vector<quint32>{0x000000, 0x000000, 0x808080, 0xFFFFFF, 0xFFFFFF}));

  // The slider writes the width straight into the root.
  p.slideTo(*p.m.eraserTool->slider, 500);
  EXPECT_DOUBLE_EQ(p.m.eraseWidth, 20);

  p.tapEraser();
  EXPECT_FALSE(p.m.eraserOn);
  EXPECT_EQ(p.m.eraserSheet, nullptr);
  EXPECT_EQ(p.m.eraserTool->slider, nullptr);
  EXPECT_EQ(p.m.byName(QStringLiteral("point")), nullptr);
  EXPECT_EQ(p.button().currentFrame(), EraserButton::kIdle);
  EXPECT_EQ(p.app.stage.quality(), stage::RenderQuality::Best);
  EXPECT_EQ(p.button().filters().size(), 1u) << "the bevel stays once put there";

  // And on again from the idle look.
  p.tapEraser();
  EXPECT_TRUE(p.m.eraserOn);
  EXPECT_NE(p.m.eraserSheet, nullptr);
}

// A switch that does not show its idle look while erasing is off starts nothing, and leaves
// erasing off rather than half on (set, with no surface, so that the next pen would open an
// eraser's surface instead of its own).
TEST(Eraser, ASwitchNotIdleLeavesErasingOff) {
  EraserApp p;
  p.button().gotoAndStop(5);
  p.tapEraser();
  EXPECT_FALSE(p.m.eraserOn);
  EXPECT_EQ(p.m.eraserSheet, nullptr);
  EXPECT_EQ(p.m.eraserTool->slider, nullptr);
  p.openPen();
  EXPECT_NE(p.m.penSheet, nullptr);
  EXPECT_EQ(p.m.eraserSheet, nullptr);
}

TEST(Eraser, EachStrokeClearsDrawnPixelsAsItsOwnEntry) {
  EraserApp p;
  p.drawRedLine();
  p.m.eraseWidth = 20;
  p.tapEraser();
  const int entries = p.m.historyPosition;
  p.stroke({150, 500}, {200, 500});
  EXPECT_EQ(p.m.historyPosition, entries + 1);
  EXPECT_EQ(p.layerPixelUnder({175, 500}) >> 24, 0u);
  EXPECT_EQ(p.layerPixelUnder({300, 500}), 0xFFFF0000u);
  p.stroke({280, 500}, {320, 500});
  EXPECT_EQ(p.m.historyPosition, entries + 2);
  EXPECT_EQ(p.layerPixelUnder({300, 500}) >> 24, 0u);
  // The photo is never touched.
  EXPECT_NE(p.m.photoLayer->raster()->pixel(300, 10) >> 24, 0u);

  // The undo tool switches the eraser off and brings the last stroke's pixels back.
  if (!p.m.undoTool) p.m.putToolOnLane(6);
  p.app.tap(QStringLiteral("lane/6"));
  EXPECT_FALSE(p.m.eraserOn);
  EXPECT_EQ(p.layerPixelUnder({300, 500}), 0xFFFF0000u);
  EXPECT_EQ(p.layerPixelUnder({175, 500}) >> 24, 0u);
}

TEST(Eraser, SwitchedOffByLongPressBackKeyAndAnotherTool) {
  {
    EraserApp p;
    p.tapEraser();
    const QPointF at = p.app.centreOf(&p.button());
    p.app.longPress(at.x(), at.y());
    EXPECT_FALSE(p.m.eraserOn);
    EXPECT_EQ(p.m.eraserSheet, nullptr);
    EXPECT_EQ(p.m.eraserTool, nullptr) << "the button left the lane";
    EXPECT_EQ(p.m.byName(QStringLiteral("point")), nullptr);
    EXPECT_EQ(p.app.stage.quality(), stage::RenderQuality::Best);
  }
  {
    EraserApp p;
    p.tapEraser();
    p.app.backKey();
    EXPECT_FALSE(p.m.eraserOn);
    EXPECT_EQ(p.m.eraserSheet, nullptr);
    EXPECT_EQ(p.m.eraserTool->slider, nullptr);
    EXPECT_EQ(p.button().currentFrame(), EraserButton::kIdle);
    EXPECT_NE(p.m.pictureContainer, nullptr) << "that press only switched the eraser off";
  }
  {
    EraserApp p;
    p.tapEraser();
    p.openPen();
    EXPECT_FALSE(p.m.eraserOn);
    EXPECT_EQ(p.m.eraserSheet, nullptr);
    EXPECT_EQ(p.m.eraserTool->slider, nullptr);
    ASSERT_NE(p.m.penSheet, nullptr) << "the pen draws with its own surface";
    EXPECT_EQ(p.m.openPanel, QStringLiteral("8"));
  }
}

}  // namespace
