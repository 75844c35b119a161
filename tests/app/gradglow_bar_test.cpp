// The colour-point bar: points made by taps, their colours and own transparencies, and the
// gradient stops they give in the order they lie along the bar, for both gradient tools.
#include <gtest/gtest.h>

#include "app/effects/ColorPointBar.h"
#include "gradglow_fixture.h"

namespace {

using Stops = ColorPointBar::Stops;

// A bar of either variant on a sheet of its own, with a usable selection.
struct BarOnSheet {
  GlowApp e;
  // Not owned: the sheet is moved into the app's tree, and this pointer is kept to build the bar
  // on it again.
  stage::Container* sheet = nullptr;
  std::unique_ptr<ColorPointBar> bar;
  // Collects the stops the bar passes to its hook, in order, so the last entry is what a tool
  // would be painting with.
  std::vector<Stops> handed;

  explicit BarOnSheet(ColorPointBar::Variant v) {
    // A text is selected and the variant's tool number is set as the open panel, because the bar
    // ignores picked colours under another number.
    e.text(QStringLiteral("bar"), true);
    e.m.openPanel = QString::number(v.tool);
    auto s = std::make_unique<stage::Container>(QStringLiteral("sheet"));
    s->setPosition(0, 900);
    sheet = e.m.add(std::move(s));
    bar = std::make_unique<ColorPointBar>(
        &e.m, v,
        ColorPointBar::Hooks{[] { return true; }, [] { return true; }, [this](const Stops& st) { handed.push_back(st); },
                             {}});
    // Slots are reset before the bar is built, the same order used when it is reopened.
    bar->resetSlots();
    bar->make(*sheet);
  }
  ~BarOnSheet() {
    // The bar goes first, while the sheet and the app it refers to are still alive, and then a
    // palette left open by a point is closed.
    bar.reset();
    e.closePalette();
  }
  void point(double x, std::uint32_t colour) {
    // The new point takes the focus, so the colour that follows goes to it.
    bar->createPoint(x);
    bar->onColorPicked(colour);
  }
};

// Builds what the glow variant hands out: the bar's own stops between transparent white at 0 and
// at 255. The three lists grow together, since entry i of each describes one stop.
Stops glowEnds(Stops s) {
  s.colors.insert(s.colors.begin(), 0xFFFFFF);
  s.alphas.insert(s.alphas.begin(), 0);
  s.ratios.insert(s.ratios.begin(), 0);
  s.colors.push_back(0xFFFFFF);
  s.alphas.push_back(0);
  s.ratios.push_back(255);
  return s;
}

}  // namespace

// A ratio is half the bar x without its fraction: 300 gives 150, while 0 and 1 both give 0. Points
// that share a ratio are listed in order and then once more, here red, blue, red, blue.
TEST(ColorPointBar, PointsGiveStopsInRatioOrderAndSharedRatiosRepeat) {
  const struct {
    const char* what;
    std::vector<std::pair<double, std::uint32_t>> points;  // bar x, colour
    Stops stops;
  } cases[] = {
      {"one point, one flat stop", {{300, 0xFF0000}}, {{0xFF0000}, {1}, {150}}},
      {"ordered by ratio, not by slot", {{400, 0xFF0000}, {100, 0x0000FF}}, {{0x0000FF, 0xFF0000}, {1, 1}, {50, 200}}},
      {"two at one ratio give four stops",
       {{0, 0xFF0000}, {1, 0x0000FF}},
       {{0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF}, {1, 1, 1, 1}, {0, 0, 0, 0}}},
      {"a tap on the outline stays at ratio 0", {{-1.5, 0x00FF00}}, {{0x00FF00}, {1}, {0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool glow : {false, true}) {
      BarOnSheet b(glow ? ColorPointBar::Variant::gradientGlow() : ColorPointBar::Variant::gradientFill());
      for (const auto& [x, colour] : c.points) b.point(x, colour);
      EXPECT_EQ(b.bar->stops(), c.stops);
      ASSERT_FALSE(b.handed.empty());
      // The bar's own stops are alike for both variants; the transparent ends appear just in what
      // the glow hands out.
      EXPECT_EQ(b.handed.back(), glow ? glowEnds(c.stops) : c.stops);
    }
  }
}

TEST(ColorPointBar, AtMostSixPointsAndLaterTapsFocusNoPoint) {
  BarOnSheet b(ColorPointBar::Variant::gradientGlow());
  for (int i = 0; i < 7; ++i) b.point(10 + 70 * i, 0x0000FF);
  // The count follows the taps, not the points: the seventh tap raises it and moves the focus to a
  // name that has no point behind it.
  EXPECT_EQ(b.bar->pointCount, 7u);
  EXPECT_EQ(b.bar->focusName, QStringLiteral("point6"));
  EXPECT_EQ(b.bar->stops().colors.size(), 6u);
  EXPECT_EQ(b.bar->point(6), nullptr);
  // A colour picked now only becomes the last colour.
  const Stops before = b.bar->stops();
  b.bar->onColorPicked(0x00FF00);
  EXPECT_EQ(b.bar->color, 0x00FF00u);
  EXPECT_EQ(b.bar->stops(), before);
}

TEST(ColorPointBar, ColourPicksCountOnlyWhileTheToolsPanelIsOpen) {
  for (bool glow : {false, true}) {
    BarOnSheet b(glow ? ColorPointBar::Variant::gradientGlow() : ColorPointBar::Variant::gradientFill());
    b.bar->createPoint(100);
    // The other tool's number is set, so the pick must leave both the slot and the bar's last
    // colour, red for the glow and grey for the fill, as they were.
    b.e.m.openPanel = glow ? QStringLiteral("33") : QStringLiteral("28");
    b.bar->onColorPicked(0x0000FF);
    EXPECT_FALSE(b.bar->pointSlots[0].color.has_value());
    EXPECT_EQ(b.bar->color, glow ? 0xFF0000u : 0x555555u);
  }
}

TEST(ColorPointBar, EachPointKeepsItsOwnTransparency) {
  BarOnSheet b(ColorPointBar::Variant::gradientGlow());
  b.point(100, 0xFF0000);
  b.bar->onSliderReleased(QStringLiteral("font_alpha"), 0.3);
  b.point(300, 0x0000FF);
  // The blue point was coloured after the red one's transparency was set: it keeps its own.
  EXPECT_EQ(b.bar->stops(), (Stops{{0xFF0000, 0x0000FF}, {0.3, 1}, {50, 150}}));
  ASSERT_NE(b.bar->alphaSlider, nullptr);
  // The knob runs from 200 at alpha 0 to 650 at alpha 1, so it has followed the focus to the blue
  // point.
  EXPECT_DOUBLE_EQ(b.bar->alphaSlider->knobClip->x(), 200 + 450 * 1.0);
  // Its own release changes it, and only it.
  b.bar->takeDownSliders();
  // The value comes with the call, so a release counts even though no slider is up.
  b.bar->onSliderReleased(QStringLiteral("font_alpha"), 0.6);
  EXPECT_EQ(b.bar->stops().alphas, (std::vector<double>{0.3, 0.6}));
}

TEST(ColorPointBar, AnUncolouredPointIsBlackInTheStops) {
  BarOnSheet b(ColorPointBar::Variant::gradientFill());
  b.bar->createPoint(200);
  b.bar->onSliderReleased(QStringLiteral("font_alpha"), 0.5);
  // The slot stays without a colour; black is filled in when the stops are built, so a later pick
  // can still be told apart from none.
  EXPECT_FALSE(b.bar->pointSlots[0].color.has_value());
  EXPECT_EQ(b.bar->stops(), (Stops{{0x000000}, {0.5}, {100}}));
}

TEST(ColorPointBar, ATransparencyWithNoPointChangesNoStop) {
  BarOnSheet b(ColorPointBar::Variant::gradientGlow());
  b.bar->onSliderReleased(QStringLiteral("font_alpha"), 0.4);
  EXPECT_DOUBLE_EQ(b.bar->transparency, 0.4);
  // The release still hands stops out, and with no points these are the two transparent ends.
  EXPECT_EQ(b.handed.back(), glowEnds({}));
}

TEST(ColorPointBar, ClosingDropsThePointsAndKeepsTransparencyColourAndFocus) {
  BarOnSheet b(ColorPointBar::Variant::gradientGlow());
  b.point(100, 0x0000FF);
  b.bar->onSliderReleased(QStringLiteral("font_alpha"), 0.25);
  b.bar->remove();
  EXPECT_EQ(b.bar->pointCount, 0u);
  EXPECT_EQ(b.bar->alphaSlider, nullptr);
  EXPECT_EQ(b.bar->transparencyCaption, nullptr);
  EXPECT_DOUBLE_EQ(b.bar->transparency, 0.25);
  EXPECT_EQ(b.bar->color, 0x0000FFu);
  EXPECT_EQ(b.bar->focusName, QStringLiteral("point0"));
  // Reopened: fresh slots, no points.
  b.bar->resetSlots();
  b.bar->make(*b.sheet);
  EXPECT_EQ(b.bar->stops(), Stops{});
  b.point(100, 0x00FF00);
  // The new point starts opaque although the bar still holds 0.25 from before: a point's alpha
  // does not come from the remembered transparency.
  EXPECT_EQ(b.bar->stops(), (Stops{{0x00FF00}, {1}, {50}}));
}
