// The skew tool: its panel with and without a usable selection, slider releases adding to
// the skew angles (each release once), the refused fold onto a line, paste and the back key.
#include <gtest/gtest.h>

#include "app/controls/PanelSlider.h"
#include "app/transform/SkewTool.h"
#include "stage/display/Container.h"
#include "stage/geom/Matrix.h"
#include "text_fixture.h"

namespace {

struct SkewApp : TextApp {
  SkewApp() : TextApp(true) {
    tool().closePanel();
    if (!m.skewTool) m.putToolOnLane(20);
  }
  SkewTool& skew() { return *m.skewTool; }
  void open() { app.tap(QStringLiteral("lane/20")); }
  // The knob at x: picked up where it stands and let go at x.
  void releaseAt(double x) {
    ASSERT_TRUE(skew().slider);
    const double from = skew().slider->knobClip->x();
    app.press(from, PanelSlider::kTrackY);
    if (x != from) app.move(x, PanelSlider::kTrackY);
    app.release(x, PanelSlider::kTrackY);
  }
  // Knob x for a value in degrees: x = (v + 75) * 3 + 200.
  static double at(double degrees) { return (degrees + 75) * 3 + 200; }
  void label(const char* name) { app.tap(QStringLiteral("panel_le/") + QLatin1String(name)); }
};

double skewX(const stage::Node* n) { return n->matrix().skewXDegrees(); }
double skewY(const stage::Node* n) { return n->matrix().skewYDegrees(); }

TEST(Skew, EveryReleaseAddsItsAngleOnce) {
  SkewApp t;
  stage::Node* text = t.makeText(QStringLiteral("slant"));
  t.open();
  EXPECT_EQ(t.m.openPanel, QStringLiteral("20"));
  ASSERT_TRUE(t.skew().panelOpen());

  t.label("blurX_myText");
  ASSERT_TRUE(t.skew().slider);
  EXPECT_DOUBLE_EQ(t.skew().slider->knobClip->x(), 400);
  EXPECT_GT(t.skew().highlight->x(), 0) << "the highlight stands behind the chosen label";
  // Four taps on the knob without moving it: -8 1/3 degrees each, every one of them.
  for (int i = 1; i <= 4; ++i) {
    t.releaseAt(400);
    EXPECT_NEAR(skewX(text), -25.0 / 3 * i, 1e-9) << "tap " << i;
  }

  // +20 twice, with a release on "skew height" between them: 40 more on skew X.
  const double before = skewX(text);
  t.label("blurX_myText");
  t.releaseAt(SkewApp::at(20));
  t.label("blurY_myText");
  t.releaseAt(SkewApp::at(5));
  t.label("blurX_myText");
  t.releaseAt(SkewApp::at(20));
  EXPECT_NEAR(skewX(text), before + 40, 1e-9);
  EXPECT_NEAR(skewY(text), 5, 1e-9);
}

TEST(Skew, TheSecondReportOfOneReleaseIsAbsorbed) {
  SkewApp t;
  stage::Node* text = t.makeText(QStringLiteral("one"));
  t.open();
  t.label("blurX_myText");
  // The finger slides off the track's end (the knob reports as the finger leaves it), comes
  // back onto the knob and lifts there (it reports again): one release, one slant.
  const double from = t.skew().slider->knobClip->x();
  const double x = SkewApp::at(30);
  t.app.press(from, PanelSlider::kTrackY);
  t.app.move(x, PanelSlider::kTrackY);
  t.app.move(x, PanelSlider::kTrackY + 200);  // the knob keeps to its track
  EXPECT_NEAR(skewX(text), 30, 1e-9);
  t.app.move(x, PanelSlider::kTrackY);
  t.app.release(x, PanelSlider::kTrackY);
  EXPECT_NEAR(skewX(text), 30, 1e-9);
  // The next release at the same spot is a release of its own.
  t.releaseAt(x);
  EXPECT_NEAR(skewX(text), 60, 1e-9);

  // Closed and reopened, on another object: its first release counts in full.
  t.skew().closePanel();
  EXPECT_EQ(t.m.openPanel, QString());
  t.tool().onButtonTap();
  stage::Node* second = t.makeText(QStringLiteral("two"));
  t.tool().closePanel();
  t.open();
  t.label("blurX_myText");
  t.releaseAt(SkewApp::at(10));
  EXPECT_NEAR(skewX(second), 10, 1e-9);
  EXPECT_NEAR(skewX(text), 60, 1e-9);
}

TEST(Skew, ASlantThatFoldsTheObjectOntoALineIsRefused) {
  SkewApp t;
  stage::Node* text = t.makeText(QStringLiteral("fold"));
  t.open();
  t.label("blurX_myText");
  t.releaseAt(SkewApp::at(75));
  t.releaseAt(SkewApp::at(15));  // 90 degrees: the y axis would lie on the x axis
  EXPECT_NEAR(skewX(text), 75, 1e-9);
  EXPECT_TRUE(text->matrix().isInvertible());
}

TEST(Skew, WithoutASelectionThePanelSaysWhyAndTheLabelsDoNothing) {
  SkewApp t;
  t.open();
  ASSERT_TRUE(t.skew().panelOpen());
  EXPECT_EQ(t.status(), QStringLiteral("please create text"));
  EXPECT_EQ(t.statusColor(), 0xFF0000u);
  auto* hint = dynamic_cast<stage::TextField*>(t.app.find(QStringLiteral("panel_le/skew_hint")));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), QStringLiteral("you can use this tool aftre creating text"));
  t.label("blurX_myText");
  EXPECT_FALSE(t.skew().slider);
  // paste with nothing selected only closes the panel
  t.app.tap(QStringLiteral("panel_le/paste_btn"));
  EXPECT_FALSE(t.skew().panelOpen());
  EXPECT_EQ(t.m.openPanel, QString());
}

TEST(Skew, PasteBurnsTheSlantedObjectInAndTheBackKeyCloses) {
  SkewApp t;
  t.makeText(QStringLiteral("burn"));
  t.open();
  t.label("blurY_myText");
  t.releaseAt(SkewApp::at(30));
  const std::size_t entries = t.m.drawingHistory.size();
  t.app.tap(QStringLiteral("panel_le/paste_btn"));
  EXPECT_FALSE(t.skew().panelOpen());
  EXPECT_FALSE(t.skew().slider);
  EXPECT_TRUE(t.m.movables.empty());
  EXPECT_EQ(t.m.drawingHistory.size(), entries + 1);

  t.makeText(QStringLiteral("back"));
  t.open();
  t.label("blurX_myText");
  ASSERT_TRUE(t.skew().slider);
  t.app.backKey();
  EXPECT_FALSE(t.skew().panelOpen());
  EXPECT_FALSE(t.skew().slider);
  EXPECT_EQ(t.m.openPanel, QString());
  EXPECT_EQ(t.m.movables.size(), 1u) << "closing keeps the object";
}

}  // namespace
