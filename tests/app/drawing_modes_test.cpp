// Drawing modes driven through the real input: pen strokes, the stroke list, burn-ins,
// the eraser's per-stroke commit and the finger offset.
#include <gtest/gtest.h>

#include <QColor>
#include <variant>

#include "app/StrokeSurface.h"
#include "app/harness/AppHarness.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.pickPicture(AppHarness::picture(720, 960));
    ASSERT_NE(h.main->parent_sp, nullptr);
    m = h.main;
  }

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
    const QPointF p = m->bitmap->globalToLocal(screen);
    return m->bitmap->raster()->pixel(int(p.x()), int(p.y()));
  }

  static int strokesIn(const std::vector<stage::GraphicsCommand>& drawing) {
    int n = 0;
    for (const auto& c : drawing) n += std::holds_alternative<stage::gfx::LineStyle>(c) ? 1 : 0;
    return n;
  }

  AppHarness h;
  Main* m = nullptr;
};

TEST_F(DrawingTest, ThreeStrokesTwoUndosOneStrokeLeavesTwoEntries) {
  m->switchTool("write");
  ASSERT_NE(m->same_sp, nullptr);
  stroke({100, 100}, {300, 100});
  stroke({100, 200}, {300, 200});
  stroke({100, 300}, {300, 300});
  EXPECT_EQ(m->write_cnt, 3);
  m->displayBitmap(-10);
  m->displayBitmap(-10);
  EXPECT_EQ(m->write_cnt, 1);
  EXPECT_EQ(strokesIn(m->penSurface()->drawing()), 1);
  stroke({100, 400}, {300, 400});
  EXPECT_EQ(m->write_arr.size(), 2u);
  EXPECT_EQ(m->write_cnt, 2);
  m->displayBitmap(10);
  EXPECT_EQ(m->write_cnt, 2);
  // Each entry reproduces the surface exactly.
  m->displayBitmap(-10);
  m->displayBitmap(10);
  EXPECT_EQ(m->penSurface()->drawing().size(), m->write_arr[1].size());
  EXPECT_EQ(strokesIn(m->penSurface()->drawing()), 2);
}

TEST_F(DrawingTest, RedoOnEmptyListKeepsZeroAndTheNextStrokeUndoes) {
  m->switchTool("write");
  m->displayBitmap(10);
  EXPECT_EQ(m->write_cnt, 0);
  m->displayBitmap(-10);
  EXPECT_EQ(m->write_cnt, 0);
  stroke({100, 100}, {300, 100});
  EXPECT_EQ(m->write_cnt, 1);
  m->displayBitmap(-10);
  EXPECT_EQ(m->write_cnt, 0);
  EXPECT_EQ(strokesIn(m->penSurface()->drawing()), 0);
}

TEST_F(DrawingTest, OpeningAndClosingThePenWithoutDrawingRecordsOneEmptyEntry) {
  ASSERT_EQ(m->bd_cnt, 0);
  m->switchTool("write");
  // The chrome is off while the pen draws, and comes back in order.
  EXPECT_EQ(h.find("a_txt"), nullptr);
  EXPECT_EQ(h.stage.quality(), stage::RenderQuality::Low);
  EXPECT_EQ(h.stage.frameRate(), 60);
  m->switchTool("else");
  EXPECT_EQ(m->bd_cnt, 1);
  EXPECT_EQ(m->bd_arr.size(), 2u);
  EXPECT_EQ(m->same_sp, nullptr);
  EXPECT_EQ(m->bitmap->raster()->pixel(360, 480) >> 24, 0u);
  EXPECT_EQ(m->indexOf(m->base_grandparents_sp.get()), 0);
  EXPECT_NE(h.find("a_txt"), nullptr);
  EXPECT_LT(m->indexOf(h.find("a_txt")), m->indexOf(h.find("toggle_btn")));
  EXPECT_EQ(h.stage.quality(), stage::RenderQuality::Best);
  EXPECT_EQ(h.stage.frameRate(), 5);
}

TEST_F(DrawingTest, UndoingEveryStrokeThenClosingAddsNothing) {
  m->switchTool("write");
  stroke({100, 100}, {300, 100});
  m->displayBitmap(-10);
  m->switchTool("else");
  EXPECT_EQ(m->bd_cnt, 1);
  EXPECT_EQ(layerPixelUnder({200, 100}) >> 24, 0u);
}

TEST_F(DrawingTest, FingerOffsetDrawsAboveThePenButTheEraserWorksUnderIt) {
  m->distance = 40;
  m->penColor = 0xFF0000;
  m->penWidth = 10;
  m->switchTool("write");
  stroke({100, 500}, {400, 500});
  m->switchTool("else");
  EXPECT_EQ(layerPixelUnder({250, 460}), 0xFFFF0000u);
  EXPECT_EQ(layerPixelUnder({250, 500}) >> 24, 0u);

  // The eraser over the drawn line at the finger's own height clears it.
  m->erase_bl = true;
  m->eraseWidth = 20;
  m->switchTool("write");
  ASSERT_NE(m->erase_sp, nullptr);
  const int before = m->bd_cnt;
  stroke({100, 460}, {400, 460});
  EXPECT_EQ(m->bd_cnt, before + 1);
  EXPECT_EQ(layerPixelUnder({250, 460}) >> 24, 0u);
  // The eraser surface is back to its backing rectangle after each commit.
  EXPECT_EQ(strokesIn(m->eraseSurface()->drawing()), 0);
  // A picture undo brings back what that stroke erased.
  m->displayBitmap(-1);
  EXPECT_EQ(layerPixelUnder({250, 460}), 0xFFFF0000u);
}

TEST_F(DrawingTest, PenStrokeAtQuarterTurn90LandsUnderTheFingersPath) {
  m->parent_sp->setRotation(90);
  m->rotation_angle = 90;
  m->placePicture(640);
  m->penColor = 0x0000FF;
  m->penWidth = 12;
  m->switchTool("write");
  stroke({200, 300}, {500, 300});
  stroke({600, 350}, {600, 650});
  m->switchTool("else");
  const QImage screen = h.render();
  for (QPoint p : {QPoint(250, 300), QPoint(450, 300), QPoint(600, 400), QPoint(600, 600)}) {
    EXPECT_EQ(QColor(screen.pixel(p)).rgb() & 0xFFFFFF, 0x0000FFu) << p.x() << "," << p.y();
  }
  EXPECT_NE(QColor(screen.pixel(350, 360)).rgb() & 0xFFFFFF, 0x0000FFu);
  // In the drawing layer the line runs as the picture's turn undone: down its left edge.
  EXPECT_EQ(m->bitmap->globalToLocal(QPointF(250, 300)).x(), m->bitmap->globalToLocal(QPointF(450, 300)).x());
}

TEST_F(DrawingTest, StrokeEndsWhenTheFingerIsWithdrawnMidStroke) {
  m->switchTool("write");
  h.press(100, 100);
  h.move(150, 100);
  // A deactivation takes the pointer away: the surface hears it leave.
  h.platform.fakeLifecycle.deactivate();
  h.input.pointerCancel(0, h.clock.nowMs());
  EXPECT_FALSE(m->mouseDown_bl);
  EXPECT_EQ(m->write_cnt, 1);
  const auto size = m->penSurface()->drawing().size();
  h.move(300, 300);
  EXPECT_EQ(m->penSurface()->drawing().size(), size);
  stroke({100, 200}, {300, 200});
  EXPECT_EQ(m->write_cnt, 2);
}

TEST_F(DrawingTest, PictureOutOfViewGivesAnEmptySurfaceThatDoesNoHarm) {
  m->parent_sp->setPosition(5000, 5000);
  m->switchTool("write");
  ASSERT_NE(m->same_sp, nullptr);
  EXPECT_TRUE(m->same_rect.isEmpty());
  stroke({100, 100}, {300, 100});
  EXPECT_EQ(m->write_cnt, 0);
  m->switchTool("else");
  EXPECT_EQ(m->bd_cnt, 1);
}

TEST_F(DrawingTest, StrokeSurfaceRepaintsOnlyTheNewSegment) {
  m->switchTool("write");
  QImage target(720, 1280, QImage::Format_ARGB32_Premultiplied);
  h.stage.render(target, QTransform());
  h.press(100, 100);
  h.move(110, 100);
  h.stage.render(target, QTransform());
  h.move(120, 100);
  const QRegion damage = h.stage.render(target, QTransform());
  EXPECT_FALSE(damage.isEmpty());
  EXPECT_LT(damage.boundingRect().width(), 60);
  EXPECT_LT(damage.boundingRect().height(), 60);
  h.release(120, 100);
}

}  // namespace
