// Random runs over the 3D tilt tool alone (the app-wide random run seldom opens it): after
// every step the panel, the mark, the layer and the picker agree.
#include <gtest/gtest.h>

#include <random>

#include "app/drawing/DrawingCalls.h"
#include "stage/display/Container.h"
#include "tilt_fixture.h"

namespace {

void checkRules(TiltApp& t, int step) {
  TiltTool& tool = t.tilt();
  if (tool.panelOpen()) {
    ASSERT_EQ(t.m.openPanel, QStringLiteral("30")) << step;
    ASSERT_TRUE(t.m.selectedObject) << step;
    ASSERT_EQ(t.m.selectedObject->numChildren(), 1) << step;
    ASSERT_EQ(t.m.selectedObject->at(0)->name(), QStringLiteral("3D")) << step;
    ASSERT_NE(t.m.selectionFrame->parent(), t.m.selectedObject) << step;
  } else {
    ASSERT_NE(t.m.openPanel, QStringLiteral("30")) << step;
    ASSERT_FALSE(tool.picker()) << step;
    ASSERT_FALSE(tool.slider()) << step;
    ASSERT_FALSE(t.app.find(QStringLiteral("panel_le/vanishing_marker"))) << step;
  }
  if (tool.picker()) {
    ASSERT_TRUE(tool.panelOpen()) << step;
  }
  if (t.m.pictureContainer) {
    ASSERT_LT(t.m.historyPosition, int(t.m.drawingHistory.size())) << step;
  }
}

TEST(TiltRandom, RandomUseKeepsPanelMarkAndLayerInStep) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    TiltApp t;
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto real = [&](double a, double b) { return a + (b - a) * double(rng() % 10000) / 10000.0; };
    for (int step = 0; step < 150; ++step) {
      switch (pick(12)) {
        case 0:  // new texts come from the text tool, which is out of reach while the panel is open
          if (!t.tilt().panelOpen()) t.makeText(QStringLiteral("R") + QString::number(step));
          break;
        case 1: case 2: t.open(); break;
        case 3: {
          static const char* names[] = {"fieldOfView", "axis_X", "axis_Y"};
          if (t.tilt().panelOpen()) t.control(QString::fromLatin1(names[pick(3)]));
          break;
        }
        case 4:
          if (t.tilt().slider()) t.releaseAt(real(150, 700));
          break;
        case 5: t.pressMap(); break;
        case 6: t.app.tap(real(0, 720), real(0, 1280)); break;
        case 7: drawingcalls::tiltRotate(t.m, real(-90, 90)); break;
        case 8:
          if (pick(3) == 0) t.app.backKey();
          break;
        case 9:
          if (t.tilt().panelOpen()) t.control(pick(2) ? QStringLiteral("paste_btn") : QStringLiteral("remove_btn"));
          break;
        case 10: {
          const QPointF from(real(100, 620), real(300, 800));
          t.app.press(from.x(), from.y());
          t.app.move(from.x() + real(-80, 80), from.y() + real(-80, 80));
          t.app.release(from.x() + real(-80, 80), from.y() + real(-80, 80));
          break;
        }
        case 11:
          if (pick(4) == 0) (void)t.app.render();
          break;
      }
      ASSERT_NO_FATAL_FAILURE(checkRules(t, step)) << "seed " << seed;
      // The back key with nothing open goes to the start screen: pick a picture again.
      if (!t.m.pictureContainer) t.app.pickPicture(AppHarness::picture(720, 960));
      if (!t.m.tiltTool) t.m.putToolOnLane(30);
      if (!t.m.textTool) t.m.putToolOnLane(16);
    }
  }
}

}  // namespace
