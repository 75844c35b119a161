/*
 * Checks that a Stage repaints no more than it must and that a manual clock runs timers in order
 * of time. A change to a node marks the stage as needing a render, tick turns that into a repaint
 * request, and render paints the damage and returns the region it touched. The stage tests
 * therefore render once before they measure, and keep passing the same target, since undamaged
 * pixels are carried over from the call before.
 */
#include <gtest/gtest.h>

#include "stage/ClockManual.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/render/Renderer.h"

using namespace stage;

namespace {
// The shape is drawn at its own origin and then moved. Its stroke of 4 reaches 2 beyond the
// rectangle, which the damage has to include. The path is left open, so a later lineTo continues
// it.
Node* box(Node& parent, double x, double y, double w, double h, std::uint32_t color) {
  Node* n = parent.add(std::make_unique<Node>());
  n->graphics().lineStyle(4, 0x000000);
  n->graphics().beginFill(color);
  n->graphics().drawRect(0, 0, w, h);
  n->setPosition(x, y);
  return n;
}
// Draws the entire tree regardless of damage, as the reference for the partial repaints. The image
// has to be filled first, as a new QImage holds undefined pixels, and the device scales in the
// options must agree with the transform passed in.
QImage wholePicture(Stage& stage, const QTransform& toDevice) {
  QImage img(540, 640, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  RenderOptions o;
  o.deviceScaleX = 0.75;
  o.deviceScaleY = 0.5;
  Renderer::renderTree(stage, p, toDevice, o);
  return img;
}
}  // namespace

// Repainting only the damage must give the same picture as a full repaint.
TEST(CoreStage, DamagedRepaintMatchesAFullRepaint) {
  Stage stage;
  const QTransform toDevice = QTransform::fromScale(0.75, 0.5);
  QImage target(540, 640, QImage::Format_ARGB32_Premultiplied);
  Node* a = box(stage, 10, 10, 100, 80, 0xFF0000);
  Node* group = stage.add(std::make_unique<Container>());
  Node* b = box(*group, 300, 300, 60, 60, 0x00FF00);
  group->setCached(true);
  auto layer = Raster::create(50, 50, true, 0xFF0000FF);
  Picture* pic = stage.add(std::make_unique<Picture>(layer));
  pic->setPosition(500, 900);
  Node* doomed = box(stage, 600, 100, 50, 50, 0x888888);
  stage.render(target, toDevice);

  // The steps build on one another, so their order matters. The removed node is destroyed at once
  // because its returned owner is dropped, and must not be used afterwards. The raster is painted
  // directly, without a call on the node that shows it, and the stage still has to notice.
  std::function<void()> steps[] = {
      [&] { a->setX(200); },
      [&] { b->setRotation(30); },
      [&] { group->setPosition(-40, 100); },
      [&] { layer->fillRect(QRect(10, 10, 20, 20), 0xFFFFFF00); },
      [&] { stage.remove(doomed); },
      [&] { a->setVisible(false); },
      [&] { b->graphics().lineTo(200, 200); },
      [&] { stage.setIndex(pic, 0); },
      [&] { group->setAlpha(0.5); },
      [&] { box(*group, 0, 0, 30, 30, 0x00FFFF); },
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i]();
    EXPECT_TRUE(stage.needsRender());
    const QRegion painted = stage.render(target, toDevice);
    EXPECT_LT(painted.boundingRect().width() * painted.boundingRect().height(), 540 * 640) << "step " << i;
    // Stopping here keeps one wrong step from showing up again as a failure of the later ones.
    ASSERT_EQ(target, wholePicture(stage, toDevice)) << "step " << i;
  }
  EXPECT_FALSE(stage.needsRender());
  EXPECT_TRUE(stage.render(target, toDevice).isEmpty());
}

TEST(CoreStage, RepaintIsRequestedOnlyAfterAChange) {
  Stage stage;
  int requests = 0;
  stage.setRepaintRequest([&] { ++requests; });
  QImage target(720, 1280, QImage::Format_ARGB32_Premultiplied);
  stage.render(target, QTransform());
  stage.tick();
  EXPECT_EQ(requests, 0);
  Node* n = box(stage, 0, 0, 10, 10, 0);
  stage.tick();
  EXPECT_EQ(requests, 1);
  // This clears the pending change, so a request after the next tick could come from setX alone.
  stage.render(target, QTransform());
  n->setX(0);  // no change
  stage.tick();
  EXPECT_EQ(requests, 1);
}

TEST(CoreStage, ManualClockFiresTimersInOrder) {
  ManualClock clock(QDateTime(QDate(2018, 5, 29), QTime(9, 30)));
  QStringList log;
  clock.startTimer(300, [&] { log << "300"; });
  const TimerId cancelled = clock.startTimer(100, [&] { log << "cancelled"; });
  // The inner timer starts while the clock stands at 100, so it is due at 150 and fires within the
  // same advance. Were the time moved to 200 before the callbacks run, it would be due at 250 and
  // be missing from the log.
  clock.startTimer(100, [&] {
    log << "100";
    clock.startTimer(50, [&] { log << "150 from 100"; });
  });
  clock.cancelTimer(cancelled);
  EXPECT_FALSE(clock.timerActive(cancelled));
  clock.advance(200);
  EXPECT_EQ(log, QStringList({"100", "150 from 100"}));
  EXPECT_EQ(clock.nowMs(), 200);
  // The clock now reaches exactly 300, and a timer due at that very moment fires too.
  clock.advance(100);
  EXPECT_EQ(log.last(), "300");
  EXPECT_EQ(clock.localDateTime(), QDateTime(QDate(2018, 5, 29), QTime(9, 30, 0, 300)));
  EXPECT_EQ(clock.pendingTimers(), 0);
}
