// Colour points dragged onto one ratio: the colour switches there from the first of them to
// the last, on the bar, in the gradient fill of a balloon and in the picture it is burnt into,
// and on the gradient glow's bar, whose transparent end stop no longer hides a point at 255.
#include <gtest/gtest.h>

#include "app/fills/LetterFill.h"
#include "app/fills/GradientFillTool.h"
#include "colorpoint_fixture.h"
#include "gradglow_fixture.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

constexpr int kYellow = 91;  // 0xFFFF00 in the palette

bool reddish(QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; }
bool bluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }

struct SharedRatio {
  GlowApp e;
  ColorPointBar* bar = nullptr;

  void addPoint(double x, int swatchIndex) {
    const QPointF at = bar->barNode->localToGlobal(QPointF(x, 15));
    e.app.tap(at.x(), at.y());
    e.pickOpen(swatchIndex);
  }
  // Drags point i by its swatch right past the bar's end and lets go on the point.
  void toTheRightEnd(int i) {
    const auto grab = colorpoint::onPoint(e.app, bar->point(i));
    ASSERT_TRUE(grab);
    QPointF at = *grab;
    e.app.press(at.x(), at.y());
    colorpoint::slide(e.app, at, at + QPointF(ColorPointBar::kBarWidth - bar->point(i)->x(), 0));
    e.app.release(at.x(), at.y());
    ASSERT_DOUBLE_EQ(bar->point(i)->x(), ColorPointBar::kBarWidth);
  }
  // The screen point of bar x, mid-height.
  QPointF onBar(double x) const { return bar->barNode->localToGlobal(QPointF(x, 15)); }
};

// Screen points at ratio r of the fill's gradient that lie well inside the balloon's drawing.
std::vector<QPointF> insideAtRatio(const stage::Node& group, const stage::Matrix& m, double r) {
  // The drawing's copy on top of the group masks the paint.
  const stage::Node* copy = group.numChildren() > 0 ? group.at(group.numChildren() - 1) : nullptr;
  std::vector<QPointF> out;
  const double gx = -819.2 + 1638.4 * r / 255;
  for (double gy = -819.2; gy <= 819.2; gy += 20) {
    const QPointF p = group.localToGlobal(m.map(QPointF(gx, gy)));
    bool inside = copy != nullptr;
    for (QPointF d : {QPointF(0, 0), QPointF(-5, 0), QPointF(5, 0), QPointF(0, -5), QPointF(0, 5)})
      inside = inside && copy->graphics().hitTest(copy->globalToLocal(p + d));
    if (inside) out.push_back(p);
  }
  return out;
}

}  // namespace

TEST(ColorPointSharedRatio, RedAndBlueAtTheEndGiveYellowIntoRedOnTheBarTheBalloonAndThePicture) {
  SharedRatio s;
  // A round balloon from its tool, its panel closed, then tool 33 on it.
  s.e.m.putToolOnLane(34);
  fixtures::tapTool(s.e.app, 34);
  stage::Node* balloon = s.e.m.selectedObject;
  ASSERT_NE(balloon, nullptr);
  s.e.app.backKey();
  s.e.m.putToolOnLane(33);
  fixtures::tapTool(s.e.app, 33);
  GradientFillTool& t = *s.e.m.gradientFillTool;
  s.bar = &t.bar;
  // Yellow near the left, then red and blue, each dragged to the right end; red passes
  // under blue on its way.
  s.addPoint(20, kYellow);
  s.addPoint(200, swatch::kRed);
  s.addPoint(300, swatch::kBlue);
  s.toTheRightEnd(1);
  s.toTheRightEnd(2);
  EXPECT_EQ(t.gradient_ratios, (std::vector<double>{10, 255, 255, 255, 255}));
  EXPECT_EQ(t.gradient_colors, (std::vector<std::uint32_t>{0xFFFF00, 0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF}));

  const QImage shown = s.e.app.render();
  // The bar runs from yellow into red at its end; blue only begins at 255, past it.
  for (double x : {470.0, 490.0, 500.0}) {
    const QPointF p = s.onBar(x);
    EXPECT_TRUE(reddish(shown.pixel(p.toPoint()))) << "bar x " << x << std::hex << " " << shown.pixel(p.toPoint());
  }
  const QRgb start = shown.pixel(s.onBar(45).toPoint());  // right of the yellow point's needle
  EXPECT_TRUE(qRed(start) > 200 && qGreen(start) > 200 && qBlue(start) < 60) << std::hex << start;

  // The balloon's fill: red just before each repeat of the gradient, never blue.
  stage::Node* group = balloon->byName(LetterFill::kGradientGroupName);
  ASSERT_NE(group, nullptr);
  // The body ends before the gradient does: the highest ratio from 200 up that it reaches,
  // where yellow into red is red at least four fifths and yellow into blue would be blue.
  std::vector<QPointF> nearEnd;
  for (double r = 250; r >= 200 && nearEnd.empty(); r -= 5) nearEnd = insideAtRatio(*group, t.gradientMatrix, r);
  ASSERT_FALSE(nearEnd.empty()) << "the balloon reaches ratio 200";
  for (const QPointF& p : nearEnd) {
    EXPECT_TRUE(reddish(shown.pixel(p.toPoint()))) << std::hex << shown.pixel(p.toPoint());
    EXPECT_FALSE(bluish(shown.pixel(p.toPoint())));
  }

  // "paste" burns it in as shown.
  s.e.app.tap(QStringLiteral("panel_le/paste_btn"));
  ASSERT_EQ(s.e.app.find(QStringLiteral("panel_le")), nullptr);
  const stage::Raster& layer = *s.e.m.drawingLayer->raster();
  for (const QPointF& p : nearEnd) {
    const QPointF l = s.e.m.drawingLayer->globalToLocal(p);
    const QRgb c = layer.pixel(int(l.x()), int(l.y()));
    EXPECT_TRUE(reddish(c)) << std::hex << c;
  }
}

TEST(ColorPointSharedRatio, APointAtTheGlowBarsEndShowsBeforeTheTransparentEndStop) {
  SharedRatio s;
  s.e.text(QStringLiteral("glow"), true);
  s.bar = &s.e.openGradientGlow().bar;
  s.addPoint(300, swatch::kRed);
  s.toTheRightEnd(0);
  // The stops: transparent white at 0, red and the transparent white end stop at 255.
  EXPECT_EQ(s.bar->shownStops().ratios, (std::vector<double>{0, 255, 255}));
  const QImage shown = s.e.app.render();
  // Towards the end the bar turns red over the panel: the end stop only begins at 255.
  const QRgb nearEnd = shown.pixel(s.onBar(495).toPoint());
  EXPECT_TRUE(reddish(nearEnd)) << std::hex << nearEnd;
  const QRgb middle = shown.pixel(s.onBar(255).toPoint());
  EXPECT_GT(qRed(middle), qGreen(middle) + 40) << "half red at the middle " << std::hex << middle;
}
