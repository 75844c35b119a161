// The radiating-lines tool: the ring drawn from the tool's state, the panel's choices and
// sliders, its own colour picker, the ring's drag, paste, and the back key.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/controls/PanelSlider.h"
#include "app/shapes/RadiatingLinesTool.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/kit/SwatchPicker.h"

namespace {

struct Line {
  QPointF tip, left, right;
  std::uint32_t color;
  double alpha;
};

struct Drawing {
  double discRadius = -1, discAlpha = -1;
  std::vector<Line> lines;
};

Drawing readBack(const stage::Shape& s) {
  Drawing d;
  const auto& cmds = s.graphics().commands();
  stage::gfx::SolidFill fill;
  for (std::size_t i = 0; i < cmds.size(); ++i) {
    if (const auto* f = std::get_if<stage::gfx::SolidFill>(&cmds[i])) fill = *f;
    if (const auto* c = std::get_if<stage::gfx::Circle>(&cmds[i])) {
      d.discRadius = c->radius;
      d.discAlpha = fill.alpha;
    }
    if (const auto* m = std::get_if<stage::gfx::MoveTo>(&cmds[i]); m && i + 2 < cmds.size()) {
      d.lines.push_back({m->p, std::get<stage::gfx::LineTo>(cmds[i + 1]).p, std::get<stage::gfx::LineTo>(cmds[i + 2]).p,
                         fill.color, fill.alpha});
    }
  }
  return d;
}

struct RadiatingLinesApp {
  AppHarness app;
  Editor& m;
  RadiatingLinesApp() : m(*app.editor) {
    app.pickPicture(AppHarness::picture(720, 960));
    if (!m.radiatingLinesTool) m.putToolOnLane(50);
  }
  RadiatingLinesTool& tool() { return *m.radiatingLinesTool; }
  stage::Node* open() {
    app.tap(QStringLiteral("lane/50"));
    return m.selectedObject;
  }
  void choose(const char* value) { app.tap(QStringLiteral("panel_le/") + QLatin1String(value)); }
  void releaseAt(double x) {
    ASSERT_TRUE(tool().slider);
    const double from = tool().slider->knobClip->x();
    app.press(from, PanelSlider::kTrackY);
    if (x != from) app.move(x, PanelSlider::kTrackY);
    app.release(x, PanelSlider::kTrackY);
  }
  static double dist(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
};

TEST(RadiatingLines, ANewRingWithTheStartValues) {
  RadiatingLinesApp t;
  stage::Node* ring = t.open();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(t.m.openPanel, QStringLiteral("50"));
  EXPECT_TRUE(ring->name().startsWith(QStringLiteral("50,")));
  ASSERT_GE(ring->numChildren(), 1);
  EXPECT_EQ(ring->at(0)->name(), QStringLiteral("50"));
  EXPECT_EQ(t.m.movables.size(), 1u);

  const Drawing d = readBack(*t.tool().ringDrawing);
  EXPECT_DOUBLE_EQ(d.discRadius, 250);
  EXPECT_DOUBLE_EQ(d.discAlpha, 0) << "the hit disc never shows";
  ASSERT_EQ(d.lines.size(), 12u);
  const QPointF o(300, 300);
  const double w = 40.0 / 12 + 3;
  for (std::size_t i = 0; i < d.lines.size(); ++i) {
    const Line& l = d.lines[i];
    EXPECT_NEAR(RadiatingLinesApp::dist(l.tip, o), 50 * std::sqrt(2.0), 1e-9) << i;
    const QPointF mid = (l.left + l.right) / 2;
    EXPECT_NEAR(RadiatingLinesApp::dist(mid, o), 200 * std::sqrt(2.0), 1e-9) << i;
    EXPECT_NEAR(l.right.x() - l.left.x(), 2 * w, 1e-9) << "every base is horizontal";
    EXPECT_DOUBLE_EQ(l.right.y(), l.left.y());
    EXPECT_EQ(l.color, 0xFFFF00u);
    EXPECT_DOUBLE_EQ(l.alpha, 0.8);
  }
  // The first line lies at a sweep of 30 degrees: (50, 50) turned clockwise by 30.
  const double r = 30 * M_PI / 180;
  EXPECT_NEAR(d.lines[0].tip.x(), 50 * std::cos(r) - 50 * std::sin(r) + 300, 1e-9);
  EXPECT_NEAR(d.lines[0].tip.y(), 50 * std::sin(r) + 50 * std::cos(r) + 300, 1e-9);
  EXPECT_DOUBLE_EQ(t.tool().sweep, 360);

  // "transparent" stands chosen, with no slider up.
  ASSERT_TRUE(t.tool().group);
  EXPECT_EQ(t.tool().group->selectedValue().toString(), QStringLiteral("line_alpha"));
  EXPECT_FALSE(t.tool().slider);
}

TEST(RadiatingLines, ChoicesOpenTheirSlidersAndReleasesRedraw) {
  RadiatingLinesApp t;
  t.open();
  const struct {
    const char* choice;
    double knob;  // where it starts with the start values
    double to;    // released here
    double RadiatingLinesTool::*field;
    double value;
  } cases[] = {
      {"line_btn", 3 * 45 + 200, 290, &RadiatingLinesTool::thickness, 2},
      {"start_line", 50 * 450 / 200.0 + 200, 200, &RadiatingLinesTool::holeSize, 0},
      {"angle", 5 * 450 / 30.0 + 200, 200, &RadiatingLinesTool::lineDensity, 0},
      {"line_alpha", 0.8 * 450 + 200, 425, &RadiatingLinesTool::lineAlpha, 0.5},
  };
  for (const auto& c : cases) {
    t.choose(c.choice);
    ASSERT_TRUE(t.tool().slider) << c.choice;
    EXPECT_DOUBLE_EQ(t.tool().slider->knobClip->x(), c.knob) << c.choice;
    t.releaseAt(c.to);
    EXPECT_NEAR(t.tool().*c.field, c.value, 1e-9) << c.choice;
  }
  // Now: thickness 2, hole 0, step 35 (ten lines over 350 degrees), alpha 0.5.
  const Drawing d = readBack(*t.tool().ringDrawing);
  ASSERT_EQ(d.lines.size(), 10u);
  for (const Line& l : d.lines) {
    EXPECT_NEAR(l.tip.x(), 300, 1e-9);
    EXPECT_NEAR(l.tip.y(), 300, 1e-9);
    EXPECT_DOUBLE_EQ(l.alpha, 0.5);
    EXPECT_NEAR(l.right.x() - l.left.x(), 2 * (40.0 / 10 + 2), 1e-9);
  }
  // The sweep keeps growing: each redraw turns the pattern by 350 degrees.
  const double before = t.tool().sweep;
  t.tool().repaint();
  EXPECT_DOUBLE_EQ(t.tool().sweep, before + 350);

  // The same choice again shows its slider afresh; the transparent knob released where it
  // stands keeps the transparency.
  t.choose("line_alpha");
  ASSERT_TRUE(t.tool().slider);
  EXPECT_DOUBLE_EQ(t.tool().slider->knobClip->x(), 0.5 * 450 + 200);
  t.releaseAt(t.tool().slider->knobClip->x());
  EXPECT_DOUBLE_EQ(t.tool().lineAlpha, 0.5);
}

TEST(RadiatingLines, OwnPickerTakesColoursOnlyWhileItsPanelIsMarked) {
  RadiatingLinesApp t;
  t.open();
  stage::SwatchPicker* picker = t.tool().colorPicker;
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->visible());
  EXPECT_EQ(picker->colors().size(), 140u);
  picker->setSelectedColor(0xFF0000);
  stage::Event change;
  change.type = stage::EventType::Change;
  change.target = picker;
  picker->dispatchEvent(change);
  EXPECT_EQ(t.tool().color, 0xFF0000u);
  EXPECT_EQ(readBack(*t.tool().ringDrawing).lines.front().color, 0xFF0000u);

  t.m.openPanel = QStringLiteral("16");
  picker->setSelectedColor(0x0000FF);
  picker->dispatchEvent(change);
  EXPECT_EQ(t.tool().color, 0xFF0000u) << "another panel's mark: ignored";
}

TEST(RadiatingLines, PasteBurnsTheSelectionInAndNeverTheHitDisc) {
  RadiatingLinesApp t;
  const QImage before = t.m.drawingLayer->raster()->image().copy();
  stage::Node* ring = t.open();
  ASSERT_NE(ring, nullptr);
  const std::size_t entries = t.m.drawingHistory.size();
  t.app.tap(QStringLiteral("panel_le/paste_btn"));
  EXPECT_FALSE(t.tool().panelOpen());
  EXPECT_EQ(t.m.openPanel, QString());
  EXPECT_TRUE(t.m.movables.empty());
  EXPECT_EQ(t.m.drawingHistory.size(), entries + 1);
  // Lines are burnt in; the disc's area between them is left as it was.
  const QImage after = t.m.drawingLayer->raster()->image();
  int changed = 0, discOnly = 0;
  for (int y = 0; y < after.height(); y += 3) {
    for (int x = 0; x < after.width(); x += 3) {
      if (after.pixel(x, y) != before.pixel(x, y)) ++changed;
    }
  }
  EXPECT_GT(changed, 50);
  // Near the disc's rim, far from every line's base, nothing was drawn: the rim lies 250
  // from the centre, the bases' middles 283 away, so sample just inside the rim between
  // the lines' directions. The ring's centre on the screen is the drawing's (300, 300).
  const QPointF centre = QPointF(ring->x(), ring->y()) + QPointF(300, 300);
  for (int k = 0; k < 12; ++k) {
    const double a = (k * 30 + 60) * M_PI / 180;  // halfway between neighbouring lines
    const QPoint p = (centre + QPointF(std::cos(a), std::sin(a)) * 240).toPoint();
    if (!after.rect().contains(p)) continue;
    discOnly += after.pixel(p) != before.pixel(p) ? 1 : 0;
  }
  EXPECT_EQ(discOnly, 0);
}

TEST(RadiatingLines, PasteWithAnotherSelectionBurnsThatOneAndTheRingStays) {
  RadiatingLinesApp t;
  stage::Node* first = t.open();
  t.tool().closePanel();
  stage::Node* second = t.open();
  ASSERT_NE(first, second);
  // Drag the new ring off the first one, then touch the first to select it.
  const QPointF on = QPointF(second->x(), second->y()) + QPointF(480, 480);
  t.app.press(on.x(), on.y());
  t.app.move(on.x() - 300, on.y() - 300);
  t.app.release(on.x() - 300, on.y() - 300);
  const QPointF onFirst = QPointF(first->x(), first->y()) + QPointF(480, 480);
  t.app.press(onFirst.x(), onFirst.y());
  t.app.release(onFirst.x(), onFirst.y());
  ASSERT_EQ(t.m.selectedObject, first);
  t.app.tap(QStringLiteral("panel_le/paste_btn"));
  EXPECT_FALSE(t.tool().panelOpen());
  ASSERT_EQ(t.m.movables.size(), 1u);
  EXPECT_EQ(t.m.movables.front(), second);
}

TEST(RadiatingLines, TheRingIsDraggedWhileThePanelIsOpenAndTheBackKeyCloses) {
  RadiatingLinesApp t;
  stage::Node* ring = t.open();
  const double x0 = ring->x(), y0 = ring->y();
  const QPointF at = QPointF(ring->x(), ring->y()) + QPointF(300 + 180, 300 + 180);  // on a line
  t.app.press(at.x(), at.y());
  t.app.move(at.x() - 40, at.y() - 30);
  t.app.release(at.x() - 40, at.y() - 30);
  EXPECT_DOUBLE_EQ(ring->x(), x0 - 40);
  EXPECT_DOUBLE_EQ(ring->y(), y0 - 30);

  t.choose("angle");
  ASSERT_TRUE(t.tool().slider);
  t.app.backKey();
  EXPECT_FALSE(t.tool().panelOpen());
  EXPECT_FALSE(t.tool().slider);
  EXPECT_EQ(t.m.openPanel, QString());
  EXPECT_EQ(t.m.movables.size(), 1u) << "the ring stays as a movable object";
}

}  // namespace

namespace {

// The ring deleted while its panel is still open: later releases and colour picks of the
// panel redraw nothing (the drawing went with the ring).
TEST(RadiatingLines, ARingDeletedWhileThePanelIsOpenIsNotRedrawn) {
  RadiatingLinesApp t;
  t.open();
  t.choose("line_btn");
  ASSERT_TRUE(t.tool().slider);
  t.m.deleteSelected();
  ASSERT_TRUE(t.m.movables.empty());
  t.releaseAt(400);
  t.tool().onSliderReleased(QStringLiteral("line_alpha"), 0.3);
  t.tool().repaint();
  EXPECT_DOUBLE_EQ(t.tool().lineAlpha, 0.3) << "the setting is kept for the next ring";
  t.app.backKey();
  EXPECT_FALSE(t.tool().panelOpen());
}

}  // namespace
