// The lane tools without a panel, tapped on the lane: save with its permission flow,
// share with its wait, undo, redo, back to the first picture, paste, delete and the flips.
#include <gtest/gtest.h>

#include <QPainter>

#include "app/harness/AppHarness.h"
#include "app/picture/ShareTool.h"
#include "app/picture/SaveTool.h"
#include "movable_fixtures.h"
#include "platform/fake/FakePermissions.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

using fixtures::plainObject;
using fixtures::tapTool;

namespace {

// With the blanket grant off, the fake permissions' own status and reply decide what happens, so a
// test can hold or refuse the camera roll request.
AppHarness::Options withoutPermissions() {
  AppHarness::Options o;
  o.grantAll = false;
  return o;
}

// The single red corner makes a turn readable from one pixel. The QPainter is a temporary that
// ends with its statement, so painting is finished before the image is returned.
QImage markedPicture() {
  QImage img(720, 960, QImage::Format_ARGB32_Premultiplied);
  img.fill(0xFF808080);
  QPainter(&img).fillRect(0, 0, 20, 20, QColor(0xFF, 0, 0));
  return img;
}

// The order of the members matters: `m` is bound to `*app.editor`, so `app` has to be built first.
// The tools go on the lane before the picture is picked.
struct Lane {
  AppHarness app;
  Editor& m;
  explicit Lane(std::initializer_list<int> tools, AppHarness::Options o = {}) : app(o), m(*app.editor) {
    for (int n : tools) m.putToolOnLane(n);
    app.pickPicture(markedPicture());
  }
  // The angle is held in two places, the container and `pictureRotation`, and both are set so that
  // they agree. Placing comes last, so it works on the container as already turned.
  void turn(int q) {
    m.pictureContainer->setRotation(q);
    m.pictureRotation = q;
    m.placePicture(640);
  }
};

}  // namespace

TEST(SaveTool, SavesTheTurnedPictureFacingAsShown) {
  Lane lane({2});
  lane.turn(90);
  lane.m.createMovable(plainObject("50"))->setPosition(300, 500);
  // A quarter turn clockwise takes a photo pixel (x, y) to (959 - y, x) in a 960 x 720 result. The
  // pixel read at (950, 10) below therefore comes from (10, 9), inside the red marker.
  ASSERT_TRUE(tapTool(lane.app, 2));
  const auto& added = lane.app.platform.cameraRoll->added;
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(added[0].width(), 960);
  EXPECT_EQ(added[0].height(), 720);
  EXPECT_EQ(added[0].pixel(950, 10), 0xFFFF0000u);  // the photo's top-left shows top right
  EXPECT_NE(added[0].pixel(10, 10), 0xFFFF0000u);
  EXPECT_TRUE(lane.m.movables.empty());
  // the live photo layer stays unmerged
  EXPECT_EQ(lane.m.photoLayer->raster()->pixel(300, 300), 0xFF808080u);
  // Saving leaves no panel mark behind, unlike sharing, which leaves "4".
  EXPECT_EQ(lane.m.openPanel, "");
}

TEST(SaveTool, AsksForThePermissionOnceAndSavesWhenGranted) {
  Lane lane({2}, withoutPermissions());
  auto& perms = lane.app.platform.fakePermissions;
  perms.setStatus(platform::Permission::CameraRoll, platform::PermissionStatus::Unknown);
  // Hold leaves the request unanswered until `answer` is called, which gives the test a span in
  // which the tool is still waiting.
  perms.setReply(platform::Permission::CameraRoll, platform::fake::FakePermissions::Reply::Hold);
  lane.m.createMovable(plainObject("50"));
  // The count is taken before the first tap, so requests made earlier do not enter into the
  // comparison.
  const auto asked = perms.requests().count(platform::Permission::CameraRoll);

  tapTool(lane.app, 2);
  tapTool(lane.app, 2);
  // The second tap falls while the first request is still open and must not raise another one.
  EXPECT_EQ(perms.requests().count(platform::Permission::CameraRoll), asked + 1);
  EXPECT_TRUE(lane.app.platform.cameraRoll->added.isEmpty());
  EXPECT_EQ(lane.m.movables.size(), 1u);  // nothing burnt in before the save proper

  perms.answer(platform::Permission::CameraRoll, true);
  lane.app.settle();
  // Two taps were made, yet one granted request gives one saved picture.
  EXPECT_EQ(lane.app.platform.cameraRoll->added.size(), 1);
  EXPECT_TRUE(lane.m.movables.empty());
}

TEST(SaveTool, ARefusalOrNoCameraRollSavesNothing) {
  {
    Lane lane({2}, withoutPermissions());
    auto& perms = lane.app.platform.fakePermissions;
    perms.setStatus(platform::Permission::CameraRoll, platform::PermissionStatus::Denied);
    perms.setReply(platform::Permission::CameraRoll, platform::fake::FakePermissions::Reply::Refuse);
    tapTool(lane.app, 2);
    lane.app.settle();
    EXPECT_TRUE(lane.app.platform.cameraRoll->added.isEmpty());
    // A refusal has to end the waiting state as well. The double-tap test shows that a tap during
    // a pending request asks for nothing.
    EXPECT_FALSE(lane.m.saveTool->requestPending());
  }
  {
    Lane lane({2});
    // Here the camera roll itself cannot take pictures. The object staying movable below shows
    // that this is found out before anything is burnt in.
    lane.app.platform.cameraRoll->canAdd = false;
    lane.m.createMovable(plainObject("50"));
    tapTool(lane.app, 2);
    EXPECT_TRUE(lane.app.platform.cameraRoll->added.isEmpty());
    EXPECT_EQ(lane.m.movables.size(), 1u);
  }
}

TEST(SaveTool, AFailedSaveSaysSoInRedAndASaveThatWorksStaysSilent) {
  Lane lane({2});
  // A known text and colour are put on the status line first, so that a successful save writing
  // anything there would show.
  lane.m.status(QStringLiteral("before"), 0x555555);
  tapTool(lane.app, 2);
  lane.app.settle();
  // Without this check the silence tested next could also mean that no save took place.
  ASSERT_EQ(lane.app.platform.cameraRoll->added.size(), 1);
  EXPECT_EQ(lane.m.statusLine->text(), QStringLiteral("before"));
  EXPECT_EQ(lane.m.statusColor(), 0x555555u);

  lane.app.platform.cameraRoll->addFails = true;  // a full Pictures folder
  tapTool(lane.app, 2);
  lane.app.settle();
  EXPECT_EQ(lane.m.statusLine->text(), QStringLiteral("Could not save the picture"));
  EXPECT_EQ(lane.m.statusColor(), 0xFF0000u);
}

// The wait runs from the first tap and a second tap does not restart it. The share is out about
// 510 ms after the first tap, whereas a wait begun again at the second tap, some 200 ms in, would
// end only near 700 ms.
TEST(ShareTool, ToastAtConstructionAndOneShareHalfASecondAfterTheFirstTap) {
  Lane lane({4});
  EXPECT_TRUE(lane.app.platform.fakeToast.shown.contains("Attaching Image..."));
  tapTool(lane.app, 4);
  EXPECT_EQ(lane.m.statusLine->text(), "Please wait");
  EXPECT_EQ(lane.m.statusColor(), 0xFF0000u);
  EXPECT_DOUBLE_EQ(lane.m.stage()->frameRate(), 24);
  EXPECT_EQ(lane.m.openPanel, "4");
  lane.app.advance(200);
  tapTool(lane.app, 4);   // a second quick tap
  lane.app.advance(240);  // 490 ms after the first tap
  lane.app.settle();
  EXPECT_TRUE(lane.app.platform.share->requests.isEmpty());
  lane.app.advance(20);
  lane.app.settle();
  ASSERT_EQ(lane.app.platform.share->requests.size(), 1);
  const auto& r = lane.app.platform.share->requests[0];
  EXPECT_EQ(r.subject, "Sharing some doc");
  EXPECT_EQ(r.body, "Please find the attachment");
  EXPECT_EQ(r.image.size(), QSize(720, 960));
  // Two more seconds give a share queued by the second tap time to appear, if there were one.
  lane.app.advance(2000);
  lane.app.settle();
  EXPECT_EQ(lane.app.platform.share->requests.size(), 1);
  EXPECT_EQ(lane.m.statusLine->text(), "Please wait");

  // the mark "4" is cleared by the first back press; the second returns to the start
  lane.app.backKey();
  EXPECT_EQ(lane.m.openPanel, "");
  EXPECT_NE(lane.m.pictureContainer, nullptr);
  lane.app.backKey();
  EXPECT_EQ(lane.m.pictureContainer, nullptr);
}

// Nothing may be sent once the tool has left the lane or the picture is gone. Both cases then
// advance 1000 ms, twice the wait, so a share still pending would have gone out.
TEST(ShareTool, APendingShareIsDroppedWithItsToolOrItsPicture) {
  {
    Lane lane({4});
    tapTool(lane.app, 4);
    // A long tap outlasts the wait, so the tool's leaving the lane is driven directly.
    lane.m.shareTool->onTakenOffLane();
    lane.app.advance(1000);
    lane.app.settle();
    EXPECT_TRUE(lane.app.platform.share->requests.isEmpty());
  }
  {
    Lane lane({4});
    tapTool(lane.app, 4);
    lane.app.backKey();  // clears the mark
    lane.app.backKey();  // back to the start screen
    lane.app.advance(1000);
    lane.app.settle();
    EXPECT_TRUE(lane.app.platform.share->requests.isEmpty());
    EXPECT_FALSE(lane.m.shareTool->sharePending());
  }
}

TEST(UndoRedoTools, StepThroughTheBurntObjects) {
  Lane lane({6, 7});
  Editor& m = lane.m;
  m.createMovable(plainObject("50", 100, 60, 0xFF0000))->setPosition(100, 300);
  m.burnInSelected(m.selectedName());
  m.createMovable(plainObject("50", 100, 60, 0x00FF00))->setPosition(400, 300);
  m.burnInSelected(m.selectedName());
  // The objects are 100 x 60, so these points are their centres: 100 + 50 and 300 + 30 for the
  // first, 400 + 50 and 300 + 30 for the second.
  const QPointF first(150, 330), second(450, 330);
  ASSERT_EQ(fixtures::drawingPixelAt(m, second), 0xFF00FF00u);

  tapTool(lane.app, 6);
  EXPECT_EQ(fixtures::drawingPixelAt(m, second) >> 24, 0u);
  EXPECT_EQ(fixtures::drawingPixelAt(m, first), 0xFFFF0000u);
  tapTool(lane.app, 6);
  EXPECT_EQ(fixtures::drawingPixelAt(m, first) >> 24, 0u);
  tapTool(lane.app, 6);  // at the first entry: nothing more
  EXPECT_EQ(m.historyPosition, 0);
  // Two redos must reach position 2 from 0. Had the surplus undo above moved the position below
  // the first entry, they would fall one short.
  tapTool(lane.app, 7);
  tapTool(lane.app, 7);
  EXPECT_EQ(fixtures::drawingPixelAt(m, second), 0xFF00FF00u);
  EXPECT_EQ(m.historyPosition, 2);
}

TEST(BackToFirstPicture, RestoresThePictureAsLoaded) {
  Lane lane({1});
  Editor& m = lane.m;
  m.createMovable(plainObject("50"))->setPosition(100, 300);
  m.burnInSelected(m.selectedName());
  lane.turn(90);
  m.pictureContainer->setScaleX(1.5);
  m.pictureContainer->setScaleY(1.5);
  // The generation is set by hand, with no bake behind it, so that the reset to 0 below has
  // something to undo.
  m.photoGeneration = 3;

  tapTool(lane.app, 1);
  EXPECT_EQ(m.drawingHistory.size(), 1u);
  EXPECT_EQ(m.photoHistory.size(), 1u);
  EXPECT_EQ(m.historyPosition, 0);
  EXPECT_EQ(m.photoGeneration, 0);
  EXPECT_EQ(m.pictureRotation, 0);
  EXPECT_EQ(m.pictureContainer->rotation(), 0);
  EXPECT_EQ(m.pictureContainer->scaleX(), 1);
  EXPECT_DOUBLE_EQ(m.pictureContainer->x(), 0);
  // The picture is 960 high and centred on 640, so its top lies at 640 - 480 = 160.
  EXPECT_DOUBLE_EQ(m.pictureContainer->y(), 640 - 480);
  // The burnt object must be gone from the drawing. A grid of 18 x 24 points stands in for reading
  // every pixel, and ASSERT stops at the first one that is not transparent.
  for (int y = 0; y < 960; y += 40) {
    for (int x = 0; x < 720; x += 40) ASSERT_EQ(m.drawingLayer->raster()->pixel(x, y) >> 24, 0u);
  }
  // Red at (5, 5) shows that the photo's own pixels are unturned, not just the container.
  EXPECT_EQ(m.photoLayer->raster()->pixel(5, 5), 0xFFFF0000u);
}

// A new object is selected at once, so each tool acts on it without a touch. The flips mirror it
// through a scale of -1 and leave their own mark, while paste burns it in and clears the mark.
TEST(ObjectTools, PasteDeleteAndFlipFromTheLane) {
  Lane lane({3, 14, 18, 19});
  Editor& m = lane.m;
  stage::Node* a = m.createMovable(plainObject("50"));
  a->setPosition(100, 300);
  const std::size_t entries = m.drawingHistory.size();
  tapTool(lane.app, 18);
  EXPECT_EQ(a->scaleX(), -1);
  EXPECT_EQ(m.openPanel, "18");
  tapTool(lane.app, 19);
  EXPECT_EQ(a->scaleY(), -1);
  EXPECT_EQ(m.openPanel, "19");
  tapTool(lane.app, 3);
  EXPECT_EQ(m.drawingHistory.size(), entries + 1);
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.openPanel, "");
  // With nothing left to burn in, a second paste must not add an empty history entry.
  tapTool(lane.app, 3);
  EXPECT_EQ(m.drawingHistory.size(), entries + 1);

  m.createMovable(plainObject("50"));
  tapTool(lane.app, 14);
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.selectedObject, nullptr);
  // Deleting a movable object is no step in the drawing history, so the count stays where the
  // paste left it.
  EXPECT_EQ(m.drawingHistory.size(), entries + 1);
}
