// Burning a tilted text in: scale and turn kept, skew dropped, the history entry over strokes
// and after undos, a text seen edge-on, and a filled text in the 3D layer.
#include <gtest/gtest.h>

#include "app/drawing/DrawingCalls.h"
#include "fills_fixture.h"
#include "stage/display/Picture.h"
#include "stage/filters/GlowFilter.h"
#include "stage/geom/Matrix.h"
#include "tilt_fixture.h"

namespace {

// The share of `points` (screen) that the drawing layer holds opaquely.
double burntShare(const Editor& m, const std::vector<QPoint>& points) {
  if (points.empty()) return 0;
  std::size_t burnt = 0;
  for (const QPoint& p : points) {
    if ((fixtures::drawingPixelAt(m, QPointF(p) + QPointF(0.5, 0.5)) >> 24) > 0x80) ++burnt;
  }
  return double(burnt) / double(points.size());
}

// The letters as the screen shows them now, as points.
std::vector<QPoint> shownLetters(TiltApp& t, stage::Node* text) {
  const QRect area = text->getBounds(&t.m).toAlignedRect().adjusted(-300, -300, 300, 300);
  const QImage with = t.app.render();
  text->setVisible(false);
  const QImage without = t.app.render();
  text->setVisible(true);
  return letterPixels(with, without, area);
}

TEST(TiltCommit, ScaleAndTurnAreBurntInAsShown) {
  struct Case {
    double scale, rotation, gesture;
  };
  for (const Case c : {Case{1.5, 0, 0}, Case{1, 30, 10}, Case{0.7, -20, -25}}) {
    TiltApp t;
    stage::Node* text = t.makeText(QStringLiteral("Scale"));
    text->setScaleX(c.scale);
    text->setScaleY(c.scale);
    text->setRotation(c.rotation);
    t.open();
    drawingcalls::tiltRotate(t.m, c.gesture);
    t.control(QStringLiteral("axis_X"));
    t.releaseAt(TiltApp::tiltAt(25));
    const std::vector<QPoint> letters = shownLetters(t, text);
    ASSERT_GT(letters.size(), 50u) << c.scale;
    t.control(QStringLiteral("paste_btn"));
    EXPECT_GT(burntShare(t.m, letters), 0.9) << c.scale << " " << c.rotation;
  }
}

TEST(TiltCommit, ASkewedTextOpensWithTheBlueNoteAndIsBurntInWithoutItsSkew) {
  TiltApp t;
  stage::Node* text = t.makeText(QStringLiteral("Skew"));
  const std::vector<QPoint> unskewed = shownLetters(t, text);
  stage::Matrix m = text->matrix();
  m.setSkewXDegrees(25);
  text->setMatrix(m);
  const std::vector<QPoint> skewed = shownLetters(t, text);
  t.open();
  EXPECT_EQ(t.status(), QStringLiteral("text of skew change angle and size"));
  EXPECT_EQ(t.statusColor(), 0x0000FFu);
  EXPECT_NEAR(text->matrix().skewXDegrees(), 25, 1e-6) << "the skew stays on the object while the panel is open";
  t.control(QStringLiteral("paste_btn"));
  EXPECT_GT(burntShare(t.m, unskewed), 0.9);
  EXPECT_LT(burntShare(t.m, skewed), 0.8);
}

TEST(TiltCommit, OverAHalfClearStrokeTheHistoryEntryHoldsOnlyTheText) {
  TiltApp t;
  // A half-transparent band across the picture, as a pen stroke leaves it.
  stage::Shape band;
  band.graphics().beginFill(0x0000FF, 0.5);
  band.graphics().drawRect(0, 400, 720, 300);
  band.graphics().endFill();
  t.m.writeAndSave(band, {});
  const QImage beforeText = t.m.drawingLayer->raster()->image().copy();
  const int entries = int(t.m.drawingHistory.size());

  stage::Node* text = t.makeText(QStringLiteral("over"));
  t.open();
  t.control(QStringLiteral("axis_Y"));
  t.releaseAt(TiltApp::tiltAt(30));
  const QRectF shown = text->getBounds(&t.m);
  t.control(QStringLiteral("paste_btn"));
  EXPECT_EQ(int(t.m.drawingHistory.size()), entries + 1);
  // Beside the text the band is as it was.
  const QPointF beside = t.m.drawingLayer->globalToLocal(QPointF(20, shown.center().y()));
  const std::uint32_t band0 = t.m.drawingLayer->raster()->pixel(int(beside.x()), int(beside.y()));
  EXPECT_NEAR(double(band0 >> 24), 128, 2);
  EXPECT_EQ(band0 & 0xFFFFFFu, 0x0000FFu);
  // One undo takes exactly the text away.
  t.m.showHistoryStep(-1);
  EXPECT_EQ(t.m.drawingLayer->raster()->image(), beforeText);
}

TEST(TiltCommit, CommittingAfterTwoUndosDropsTheRedoEntries) {
  TiltApp t;
  stage::Shape dot;
  dot.graphics().beginFill(0xFF0000);
  dot.graphics().drawRect(10, 10, 20, 20);
  dot.graphics().endFill();
  for (int i = 0; i < 3; ++i) t.m.writeAndSave(dot, {});
  const int entries = int(t.m.drawingHistory.size());
  t.m.showHistoryStep(-1);
  t.m.showHistoryStep(-1);
  t.makeText(QStringLiteral("redo"));
  t.open();
  t.control(QStringLiteral("paste_btn"));
  EXPECT_EQ(int(t.m.drawingHistory.size()), entries - 1);
  EXPECT_EQ(t.m.historyPosition, entries - 2);
  t.m.showHistoryStep(1);  // nothing left to redo
  EXPECT_EQ(t.m.historyPosition, entries - 2);
}

TEST(TiltCommit, AQuarterTiltIsBurntInAsShownAndEdgeOnItBurnsNothing) {
  // Seen from the text's middle, a quarter tilt about the vertical axis still shows the
  // letters, narrow and mirrored.
  {
    TiltApp t;
    stage::Node* text = t.makeText(QStringLiteral("edge"));
    t.open();
    t.control(QStringLiteral("axis_Y"));
    t.releaseAt(TiltApp::tiltAt(90));
    ASSERT_DOUBLE_EQ(t.layer(text)->rotationY(), 90);
    const std::vector<QPoint> letters = shownLetters(t, text);
    ASSERT_GT(letters.size(), 20u);
    t.control(QStringLiteral("paste_btn"));
    EXPECT_GT(burntShare(t.m, letters), 0.9);
  }
  // With the vanishing point on the text's left edge the same tilt is seen edge-on: nothing
  // shows and nothing is burnt in, and nothing breaks.
  {
    TiltApp t;
    stage::Node* text = t.makeText(QStringLiteral("edge"));
    t.open();
    t.pressMap();
    t.app.tap(350, 450);  // column 0, row 1: the middle of the left edge
    ASSERT_EQ(t.tilt().vanishingCell, 2);
    t.control(QStringLiteral("axis_Y"));
    t.releaseAt(TiltApp::tiltAt(90));
    EXPECT_LT(shownLetters(t, text).size(), 5u);
    const QImage before = t.m.drawingLayer->raster()->image().copy();
    const std::size_t history = t.m.drawingHistory.size();
    t.control(QStringLiteral("paste_btn"));
    EXPECT_FALSE(t.tilt().panelOpen());
    EXPECT_EQ(t.m.drawingHistory.size(), history + 1);
    const QImage after = t.m.drawingLayer->raster()->image();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) changed += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_LT(changed, 200);
  }
}

TEST(TiltCommit, AFilledTextKeepsItsPatternAndItsLettersTakeTheirEffects) {
  FillApp f;
  stage::Node* text = f.makeText(QStringLiteral("MOW"));
  f.tapPatternFill();
  f.tapTile(1);
  ASSERT_NE(FillApp::group(text), nullptr);
  f.patternFill().closePanel();
  const QString serial = text->name().section(QLatin1Char(','), 1, 1);
  stage::GlowFilter glow;
  glow.color = 0x00FF00;
  f.m.letterFilters[serial].add(glow);
  f.m.objectFilters[serial].add(glow);
  f.m.objectFilters[serial].add(glow);
  f.m.putToolOnLane(30);
  ASSERT_TRUE(f.m.tiltTool);
  f.app.tap(QStringLiteral("lane/30"));
  ASSERT_TRUE(f.m.tiltTool->panelOpen());

  ASSERT_EQ(text->numChildren(), 1);
  stage::Node* layer = text->at(0);
  ASSERT_EQ(layer->name(), QStringLiteral("3D"));
  ASSERT_EQ(layer->numChildren(), 1);
  stage::Node* group = layer->at(0);
  EXPECT_EQ(group->name(), LetterFill::kFillGroupName);
  EXPECT_EQ(text->byName(LetterFill::kPlainCopyName), nullptr) << "the plain copy is gone";
  EXPECT_TRUE(FillApp::paintOf(group));
  stage::Node* letters = group->at(0);
  EXPECT_EQ(letters->blendMode(), stage::BlendMode::Alpha);
  EXPECT_EQ(letters->filters().size(), 1u);
  EXPECT_EQ(group->filters().size(), 2u);
  EXPECT_TRUE(text->filters().empty());
}

}  // namespace
