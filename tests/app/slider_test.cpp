// The slider under a finger: when it reports, what it reports, and where the knob may go.
#include <gtest/gtest.h>

#include <vector>

#include "app/editor/Editor.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/SliderReceiver.h"
#include "app/harness/AppHarness.h"

namespace {

// Keeps the reports in arrival order, so a test can check how many came as well as what they said.
struct Recorder : SliderReceiver {
  void onSliderReleased(const QString& name, double value) override { reports.push_back({name, value}); }
  std::vector<std::pair<QString, double>> reports;
};

class SliderTest : public ::testing::Test {
 protected:
  // Puts the knob at stage x on a track that runs from 200 to 650, 450 px long. The slider holds a
  // plain pointer to rec, which outlives it because the test's local slider goes before the
  // fixture's members.
  std::unique_ptr<PanelSlider> make(unsigned kind, double x) {
    auto s = std::make_unique<PanelSlider>(h.editor, kind, 0xFF0000, &rec);
    s->add(x);
    return s;
  }
  static constexpr double y = PanelSlider::kTrackY;
  AppHarness h;
  Recorder rec;
};

TEST_F(SliderTest, AReleaseWithoutADragReportsThePlacedValue) {
  auto s = make(5, 425);
  ASSERT_TRUE(s->knobClip && s->trackClip && s->fillBar);
  // (425 - 200) / 450 = 0.5: the bar's scale is the knob's share of the track.
  EXPECT_DOUBLE_EQ(s->fillBar->scaleX(), 0.5);
  h.press(425, y);
  // The stage runs at 24 frames a second while the knob is held and drops back to 5 on release.
  EXPECT_EQ(h.stage.frameRate(), 24);
  EXPECT_TRUE(rec.reports.empty());  // nothing while the knob is held
  h.release(425, y);
  ASSERT_EQ(rec.reports.size(), 1u);
  EXPECT_EQ(rec.reports[0].first, "font_alpha");
  EXPECT_DOUBLE_EQ(rec.reports[0].second, 0.5);
  EXPECT_EQ(h.stage.frameRate(), 5);
}

TEST_F(SliderTest, ADraggedKnobStaysOnTheTrackAndReportsOnceWhereItStopped) {
  auto s = make(12, 425);
  h.press(425, y);
  h.move(600, y);
  EXPECT_DOUBLE_EQ(s->knobClip->x(), 600);
  EXPECT_DOUBLE_EQ(s->fillBar->scaleX(), 400.0 / 450);
  EXPECT_TRUE(rec.reports.empty());
  h.move(900, y);  // past the end: the knob stops at 650 and the finger leaves it
  EXPECT_DOUBLE_EQ(s->knobClip->x(), 650);
  EXPECT_DOUBLE_EQ(s->knobClip->y(), y);
  h.release(900, y);
  // The finger leaving the stopped knob and the later release must not both count.
  ASSERT_EQ(rec.reports.size(), 1u);
  EXPECT_EQ(rec.reports[0].first, "angle");
  EXPECT_EQ(rec.reports[0].second, 360);
}

TEST_F(SliderTest, SlidingUpOffADraggedKnobEndsTheDrag) {
  auto s = make(103, 425);
  h.press(425, y);
  h.move(500, y);
  h.move(500, y - 150);
  ASSERT_EQ(rec.reports.size(), 1u);
  // The knob is 300 px along the track, so 150 degrees * 300 / 450 - 75 = 25. The report is
  // already there before the finger lifts.
  EXPECT_DOUBLE_EQ(rec.reports[0].second, 300.0 * 150 / 450 - 75);
  h.move(300, y - 150);
  h.release(300, y - 150);
  EXPECT_DOUBLE_EQ(s->knobClip->x(), 500);  // no longer follows
  EXPECT_EQ(rec.reports.size(), 1u);
}

TEST_F(SliderTest, AFingerPassingOverTheKnobMakesItReportOnce) {
  auto s = make(8, 290);
  // The press lands off the knob, so no drag begins: the knob stays at 290 and reports when the
  // finger moves off it.
  h.press(100, y);
  h.move(290, y);
  h.move(290, y - 200);
  h.release(290, y - 200);
  ASSERT_EQ(rec.reports.size(), 1u);
  EXPECT_EQ(rec.reports[0].first, "line_thickness");
  EXPECT_DOUBLE_EQ(rec.reports[0].second, 2);
  EXPECT_DOUBLE_EQ(s->knobClip->x(), 290);
}

TEST_F(SliderTest, AKnobPlacedOffTheTrackReportsItsPlaceUntilDragged) {
  auto s = make(18, 170);
  h.press(170, y);
  h.release(170, y);
  ASSERT_EQ(rec.reports.size(), 1u);
  // 30 px left of the track gives -30 * 50 / 450, about -3.333; a press and release without a move
  // does not clamp it.
  EXPECT_NEAR(rec.reports[0].second, -3.333, 1e-3);
  h.press(170, y);
  h.move(160, y);  // the first move puts it on the track
  EXPECT_DOUBLE_EQ(s->knobClip->x(), 200);
}

TEST_F(SliderTest, TheRootKindsWriteThePenAndEraserSettings) {
  struct Case {
    unsigned kind;
    double Editor::*field;
  };
  for (Case c : {Case{1, &Editor::penWidth}, Case{2, &Editor::penAlpha}, Case{3, &Editor::eraseWidth}}) {
    SCOPED_TRACE(c.kind);
    auto s = make(c.kind, 650);
    h.press(650, y);
    h.release(650, y);
    // At x 650 each kind gives its maximum: 1 for the alpha of kind 2, 30 for the two widths.
    EXPECT_DOUBLE_EQ(h.editor->*c.field, c.kind == 2 ? 1 : 30);
    s->remove();
  }
  EXPECT_TRUE(rec.reports.empty());  // the receiver hears nothing of these kinds
}

TEST_F(SliderTest, RemoveTakesKnobAndTrackOffAndIsHarmlessTwice) {
  auto s = make(5, 300);
  const int before = h.editor->numChildren();
  s->remove();
  // The two children gone are the knob and the track.
  EXPECT_EQ(h.editor->numChildren(), before - 2);
  EXPECT_EQ(s->knobClip, nullptr);
  s->remove();
  EXPECT_EQ(h.editor->numChildren(), before - 2);
  // Pressing where the knob stood must reach nothing that still reports.
  h.press(300, y);
  h.release(300, y);
  EXPECT_TRUE(rec.reports.empty());
}

TEST_F(SliderTest, AReceiverMayRemoveTheSliderWhileItReports) {
  struct Closer : SliderReceiver {
    PanelSlider* slider = nullptr;
    int calls = 0;
    void onSliderReleased(const QString&, double) override {
      ++calls;
      // Runs inside the slider's own report, so knobClip is already null when control returns to
      // the slider.
      slider->remove();
    }
  } closer;
  PanelSlider s(h.editor, 5, 0, &closer);
  // Each needs the other's address, so the pointer is filled in after construction and before the
  // release that uses it.
  closer.slider = &s;
  s.add(400);
  h.press(400, y);
  h.release(400, y);
  EXPECT_EQ(closer.calls, 1);
  EXPECT_EQ(s.knobClip, nullptr);
}

}  // namespace
