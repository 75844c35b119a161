// Dragging a colour point of either gradient tool with the finger staying on the panel: the
// drag ends when the finger leaves the point or lifts, wherever it lifts, the stops follow the
// point each time, and a later press on the panel never moves the point again.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/fills/LetterFill.h"
#include "app/fills/GradientFillTool.h"
#include "colorpoint_fixture.h"
#include "gradglow_fixture.h"

namespace {

using Stops = ColorPointBar::Stops;

// Tool 33 or tool 28 open on a text, with point 0 red at bar x 100 and point 1 blue at 300.
struct DragOnPanel {
  GlowApp e;
  bool fill;
  ColorPointBar* bar = nullptr;
  stage::Node* panel = nullptr;

  explicit DragOnPanel(bool gradientFill) : fill(gradientFill) {
    e.text(QStringLiteral("drag"), !fill);
    if (fill) {
      e.m.putToolOnLane(33);
      fixtures::tapTool(e.app, 33);
      bar = &e.m.gradientFillTool->bar;
    } else {
      bar = &e.openGradientGlow().bar;
    }
    panel = e.app.find(QStringLiteral("panel_le"));
    addPoint(100, swatch::kRed);
    addPoint(300, swatch::kBlue);
  }
  ~DragOnPanel() { e.closePalette(); }

  void addPoint(double x, int swatchIndex) {
    const QPointF at = bar->barNode->localToGlobal(QPointF(x, 15));
    e.app.tap(at.x(), at.y());
    e.pickOpen(swatchIndex);
  }
  std::optional<QPointF> onPoint(int i) const { return colorpoint::onPoint(e.app, bar->point(i)); }
  std::optional<QPointF> onBar() const { return colorpoint::spotOn(e.app, bar->barNode, QRectF(150, 5, 360, 20)); }
  std::optional<QPointF> onPanel() const { return colorpoint::spotOn(e.app, panel, QRectF(10, 160, 700, 200)); }

  // The stops the tool took last: the fill's own list, or the glow filter's.
  Stops toolStops() const {
    if (fill) return {e.m.gradientFillTool->gradient_colors, e.m.gradientFillTool->gradient_alphas, e.m.gradientFillTool->gradient_ratios};
    const stage::GradientGlowFilter* f = e.m.gradientGlowTool->targetFilter();
    if (!f) return {};
    return {std::vector<std::uint32_t>(f->colors.begin(), f->colors.end()), f->alphas, f->ratios};
  }
  // The ratios the bar is painted with.
  std::vector<double> barRatios() const {
    for (const auto& c : bar->barNode->graphics().commands())
      if (const auto* g = std::get_if<stage::gfx::GradientFill>(&c)) return g->ratios;
    return {};
  }
  void slide(QPointF& at, QPointF to) { colorpoint::slide(e.app, at, to); }
};

}  // namespace

TEST(ColorPointDrag, TheStopsFollowThePointWhereverTheFingerLiftsOnThePanel) {
  enum class Lift { OverThePoint, OverTheBar, OverThePanel, OverAnotherPoint };
  const struct {
    const char* what;
    bool pastTheEnd;  // right past the bar's end and back; else along the bar, then down
    Lift lift;
    double pointX;  // where point 0 ends
  } cases[] = {
      {"past the end and back over the bar", true, Lift::OverTheBar, 510},
      {"past the end and back over the panel", true, Lift::OverThePanel, 510},
      {"past the end and back over the other point", true, Lift::OverAnotherPoint, 510},
      {"along the bar, lifted on the point", false, Lift::OverThePoint, 400},
      {"along the bar, then down off it onto the panel", false, Lift::OverThePanel, 400},
  };
  for (bool fill : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(fill ? "tool 33: " : "tool 28: ") + c.what);
      DragOnPanel d(fill);
      stage::Container* p0 = d.bar->point(0);
      const auto grab = d.onPoint(0);
      ASSERT_TRUE(grab) << "point 0 can be pressed";
      QPointF at = *grab;
      d.e.app.press(at.x(), at.y());
      if (c.pastTheEnd) {
        d.slide(at, QPointF(700, at.y()));  // the point stops at the end, the finger runs on
        EXPECT_DOUBLE_EQ(p0->x(), 510);
      } else {
        d.slide(at, at + QPointF(300, 0));
        EXPECT_DOUBLE_EQ(p0->x(), 400);
        if (c.lift != Lift::OverThePoint) d.slide(at, at + QPointF(0, 170));
      }
      std::optional<QPointF> lift = at;
      if (c.lift == Lift::OverTheBar) lift = d.onBar();
      if (c.lift == Lift::OverThePanel && c.pastTheEnd) lift = d.onPanel();
      if (c.lift == Lift::OverAnotherPoint) lift = d.onPoint(1);
      ASSERT_TRUE(lift);
      d.slide(at, *lift);
      d.e.app.release(at.x(), at.y());

      EXPECT_DOUBLE_EQ(p0->x(), c.pointX);
      EXPECT_EQ(d.e.app.input.dragNode(), nullptr);
      const double r = ColorPointBar::ratioAt(c.pointX);
      const Stops points{{0x0000FF, 0xFF0000}, {1, 1}, {150, r}};
      EXPECT_EQ(d.bar->stops(), points);
      EXPECT_EQ(d.toolStops(), d.bar->shownStops()) << "the tool took the stops as they lie";
      EXPECT_EQ(d.barRatios(), d.bar->shownStops().ratios) << "the bar shows them";
      if (fill) {
        const stage::Node* group = d.e.m.selectedObject->byName(LetterFill::kFillGroupName);
        ASSERT_NE(group, nullptr);
        const stage::gfx::GradientFill* g = nullptr;
        for (const auto& cmd : group->graphics().commands())
          if (const auto* f = std::get_if<stage::gfx::GradientFill>(&cmd)) g = f;
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->ratios, points.ratios) << "the letters are painted with them";
      }

      // The next press and move on the panel, and one on the other point, leave point 0 be.
      for (const auto& spot : {d.onPanel(), d.onPoint(1)}) {
        ASSERT_TRUE(spot);
        QPointF f = *spot;
        d.e.app.press(f.x(), f.y());
        d.slide(f, f - QPointF(200, 0));
        d.e.app.release(f.x(), f.y());
        EXPECT_DOUBLE_EQ(p0->x(), c.pointX);
      }
      EXPECT_EQ(d.bar->stops().ratios.back(), r);
    }
  }
}
