// The gradient glow tool: its filters on a text's letters or on the whole object, fed with
// the bar's stops through the panel, the blur knobs, the switches, paste and closing.
#include <gtest/gtest.h>

#include "gradglow_fixture.h"
#include "stage/kit/RadioGroup.h"
#include "stage/kit/RadioButton.h"

namespace {

using Stops = ColorPointBar::Stops;

// Checks a filter as the opening leaves it, before a rebuild has fed it: no colours, and the type
// Full, which the first rebuild replaces with Outer or Inner. Null is asserted first because the
// other lines read through the pointer.
void expectOpeningSettings(const stage::GradientGlowFilter* f) {
  ASSERT_NE(f, nullptr);
  EXPECT_DOUBLE_EQ(f->distance, 0);
  EXPECT_DOUBLE_EQ(f->angle, 0);
  EXPECT_DOUBLE_EQ(f->blurX, 10);
  EXPECT_DOUBLE_EQ(f->blurY, 10);
  EXPECT_DOUBLE_EQ(f->strength, 1);
  EXPECT_EQ(f->quality, 1);
  EXPECT_EQ(f->type, stage::EffectType::Full);
  EXPECT_FALSE(f->knockout);
  EXPECT_TRUE(f->colors.empty());
}

// Gathers the filter's three parallel lists into the bar's form, so one comparison covers colours,
// alphas and ratios.
Stops stopsOf(const stage::GradientGlowFilter& f) {
  return {std::vector<std::uint32_t>(f.colors.begin(), f.colors.end()), f.alphas, f.ratios};
}

}  // namespace

TEST(GradientGlow, OnATextTheLettersGlowTakesTheBarsExtendedStops) {
  GlowApp e;
  stage::Node* text = e.text(QStringLiteral("glow"), true);
  GradientGlowTool& t = e.openGradientGlow();
  ASSERT_TRUE(t.panelUsable);
  EXPECT_EQ(e.m.openPanel, QStringLiteral("28"));
  expectOpeningSettings(t.lettersGlow());
  expectOpeningSettings(t.wholeGlow());
  EXPECT_TRUE(t.targetSwitch->visible());
  EXPECT_TRUE(t.targetCaption->visible());
  // The letters' list is on the letters from the opening on.
  EXPECT_EQ(text->at(0)->filters().size(), 1u);

  e.addPoint(300, swatch::kBlue);
  ASSERT_NE(t.lettersGlow(), nullptr);
  EXPECT_FALSE(e.textStyle().paletteOpen);  // the cover went with the pick
  e.addPoint(100, swatch::kRed);
  // Blue was tapped first at 300 and red second at 100, giving ratios 150 and 50, so red comes
  // first between the transparent ends.
  const Stops expected{{0xFFFFFF, 0xFF0000, 0x0000FF, 0xFFFFFF}, {0, 1, 1, 0}, {0, 50, 150, 255}};
  EXPECT_EQ(stopsOf(*t.lettersGlow()), expected);
  EXPECT_EQ(t.lettersGlow()->type, stage::EffectType::Outer);
  // The switch still points at the letters, so the whole object's filter has received nothing.
  EXPECT_TRUE(t.wholeGlow()->colors.empty());

  // Dragged to the ends, the points lie at ratios 255 and 0.
  e.dragPoint(0, 700);
  EXPECT_DOUBLE_EQ(t.bar.point(0)->x(), 510);
  e.dragPoint(1, -300);
  EXPECT_DOUBLE_EQ(t.bar.point(1)->x(), 0);
  EXPECT_EQ(t.lettersGlow()->ratios, (std::vector<double>{0, 0, 255, 255}));

  // The whole object becomes the target: its filter gets the next rebuild's stops.
  e.targetSwitch();
  EXPECT_EQ(t.targetSwitch->currentFrame(), 2);
  // Switching the target does not fill the filter by itself. Pressing a point sets off a rebuild,
  // which delivers two points and two ends, four stops.
  e.focusPoint(0);
  EXPECT_EQ(t.wholeGlow()->colors.size(), 4u);
  EXPECT_EQ(text->filters().size(), 1u);
}

TEST(GradientGlow, OnAShapeOnlyTheWholeObjectGlowsAndTheSwitchIsHidden) {
  GlowApp e;
  stage::Node* obj = e.shape(QStringLiteral("50"));
  // A message is put up first so that the later check can show the opening cleared it and restored
  // the text colour.
  e.m.status(QStringLiteral("before"), 0xFF0000);
  GradientGlowTool& t = e.openGradientGlow();
  EXPECT_EQ(t.lettersGlow(), nullptr);
  expectOpeningSettings(t.wholeGlow());
  EXPECT_FALSE(t.targetSwitch->visible());
  EXPECT_FALSE(t.targetCaption->visible());
  // Hidden or not, the switch's frame decides the target: frame 2 is the whole object, frame 1 the
  // letters.
  EXPECT_EQ(t.targetSwitch->currentFrame(), 2);
  EXPECT_EQ(e.status(), QString());
  EXPECT_EQ(e.statusColor(), 0x333333u);
  e.addPoint(256, swatch::kGreen);
  EXPECT_EQ(stopsOf(*t.wholeGlow()),
            (Stops{{0xFFFFFF, 0x00FF00, 0xFFFFFF}, {0, 1, 0}, {0, 128, 255}}));
  EXPECT_EQ(obj->filters().size(), 1u);
}

TEST(GradientGlow, ATextWithoutBoxKeepsEveryChangeOnTheLetters) {
  GlowApp e;
  e.text(QStringLiteral("nai"), false);
  GradientGlowTool& t = e.openGradientGlow();
  EXPECT_FALSE(t.targetSwitch->visible());
  EXPECT_EQ(t.targetSwitch->currentFrame(), 1);
  e.addPoint(200, swatch::kBlue);
  e.blur(true, 400);
  // One point and the two transparent ends make three stops.
  EXPECT_EQ(t.lettersGlow()->colors.size(), 3u);
  EXPECT_TRUE(t.wholeGlow()->colors.empty());
  EXPECT_DOUBLE_EQ(t.wholeGlow()->blurX, 10);
}

// The blur is five times (x - 199) / 45 for a knob at x. At 199 it is 0, at 424 it is 5 * 225 / 45
// = 25, and at 650 about 50.1.
TEST(GradientGlow, WidthAndHeightKnobsStartAtTheLastBlurAndSetFiveTimesTheValue) {
  GlowApp e;
  e.text(QStringLiteral("blur"), true);
  GradientGlowTool& t = e.openGradientGlow();
  e.blur(true, 199);  // the knob starts at 199 (no width yet) and is let go there
  EXPECT_DOUBLE_EQ(t.lettersGlow()->blurX, 0);
  e.blur(true, 650);
  EXPECT_NEAR(t.lettersGlow()->blurX, 5 * 451.0 / 45, 1e-9);
  // The tool keeps the width as well as the filter, and that kept value places the knob when the
  // panel is opened again.
  EXPECT_NEAR(t.blurX, 5 * 451.0 / 45, 1e-9);
  EXPECT_DOUBLE_EQ(t.wholeGlow()->blurX, 10);
  e.blur(false, 424);
  EXPECT_NEAR(t.lettersGlow()->blurY, 5 * 225.0 / 45, 1e-9);
  EXPECT_EQ(t.blurSlider->kind, 10u);
  // Opened again, the width knob stands where the last width puts it.
  e.tapPanel(QStringLiteral("remove_btn"));
  e.openGradientGlow();
  auto* width = t.blurGroup->buttons().front();
  const QPointF c = e.app.centreOf(width);
  e.app.tap(c.x(), c.y());
  ASSERT_NE(t.blurSlider, nullptr);
  // This is the same rule run backwards: 50.11 / 5 * 45 + 199 brings the knob back to 650.
  EXPECT_NEAR(t.blurSlider->knobClip->x(), 650, 1e-9);
}

TEST(GradientGlow, InnerOuterSetsTheTypeThroughARebuildAndResetsOnClose) {
  GlowApp e;
  e.text(QStringLiteral("inout"), true);
  GradientGlowTool& t = e.openGradientGlow();
  // The switch rebuilds the filter at once, without waiting for a point.
  e.tapPanel(QStringLiteral("toggle_btn"));
  EXPECT_EQ(t.innerOuterSwitch->currentFrame(), 2);
  // No point yet: only the two transparent ends, so nothing glows.
  EXPECT_EQ(stopsOf(*t.lettersGlow()), (Stops{{0xFFFFFF, 0xFFFFFF}, {0, 0}, {0, 255}}));
  EXPECT_EQ(t.lettersGlow()->type, stage::EffectType::Inner);
  e.tapPanel(QStringLiteral("remove_btn"));
  // Closing puts the type back to outer, so the reopened panel shows frame 1 and the next rebuild
  // makes an outer glow.
  EXPECT_EQ(t.gradientType, QStringLiteral("outer"));
  e.openGradientGlow();
  EXPECT_EQ(t.innerOuterSwitch->currentFrame(), 1);
  e.addPoint(100, swatch::kRed);
  EXPECT_EQ(t.lettersGlow()->type, stage::EffectType::Outer);
}

TEST(GradientGlow, WithoutAUsableSelectionOnlyTheNoticeShows) {
  GlowApp e;
  e.m.status(QStringLiteral("kept"), 0x123456);
  GradientGlowTool& t = e.openGradientGlow();
  EXPECT_FALSE(t.panelUsable);
  EXPECT_EQ(t.hintText->text(), QStringLiteral("notice ! Choose text"));
  EXPECT_EQ(t.bar.barNode, nullptr);
  EXPECT_EQ(t.pasteButton, nullptr);
  // With nothing usable selected the opening leaves the status line alone, unlike an opening on a
  // shape.
  EXPECT_EQ(e.status(), QStringLiteral("kept"));
  e.tapPanel(QStringLiteral("remove_btn"));
  EXPECT_EQ(t.panelSheet, nullptr);
  EXPECT_EQ(e.m.openPanel, QString());
}

TEST(GradientGlow, AnotherTextTouchedGetsFiltersOfItsOwn) {
  GlowApp e;
  stage::Node* first = e.text(QStringLiteral("one"), true);
  stage::Node* second = e.text(QStringLiteral("two"), false);
  second->setPosition(100, 600);
  // The text made last is not the one wanted here, so the first is touched before the panel opens.
  e.touch(first);
  GradientGlowTool& t = e.openGradientGlow();
  e.addPoint(100, swatch::kRed);
  stage::GradientGlowFilter* firstGlow = t.lettersGlow();
  const Stops firstStops = stopsOf(*firstGlow);
  e.touch(second);
  ASSERT_EQ(e.m.selectedObject, second);
  EXPECT_FALSE(t.targetSwitch->visible());  // it follows the box flag "nai"
  e.addPoint(400, swatch::kBlue);
  ASSERT_NE(t.lettersGlow(), nullptr);
  EXPECT_NE(t.lettersGlow(), firstGlow);
  // The red point stays on the bar when the selection changes, so the second text gets red, blue
  // and the two ends.
  EXPECT_EQ(t.lettersGlow()->colors.size(), 4u);
  // The letters' filters are kept under the second comma-separated part of the text's name. The
  // first text's entry must still hold its old stops, untouched by the blue point.
  EXPECT_EQ(stopsOf(*dynamic_cast<stage::GradientGlowFilter*>(e.m.letterFilters[first->name().section(',', 1, 1)].at(0))), firstStops);
  EXPECT_EQ(second->at(0)->filters().size(), 1u);
}

TEST(GradientGlow, PasteBurnsTheGlowIntoThePicture) {
  GlowApp e;
  stage::Node* obj = e.shape(QStringLiteral("50"));
  GradientGlowTool& t = e.openGradientGlow();
  e.addPoint(300, swatch::kBlue);
  const QPointF inside = obj->localToGlobal(QPointF(100, 60));
  // Three samples in the shape's own coordinates: on its body, just beyond its right edge where
  // the glow falls, and far enough below for the blur not to reach.
  const QPointF near = obj->localToGlobal(QPointF(203, 60));
  const QPointF far = obj->localToGlobal(QPointF(100, 200));
  const std::size_t history = e.m.drawingHistory.size();
  e.tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(t.panelSheet, nullptr);
  EXPECT_EQ(e.m.openPanel, QString());
  // Pasting adds exactly one step to the drawing's history.
  EXPECT_EQ(e.m.drawingHistory.size(), history + 1);
  EXPECT_EQ(fixtures::drawingPixelAt(e.m, inside), 0xFFFF0000u);
  // The glow pixel is judged by its alpha and by having more blue than red, since its exact value
  // depends on the blur.
  const std::uint32_t glow = fixtures::drawingPixelAt(e.m, near);
  EXPECT_GT(glow >> 24, 0x20u) << std::hex << glow;
  EXPECT_GT(glow & 0xFF, (glow >> 16) & 0xFF) << std::hex << glow;  // bluer than red
  EXPECT_EQ(fixtures::drawingPixelAt(e.m, far) >> 24, 0u);
}

TEST(GradientGlow, TheBackKeyClosesThePaletteAndThenThePanelKeepingTheGlow) {
  GlowApp e;
  stage::Node* text = e.text(QStringLiteral("back"), true);
  GradientGlowTool& t = e.openGradientGlow();
  e.addPoint(100, -1);  // the palette stays open
  ASSERT_TRUE(e.textStyle().paletteOpen);
  // The first press takes just the palette. The panel and the uncoloured point stay, so the point
  // can still be dragged.
  e.app.backKey();
  EXPECT_FALSE(e.textStyle().paletteOpen);
  EXPECT_NE(t.panelSheet, nullptr);
  // An uncoloured point dragged gives a black stop between the transparent ends.
  e.dragPoint(0, 200);
  EXPECT_EQ(stopsOf(*t.lettersGlow()), (Stops{{0xFFFFFF, 0x000000, 0xFFFFFF}, {0, 1, 0}, {0, 100, 255}}));
  e.app.backKey();
  EXPECT_EQ(t.panelSheet, nullptr);
  EXPECT_EQ(e.m.openPanel, QString());
  EXPECT_EQ(e.app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(t.bar.pointCount, 0u);
  // Closing the panel clears the bar but leaves the filter on the letters, so the glow stays
  // visible.
  EXPECT_EQ(text->at(0)->filters().size(), 1u);
}

TEST(GradientGlow, SwatchesShowTheirColourAtTheirOwnTransparency) {
  GlowApp e;
  e.text(QStringLiteral("look"), true);
  GradientGlowTool& t = e.openGradientGlow();
  // "transparent" shows the knob at the current transparency.
  e.tapPanel(QStringLiteral("alpha_btn"));
  ASSERT_NE(t.bar.alphaSlider, nullptr);
  // Transparency starts at 1, so the knob stands at 200 + 450 * 1 = 650.
  EXPECT_DOUBLE_EQ(t.bar.alphaSlider->knobClip->x(), 650);
  ASSERT_NE(t.bar.transparencyCaption, nullptr);
  EXPECT_EQ(t.bar.transparencyCaption->text(), QStringLiteral("transparency"));

  e.addPoint(20, swatch::kRed);
  EXPECT_EQ(t.bar.alphaSlider->kind, 5u);  // the pick shows the transparency slider
  // The release goes to the focused point, here the red one; the points added later start at 1
  // again.
  e.transparency(0.2);
  e.addPoint(200, swatch::kBlue);
  e.addPoint(380, -1);
  e.closePalette();
  e.transparency(0.6);  // on the uncoloured point: it shows the last colour, blue
  // Bar x 20, 200 and 380 give ratios 10, 100 and 190. The third stop is black even though its
  // swatch borrows the last colour.
  EXPECT_EQ(stopsOf(*t.lettersGlow()),
            (Stops{{0xFFFFFF, 0xFF0000, 0x0000FF, 0x000000, 0xFFFFFF}, {0, 0.2, 1, 0.6, 0}, {0, 10, 100, 190, 255}}));
  const QImage img = e.app.render();
  const auto swatchAt = [&](int i) { return GlowApp::pixel(img, t.bar.point(i)->localToGlobal(QPointF(35, 115))); };
  // Over the sheet (0xF4F1EA): red at 0.2, blue at 1, blue at 0.6.
  const QColor red(swatchAt(0)), blue(swatchAt(1)), faint(swatchAt(2));
  // Each channel is sheet * (1 - alpha) + colour * alpha: red over the sheet gives 244 * 0.8 + 255
  // * 0.2 = 246.2. The margin of 3 takes up rounding.
  EXPECT_NEAR(red.red(), 0xF4 * 0.8 + 255 * 0.2, 3);
  EXPECT_NEAR(red.blue(), 0xEA * 0.8, 3);
  EXPECT_EQ(blue.rgb() & 0xFFFFFF, 0x0000FFu);
  EXPECT_NEAR(faint.red(), 0xF4 * 0.4, 3);
  // Blue at 0.6 gives 234 * 0.4 + 255 * 0.6 = 246.6, where the black of the stop would have given
  // about 94.
  EXPECT_NEAR(faint.blue(), 0xEA * 0.4 + 255 * 0.6, 3);
}
