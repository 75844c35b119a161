// Drawing modes driven through the real input: pen strokes, the stroke list, burn-ins,
// the eraser's per-stroke commit and the finger offset.
#include <gtest/gtest.h>

#include <QColor>
#include <variant>

#include "app/drawing/StrokeSurface.h"
#include "app/harness/AppHarness.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// Drives the pen and the eraser with simulated presses and checks the two histories they feed.
// While a pen surface is up, finished strokes go into strokeList, with strokePosition as the place
// in it. Leaving with switchDrawingMode("else") writes the surface to the drawing layer as one
// entry at historyPosition, while the eraser adds such an entry after a stroke without leaving its
// mode. The tests set pen values and the picture's turn first, then switch the mode, then draw,
// and read back pixels or command lists.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.pickPicture(AppHarness::picture(720, 960));
    ASSERT_NE(h.editor->pictureContainer, nullptr);
    m = h.editor;
  }

  // The moves are evenly spaced and the last one lands on the end point, so the release adds no
  // distance. From x 100 to 300 in 8 steps the moves fall at 125, 150 and so on up to 300.
  void stroke(QPointF from, QPointF to, int steps = 8) {
    h.press(from.x(), from.y());
    for (int i = 1; i <= steps; ++i) {
      const double t = double(i) / steps;
      h.move(from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t);
    }
    h.release(to.x(), to.y());
  }

  // The drawing layer's pixel under a point of the screen.
  std::uint32_t layerPixelUnder(QPointF screen) {
    // Mapping through the layer undoes the picture's placement, so a test can ask about the same
    // screen point it drew at.
    const QPointF p = m->drawingLayer->globalToLocal(screen);
    return m->drawingLayer->raster()->pixel(int(p.x()), int(p.y()));
  }

  // Counts LineStyle commands, one per stroke. The backing rectangle has none, so a surface
  // without strokes gives 0.
  static int strokesIn(const std::vector<stage::GraphicsCommand>& drawing) {
    int n = 0;
    for (const auto& c : drawing) n += std::holds_alternative<stage::gfx::LineStyle>(c) ? 1 : 0;
    return n;
  }

  AppHarness h;
  Editor* m = nullptr;
};

TEST_F(DrawingTest, ThreeStrokesTwoUndosOneStrokeLeavesTwoEntries) {
  m->switchDrawingMode("write");
  ASSERT_NE(m->penSheet, nullptr);
  stroke({100, 100}, {300, 100});
  stroke({100, 200}, {300, 200});
  stroke({100, 300}, {300, 300});
  EXPECT_EQ(m->strokePosition, 3);
  // With the pen open, a step of -10 or 10 moves through the stroke list by one entry, not ten:
  // two calls go from 3 to 1.
  m->showHistoryStep(-10);
  m->showHistoryStep(-10);
  EXPECT_EQ(m->strokePosition, 1);
  EXPECT_EQ(strokesIn(m->penSurface()->drawing()), 1);
  stroke({100, 400}, {300, 400});
  // Drawing at position 1 of 3 drops the two undone entries before adding the new one, so the redo
  // below finds nothing and stays at 2.
  EXPECT_EQ(m->strokeList.size(), 2u);
  EXPECT_EQ(m->strokePosition, 2);
  m->showHistoryStep(10);
  EXPECT_EQ(m->strokePosition, 2);
  // Each entry reproduces the surface exactly.
  m->showHistoryStep(-10);
  m->showHistoryStep(10);
  // Entries are cumulative: the second holds the commands of both strokes, not just its own.
  EXPECT_EQ(m->penSurface()->drawing().size(), m->strokeList[1].size());
  EXPECT_EQ(strokesIn(m->penSurface()->drawing()), 2);
}

TEST_F(DrawingTest, RedoOnEmptyListKeepsZeroAndTheNextStrokeUndoes) {
  m->switchDrawingMode("write");
  m->showHistoryStep(10);
  // The position must not run past the empty list in either direction, or the next stroke would
  // not land at 1 and one undo would not clear it.
  EXPECT_EQ(m->strokePosition, 0);
  m->showHistoryStep(-10);
  EXPECT_EQ(m->strokePosition, 0);
  stroke({100, 100}, {300, 100});
  EXPECT_EQ(m->strokePosition, 1);
  m->showHistoryStep(-10);
  EXPECT_EQ(m->strokePosition, 0);
  EXPECT_EQ(strokesIn(m->penSurface()->drawing()), 0);
}

TEST_F(DrawingTest, OpeningAndClosingThePenWithoutDrawingRecordsOneEmptyEntry) {
  ASSERT_EQ(m->historyPosition, 0);
  m->switchDrawingMode("write");
  // The chrome is off while the pen draws, and comes back in order.
  EXPECT_EQ(h.find("a_txt"), nullptr);
  EXPECT_EQ(h.stage.quality(), stage::RenderQuality::Low);
  EXPECT_EQ(h.stage.frameRate(), 60);
  m->switchDrawingMode("else");
  // Closing records an entry even though nothing was drawn, so the history holds the starting
  // state and one transparent layer.
  EXPECT_EQ(m->historyPosition, 1);
  EXPECT_EQ(m->drawingHistory.size(), 2u);
  EXPECT_EQ(m->penSheet, nullptr);
  EXPECT_EQ(m->drawingLayer->raster()->pixel(360, 480) >> 24, 0u);
  EXPECT_EQ(m->indexOf(m->checkerboard.get()), 0);
  EXPECT_NE(h.find("a_txt"), nullptr);
  EXPECT_LT(m->indexOf(h.find("a_txt")), m->indexOf(h.find("toggle_btn")));
  EXPECT_EQ(h.stage.quality(), stage::RenderQuality::Best);
  EXPECT_EQ(h.stage.frameRate(), 5);
}

TEST_F(DrawingTest, UndoingEveryStrokeThenClosingAddsNothing) {
  m->switchDrawingMode("write");
  stroke({100, 100}, {300, 100});
  m->showHistoryStep(-10);
  m->switchDrawingMode("else");
  // The undone stroke leaves no pixels, but closing still counts as one history entry.
  EXPECT_EQ(m->historyPosition, 1);
  EXPECT_EQ(layerPixelUnder({200, 100}) >> 24, 0u);
}

TEST_F(DrawingTest, FingerOffsetDrawsAboveThePenButTheEraserWorksUnderIt) {
  m->penOffset = 40;
  m->penColor = 0xFF0000;
  m->penWidth = 10;
  m->switchDrawingMode("write");
  // The finger runs at y 500 and the offset lifts the line to 460. At width 10 it covers about 455
  // to 465, so the layer under the finger stays clear.
  stroke({100, 500}, {400, 500});
  m->switchDrawingMode("else");
  EXPECT_EQ(layerPixelUnder({250, 460}), 0xFFFF0000u);
  EXPECT_EQ(layerPixelUnder({250, 500}) >> 24, 0u);

  // The eraser over the drawn line at the finger's own height clears it.
  m->eraserOn = true;
  m->eraseWidth = 20;
  m->switchDrawingMode("write");
  ASSERT_NE(m->eraserSheet, nullptr);
  const int before = m->historyPosition;
  // penOffset is still 40 here. If the eraser followed it, the band would lie around y 420 and the
  // red line would survive; at 460 with width 20 it covers the whole line.
  stroke({100, 460}, {400, 460});
  EXPECT_EQ(m->historyPosition, before + 1);
  EXPECT_EQ(layerPixelUnder({250, 460}) >> 24, 0u);
  // The eraser surface is back to its backing rectangle after each commit.
  EXPECT_EQ(strokesIn(m->eraserSurface()->drawing()), 0);
  // A picture undo brings back what that stroke erased.
  m->showHistoryStep(-1);
  EXPECT_EQ(layerPixelUnder({250, 460}), 0xFFFF0000u);
}

TEST_F(DrawingTest, PenStrokeAtQuarterTurn90LandsUnderTheFingersPath) {
  m->pictureContainer->setRotation(90);
  m->pictureRotation = 90;
  m->placePicture(640);
  m->penColor = 0x0000FF;
  m->penWidth = 12;
  m->switchDrawingMode("write");
  stroke({200, 300}, {500, 300});
  stroke({600, 350}, {600, 650});
  m->switchDrawingMode("else");
  const QImage screen = h.render();
  for (QPoint p : {QPoint(250, 300), QPoint(450, 300), QPoint(600, 400), QPoint(600, 600)}) {
    EXPECT_EQ(QColor(screen.pixel(p)).rgb() & 0xFFFFFF, 0x0000FFu) << p.x() << "," << p.y();
  }
  // This point is 60 px below the horizontal stroke and 250 px left of the vertical one, far
  // beyond the 6 px that a width of 12 reaches to each side.
  EXPECT_NE(QColor(screen.pixel(350, 360)).rgb() & 0xFFFFFF, 0x0000FFu);
  // In the drawing layer the line runs as the picture's turn undone: down its left edge.
  EXPECT_EQ(m->drawingLayer->globalToLocal(QPointF(250, 300)).x(), m->drawingLayer->globalToLocal(QPointF(450, 300)).x());
}

TEST_F(DrawingTest, StrokeEndsWhenTheFingerIsWithdrawnMidStroke) {
  m->switchDrawingMode("write");
  h.press(100, 100);
  h.move(150, 100);
  // A deactivation takes the pointer away: the surface hears it leave.
  h.platform.fakeLifecycle.deactivate();
  // The cancel ends the stroke as a release would: what was drawn so far becomes entry 1, and the
  // later move, with no press before it, adds no commands.
  h.input.pointerCancel(0, h.clock.nowMs());
  EXPECT_FALSE(m->fingerDown);
  EXPECT_EQ(m->strokePosition, 1);
  const auto size = m->penSurface()->drawing().size();
  h.move(300, 300);
  EXPECT_EQ(m->penSurface()->drawing().size(), size);
  stroke({100, 200}, {300, 200});
  EXPECT_EQ(m->strokePosition, 2);
}

TEST_F(DrawingTest, PictureOutOfViewGivesAnEmptySurfaceThatDoesNoHarm) {
  m->pictureContainer->setPosition(5000, 5000);
  m->switchDrawingMode("write");
  ASSERT_NE(m->penSheet, nullptr);
  // The sheet exists but covers no area, so strokes on it record nothing, while closing still adds
  // its one history entry.
  EXPECT_TRUE(m->sheetRect.isEmpty());
  stroke({100, 100}, {300, 100});
  EXPECT_EQ(m->strokePosition, 0);
  m->switchDrawingMode("else");
  EXPECT_EQ(m->historyPosition, 1);
}

TEST_F(DrawingTest, StrokeSurfaceRepaintsOnlyTheNewSegment) {
  m->switchDrawingMode("write");
  QImage target(720, 1280, QImage::Format_ARGB32_Premultiplied);
  h.stage.render(target, QTransform());
  h.press(100, 100);
  h.move(110, 100);
  // Takes up the damage of the first segment, so the next render reports only the piece from x 110
  // to 120.
  h.stage.render(target, QTransform());
  h.move(120, 100);
  const QRegion damage = h.stage.render(target, QTransform());
  EXPECT_FALSE(damage.isEmpty());
  // The new piece is 10 px long; 60 leaves room for the line's width yet fails if the whole
  // surface is repainted.
  EXPECT_LT(damage.boundingRect().width(), 60);
  EXPECT_LT(damage.boundingRect().height(), 60);
  h.release(120, 100);
}

}  // namespace
