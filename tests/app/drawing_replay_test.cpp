// Stroke replay: the geometry of the drawing pen's drawing and the blur brush's apply.
#include <gtest/gtest.h>

#include <variant>

#include "app/drawing/StrokeReplay.h"
#include "app/drawing/StrokeSurface.h"
#include "app/harness/AppHarness.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// Checks what is made from recorded strokes: a separate drawing object moved to its own origin,
// and a blurred strip burnt into the drawing layer. Two tests draw through the editor and must
// call start() first, since it picks the picture and sets m. The third hands StrokeReplay a
// command list directly: strokes() splits it, corner() finds the least x and y, and draw() repeats
// the strokes shifted by that corner.
class ReplayTest : public ::testing::Test {
 protected:
  void start(const QImage& picture) {
    h.pickPicture(picture);
    ASSERT_NE(h.editor->pictureContainer, nullptr);
    m = h.editor;
  }
  void stroke(QPointF from, QPointF to) {
    h.press(from.x(), from.y());
    h.move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    h.release(to.x(), to.y());
  }
  AppHarness h;
  Editor* m = nullptr;
};

TEST_F(ReplayTest, Pen2DrawingIsCentredWithItsCornerAtTheOrigin) {
  start(AppHarness::picture(720, 960));
  m->penWidth = 20;
  m->switchDrawingMode("write2");
  stroke({100, 200}, {300, 200});
  m->penAlpha = 0.5;
  stroke({150, 260.7}, {151, 261});
  m->showHistoryStep(-10);  // the undone stroke is not part of the drawing
  m->openPanel = "39";
  m->buildDrawingPenObject();
  stage::Node* holder = nullptr;
  // The holder is found by its name, which begins with the openPanel value set above.
  for (const auto& c : m->children())
    if (c->name().startsWith(QStringLiteral("39"))) holder = c.get();
  ASSERT_NE(holder, nullptr);
  // Half the drawing's size is taken from the centre (360, 475): 360 - 220 / 2 = 250 and 475 - 20
  // / 2 = 465.
  EXPECT_DOUBLE_EQ(holder->x(), 250);
  EXPECT_DOUBLE_EQ(holder->y(), 465);
  const stage::Node* drawing = holder->at(0);
  ASSERT_NE(drawing, nullptr);
  const QRectF b = drawing->graphics().bounds();
  // The line is 200 long and the pen's width of 20 adds 10 at each end; the height is the pen's
  // width alone.
  EXPECT_DOUBLE_EQ(b.width(), 220);
  EXPECT_DOUBLE_EQ(b.height(), 20);
  const auto& cmds = drawing->graphics().commands();
  ASSERT_GE(cmds.size(), 3u);
  EXPECT_EQ(std::get<stage::gfx::MoveTo>(cmds[1]).p, QPointF(0, 0));
  EXPECT_EQ(std::get<stage::gfx::LineTo>(cmds.back()).p, QPointF(200, 0));
  // This is the far corner of the 720 x 950 area, not the drawing's own corner (100, 200), so no
  // minimum is left over from the build.
  EXPECT_EQ(m->strokeMin, QPointF(720, 950));
}

TEST(StrokeReplayTest, WholeNumbersNegativeCornerAndWidthZero) {
  std::vector<stage::GraphicsCommand> d;
  // The backing rectangle comes before any LineStyle, so strokes() must not count it as a stroke.
  d.emplace_back(stage::gfx::SolidFill{0, 0});
  d.emplace_back(stage::gfx::Rect{QRectF(0, 0, 720, 950)});
  d.emplace_back(stage::gfx::EndFill{});
  d.emplace_back(stage::gfx::LineStyle{8, 0xFF0000, 0.5});
  d.emplace_back(stage::gfx::MoveTo{{10.9, -30.6}});
  d.emplace_back(stage::gfx::LineTo{{720, 950}});
  d.emplace_back(stage::gfx::LineStyle{0, 0x00FF00, 1});
  d.emplace_back(stage::gfx::MoveTo{{0, 0}});
  d.emplace_back(stage::gfx::LineTo{{5, 5}});
  const auto strokes = StrokeReplay::strokes(d);
  ASSERT_EQ(strokes.size(), 2u);
  // The corner mixes both strokes: x 0 comes from the second and y from the first, where -30.6
  // becomes -30; rounding down would give -31.
  const QPointF corner = StrokeReplay::corner(strokes);
  EXPECT_EQ(corner, QPointF(0, -30));  // cut toward zero
  stage::Graphics g;
  StrokeReplay::draw(strokes, corner, g);
  const auto& c = g.commands();
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(std::get<stage::gfx::LineStyle>(c[0]).alpha, 0.5);
  EXPECT_EQ(std::get<stage::gfx::MoveTo>(c[1]).p, QPointF(10, 0));
  // Subtracting the corner's y of -30 moves the point down: 950 + 30 = 980.
  EXPECT_EQ(std::get<stage::gfx::LineTo>(c[2]).p, QPointF(720, 980));
  EXPECT_EQ(std::get<stage::gfx::LineStyle>(c[3]).width, 8);  // width 0 takes the one before
}

TEST_F(ReplayTest, BlurApplyNearThePhotosEdgeSamplesThePhotoOnly) {
  QImage red(720, 960, QImage::Format_ARGB32_Premultiplied);
  // Blurring an even red gives red again, so any green or blue in the result must have come from
  // outside the photo.
  red.fill(qRgb(255, 0, 0));
  start(red);
  m->openPanel = "51";
  m->penWidth = 30;
  m->switchDrawingMode("write2");
  // Along the photo's left edge; the picture lies at y -5, so its top is off the area.
  stroke({2, 100}, {2, 400});
  const int before = m->historyPosition;
  m->applyBlurBrush();
  EXPECT_EQ(m->historyPosition, before + 1);
  ASSERT_NE(m->penSheet, nullptr);  // a fresh surface, with an empty list
  EXPECT_TRUE(m->strokeList.empty());
  const stage::Raster& layer = *m->drawingLayer->raster();
  const QPointF under = m->drawingLayer->globalToLocal(QPointF(4, 250));
  const std::uint32_t px = layer.pixel(int(under.x()), int(under.y()));
  // Asserted first because a fully transparent pixel would pass the low green and blue checks
  // without any blur.
  ASSERT_GT(px >> 24, 0u);
  EXPECT_GT((px >> 16) & 0xFF, 200u);
  EXPECT_LT((px >> 8) & 0xFF, 40u);  // no white mixed in
  EXPECT_LT(px & 0xFF, 40u);
  const QPointF away = m->drawingLayer->globalToLocal(QPointF(400, 250));
  EXPECT_EQ(layer.pixel(int(away.x()), int(away.y())) >> 24, 0u);
  // Again without new strokes: nothing more is burnt in.
  m->applyBlurBrush();
  // The first apply emptied the stroke list, so the second has nothing to burn in and adds no
  // history entry.
  EXPECT_EQ(m->historyPosition, before + 1);
}

}  // namespace
