// The balloon's tail: the tip and control handles dragged and let go (straight and curved
// tails, the anchor chosen afresh, the control handle put home), the anchors at the ends of
// the outline, and the balloon dragged, flipped and deleted like any movable object.
#include <gtest/gtest.h>

#include <algorithm>

#include "balloons_fixture.h"
#include "movable_fixtures.h"

namespace {

const QString kTip = QStringLiteral("popOut_sp");
const QString kControl = QStringLiteral("popOut1_sp");

bool hasSegment(const std::vector<Segment>& path, char kind, QPointF to) {
  return std::any_of(path.begin(), path.end(), [&](const Segment& s) { return s.kind == kind && near(s.to, to); });
}

TEST(BalloonTail, LettingGoOfTheTipRedrawsAStraightTailFromTheNearestEntry) {
  BalloonApp t;
  stage::Node* b = t.add(34);
  BalloonTool& tool = t.tool(34);
  // Down under the circle: entry 2 ends at (100, 200), the nearest end point.
  t.dragHandleTo(b, kTip, QPointF(110, 300));
  stage::Node* tip = b->byName(kTip);
  EXPECT_TRUE(near(pos(tip), QPointF(110, 300), 1e-6));
  EXPECT_EQ(tool.anchorIndex, 2);
  const std::vector<Segment> path = pathOf(b->at(0));
  // ... entry 1, then straight to the tip, then entry 2's curve from the tip
  auto it = std::find_if(path.begin(), path.end(), [](const Segment& s) { return s.kind == 'L'; });
  ASSERT_NE(it, path.end());
  EXPECT_TRUE(near(it->to, QPointF(110, 300)));
  EXPECT_TRUE(near((it - 1)->to, QPointF(150, 186.6025)));
  ASSERT_NE(it + 1, path.end());
  EXPECT_EQ((it + 1)->kind, 'Q');
  EXPECT_TRUE(near((it + 1)->control, QPointF(126.7949, 200)));
  EXPECT_TRUE(near((it + 1)->to, QPointF(100, 200)));
  // control home: A = entry 1's end, B = halfway from entry 2's end to the tip
  const QPointF a(150, 186.6025), bb((100 + 110) / 2.0, (200 + 300) / 2.0);
  const QPointF m = (a + bb) / 2;
  EXPECT_TRUE(near(pos(b->byName(kControl)), (QPointF(110, 300) + m) / 2));
  EXPECT_EQ(t.m.selectionFrame.parent(), b) << "the frame is put back";
}

TEST(BalloonTail, LettingGoOfTheControlHandleCurvesTheTailThroughIt) {
  BalloonApp t;
  stage::Node* b = t.add(36);
  BalloonTool& tool = t.tool(36);
  t.dragHandleTo(b, kControl, QPointF(230, 120));
  EXPECT_TRUE(near(pos(b->byName(kControl)), QPointF(230, 120), 1e-6));
  EXPECT_EQ(tool.anchorIndex, 4);
  const std::vector<Segment> path = pathOf(b->at(0));
  // entry 3 to (150, 50), then two curves through the handle: to the tip and back to (120, 80)
  auto it = std::find_if(path.begin(), path.end(),
                         [](const Segment& s) { return s.kind == 'Q' && near(s.to, QPointF(250, 250)); });
  ASSERT_NE(it, path.end());
  EXPECT_TRUE(near((it - 1)->to, QPointF(150, 50)));
  EXPECT_TRUE(near(it->control, QPointF(230, 120)));
  EXPECT_TRUE(near((it + 1)->control, QPointF(230, 120)));
  EXPECT_TRUE(near((it + 1)->to, QPointF(120, 80)));
  EXPECT_TRUE(near((it + 2)->to, QPointF(60, 80)));

  // Then the tip let go: straight again, and the control handle goes home.
  t.dragHandle(b, kTip, QPointF(0, 0));
  EXPECT_TRUE(near(pos(b->byName(kControl)), QPointF(192.5, 157.5)));
  EXPECT_TRUE(hasSegment(pathOf(b->at(0)), 'L', QPointF(250, 250)));
}

struct EndAnchor {
  int tool;
  QPointF tip;
  int anchor;
  std::vector<Segment> straightEnd;  // the last segments of the straight tail
  QPointF curvedReturn;              // where the curved tail comes back to
};

const EndAnchor kEnds[] = {
    // the rectangle's last entry: the tail closes from the tip straight to (80, 0)
    {36, {-40, -40}, 9, {{'Q', {0, 0}, {30, 0}}, {'L', {}, {-40, -40}}, {'L', {}, {80, 0}}}, {30, 0}},
    // its first entry: the curved tail comes back to entry 1's point
    {36, {90, -100}, 0, {{'L', {}, {90, 0}}, {'L', {}, {90, -100}}, {'L', {}, {120, 0}}}, {120, 0}},
    // the circle's first entry: back to entry 1's control point
    {34, {273.2, 200}, 0, {{'L', {}, {273.2, 200}}, {'Q', {200, 126.7949}, {186.6025, 150}}}, {173.2051, 173.2051}},
};

TEST(BalloonTail, AnchorsAtTheEndsOfTheOutline) {
  for (const EndAnchor& c : kEnds) {
    SCOPED_TRACE(c.anchor);
    BalloonApp t;
    stage::Node* b = t.add(c.tool);
    BalloonTool& tool = t.tool(c.tool);
    t.dragHandleTo(b, kTip, c.tip);
    EXPECT_EQ(tool.anchorIndex, c.anchor);
    const std::vector<Segment> path = pathOf(b->at(0));
    if (c.anchor == 9) {
      ASSERT_GE(path.size(), 3u);
      for (std::size_t i = 0; i < 3; ++i) {
        const Segment& got = path[path.size() - 3 + i];
        EXPECT_EQ(got.kind, c.straightEnd[i].kind);
        EXPECT_TRUE(near(got.to, c.straightEnd[i].to));
      }
    } else {
      ASSERT_GE(path.size(), 3u);
      for (std::size_t i = 0; i < c.straightEnd.size(); ++i) {
        EXPECT_EQ(path[i + 1].kind, c.straightEnd[i].kind);
        EXPECT_TRUE(near(path[i + 1].to, c.straightEnd[i].to));
      }
    }
    t.dragHandle(b, kControl, QPointF(0, 0));
    const std::vector<Segment> curved = pathOf(b->at(0));
    auto it = std::find_if(curved.begin(), curved.end(),
                           [&](const Segment& s) { return s.kind == 'Q' && near(s.to, c.tip); });
    ASSERT_NE(it, curved.end());
    ASSERT_NE(it + 1, curved.end());
    EXPECT_TRUE(near((it + 1)->to, c.curvedReturn));
    if (c.tool == 34) {
      // entry 1 then runs from its own control point: a straight stretch
      ASSERT_NE(it + 2, curved.end());
      EXPECT_TRUE(near((it + 2)->control, c.curvedReturn));
      EXPECT_TRUE(near((it + 2)->to, QPointF(150, 186.6025)));
    }
  }
}

TEST(BalloonTail, AReleasedHandleOfABalloonWhoseToolLeftTheLaneLeavesItAsItIs) {
  BalloonApp t;
  stage::Node* b = t.add(34);
  t.tapControl(QStringLiteral("remove_btn"));
  const QPointF lane = t.app.centreOf(t.app.find(QStringLiteral("lane/34")));
  t.app.longPress(lane.x(), lane.y());
  ASSERT_FALSE(t.m.roundBalloonTool);
  const std::size_t before = b->at(0)->graphics().commands().size();
  const auto firstTail = pathOf(b->at(0))[1];
  t.dragHandleTo(b, kTip, QPointF(0, 300));
  EXPECT_EQ(t.status(), QStringLiteral("Please come out ballon tool"));
  EXPECT_EQ(b->at(0)->graphics().commands().size(), before);
  EXPECT_TRUE(near(pathOf(b->at(0))[1].to, firstTail.to));

  // Put back, the tool holds no balloon: a let-go still changes nothing.
  t.m.putToolOnLane(34);
  ASSERT_TRUE(t.m.roundBalloonTool);
  EXPECT_FALSE(t.m.roundBalloonTool->holdsBalloon());
  t.dragHandleTo(b, kTip, QPointF(300, 0));
  EXPECT_TRUE(near(pathOf(b->at(0))[1].to, firstTail.to));
}

TEST(BalloonTail, ABalloonDragsFlipsAndGoesLikeAnyMovableObject) {
  BalloonApp t;
  for (int n : {14, 18}) {
    if (!t.m.toolAt(n)) t.m.putToolOnLane(n);
  }
  stage::Node* b = t.add(34);
  t.tapControl(QStringLiteral("remove_btn"));

  // dragged by its body: the whole balloon moves, the tail stays as it was
  const QPointF body = fixtures::onScreen(b, QPointF(100, 100));
  t.app.press(body.x(), body.y());
  t.app.move(body.x() - 30, body.y() + 20);
  t.app.release(body.x() - 30, body.y() + 20);
  EXPECT_EQ(pos(b), QPointF(330, 495));
  EXPECT_EQ(pos(b->byName(kTip)), QPointF(250, 250));

  // flipped horizontally in place
  const QRectF before = b->getBounds(&t.m);
  t.app.tap(QStringLiteral("lane/18"));
  EXPECT_EQ(b->scaleX(), -1);
  const QRectF after = b->getBounds(&t.m);
  // (shifted by the frame's outline, which the flip counts into the frame's width)
  EXPECT_NEAR(after.left(), before.left(), 4);
  EXPECT_NEAR(after.right(), before.right(), 4);

  // the tip handle of a flipped balloon still reshapes the tail
  t.dragHandle(b, kTip, QPointF(0, 40));
  EXPECT_TRUE(near(pos(b->byName(kTip)), QPointF(250, 290)));
  EXPECT_TRUE(hasSegment(pathOf(b->at(0)), 'L', QPointF(250, 290)));

  // deleted: gone from the screen and the list; the tool may make another
  t.app.tap(QStringLiteral("lane/14"));
  EXPECT_TRUE(t.m.movables.empty());
  EXPECT_EQ(t.m.selectedObject, nullptr);
  EXPECT_FALSE(t.tool(34).holdsBalloon());
  t.tool(34).redrawStraightTail();
  t.tool(34).recentreControlHandle();
  EXPECT_NE(t.add(34), nullptr);
}

}  // namespace
