// The start screen: storage permission and its texts, camera and camera roll, help page,
// rating prompt.
#include <gtest/gtest.h>

#include "app/picture/PictureIntake.h"
#include "app/harness/AppHarness.h"
#include "app/lane/LaneFile.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

using platform::Permission;
using platform::PermissionStatus;
using Reply = platform::fake::FakePermissions::Reply;

// Drives the whole app through AppHarness over a fake platform: a test scripts what a permission,
// picker or rating prompt will answer, taps a start-screen button by its path, and reads the
// editor's state and the fakes' counters. This helper leaves permissions ungranted and scripts the
// storage answer alone, so a test that needs a camera status or answer sets it itself. An answer
// has to be scripted before the tap that asks for it.
AppHarness::Options unasked(Reply storage) {
  AppHarness::Options o;
  o.grantAll = false;
  // The answer is captured by value because the hook runs after this function has returned.
  o.before = [storage](platform::fake::FakePlatform& p) { p.fakePermissions.setReply(Permission::Storage, storage); };
  return o;
}

TEST(StartScreen, StoragePermissionAnswersGoIntoTheMessageBox) {
  struct Case {
    Reply reply;
    QString text;
  };
  for (const Case& c : {Case{Reply::Grant, LaneFile::grantedText}, Case{Reply::Refuse, LaneFile::refusedText}}) {
    AppHarness app(unasked(c.reply));
    app.tap(100, 150);  // the green background also asks
    EXPECT_EQ(app.editor->startMessage->htmlText(), QStringLiteral("<h2>") + c.text + QStringLiteral("</h2>"));
    EXPECT_EQ(app.editor->laneFile->storageGranted, c.reply == Reply::Grant);
  }
}

TEST(StartScreen, CameraOpensOnlyOnceStorageIsGranted) {
  // Hold leaves the storage question open until answer() is called, and the camera is already
  // granted, so only storage can keep the first tap from capturing.
  AppHarness app(unasked(Reply::Hold));
  app.platform.fakePermissions.setStatus(Permission::Camera, PermissionStatus::Granted);
  app.tap(QStringLiteral("start_sp/camera_btn"));
  EXPECT_EQ(app.platform.camera->captures, 0);
  app.platform.fakePermissions.answer(Permission::Storage, true);
  app.settle();
  app.tap(QStringLiteral("start_sp/camera_btn"));
  // One in total: had the answer also resumed the first tap, the second tap would have made it
  // two.
  EXPECT_EQ(app.platform.camera->captures, 1);
  EXPECT_TRUE(app.editor->exitPrevented_);
}

TEST(StartScreen, CameraRefusedWritesDenied) {
  AppHarness::Options o;
  o.grantAll = false;
  o.before = [](platform::fake::FakePlatform& p) {
    // Storage already counts as granted, so the tap gets as far as the camera question, which is
    // the one refused.
    p.fakePermissions.setStatus(Permission::Storage, PermissionStatus::Granted);
    p.fakePermissions.setReply(Permission::Camera, Reply::Refuse);
  };
  AppHarness app(o);
  app.tap(QStringLiteral("start_sp/camera_btn"));
  EXPECT_EQ(app.editor->startMessage->htmlText(), QStringLiteral("<h2>denied</h2>"));
}

TEST(StartScreen, CameraRollErrorIsReported) {
  AppHarness app;
  app.platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickFailed();
  app.tap(QStringLiteral("start_sp/cameraRoll_btn"));
  // The gap in the text is U+3000, the full-width space; an ordinary space would not compare
  // equal.
  EXPECT_EQ(app.editor->startMessage->htmlText(), QStringLiteral("<h2>カメラロール\u3000エラー</h2>"));
  EXPECT_NE(app.editor->startSheet, nullptr);
}

TEST(StartScreen, FileBrowserWhereThereIsNoCameraRoll) {
  AppHarness app;
  // Without a browsable camera roll the same button turns to the file browser.
  app.platform.cameraRoll->canBrowse = false;
  app.platform.decoder->picture = AppHarness::picture(360, 480);
  app.platform.fileBrowser->result = platform::fake::FakePlatform::pickedBytes("png");
  app.tap(QStringLiteral("start_sp/cameraRoll_btn"));
  ASSERT_EQ(app.platform.fileBrowser->calls.size(), 1);
  const auto filters = app.platform.fileBrowser->calls.first();
  ASSERT_EQ(filters.size(), 2);
  EXPECT_EQ(filters[0].caption, QStringLiteral("SWF/JPG/PNG Files"));
  EXPECT_EQ(filters[0].patterns, QStringLiteral("*.jpeg; *.jpg;*.gif;*.png"));
  EXPECT_EQ(filters[1].patterns, QStringLiteral("*.*"));
  EXPECT_NE(app.editor->pictureContainer, nullptr);
  EXPECT_FALSE(app.editor->exitPrevented_) << "the file browser sets no picker guard";
}

TEST(StartScreen, HelpPageDragsWithinItsBoundsAndCloses) {
  AppHarness app;
  app.tap(QStringLiteral("start_sp/help_btn"));
  ASSERT_NE(app.editor->helpSheet, nullptr);
  EXPECT_EQ(app.editor->openPanel, QStringLiteral("1001"));
  stage::Node* content = app.find(QStringLiteral("help_sp/UnderText"));
  ASSERT_NE(content, nullptr);
  app.press(360, 600);
  app.move(360, 900);
  // The finger goes 300 down but the content stops at y 150; pulled far up, it stops at 50 minus
  // its height, which puts its bottom edge at y 50.
  EXPECT_DOUBLE_EQ(content->y(), 150);
  app.move(360, -20000);
  EXPECT_DOUBLE_EQ(content->y(), 50 - content->height());
  app.release(360, -20000);
  app.settle();
  app.tap(QStringLiteral("help_sp/remove1_btn"));
  EXPECT_EQ(app.editor->helpSheet, nullptr);
  EXPECT_EQ(app.editor->openPanel, QString());
}

TEST(StartScreen, RateButtonPromotesOnlyWhenDue) {
  AppHarness app;
  ASSERT_EQ(app.platform.rating->configured.size(), 1);
  EXPECT_EQ(app.platform.rating->configured[0].title, QStringLiteral("Link to application description page"));
  EXPECT_EQ(app.platform.rating->monitoringStarts, 1);
  app.tap(QStringLiteral("start_sp/review_btn"));
  EXPECT_EQ(app.platform.rating->shown, 0);
  app.platform.rating->due = true;
  app.tap(QStringLiteral("start_sp/review_btn"));
  EXPECT_EQ(app.platform.rating->shown, 1);
  const QImage shot = app.render();
  shot.save(QStringLiteral("start_screen.png"));
}

}  // namespace

TEST(StartScreen, APickedPictureAsksForItsPaintAtOnce) {
  // No frame tick runs here: the repaint is asked for by the picture's arrival itself.
  AppHarness app;
  int asked = 0;
  app.stage.setRepaintRequest([&] { ++asked; });
  // The decoder holds a null image, so the picture on the layer has to come from the picker's own
  // result.
  app.platform.decoder->picture = QImage();
  app.platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickedPicture(AppHarness::picture(1500, 2000));
  // The tap by hand: its frame tick (while the finger is down) comes before the pick.
  const QPointF at = app.centreOf(app.find(QStringLiteral("start_sp/cameraRoll_btn")));
  app.press(at.x(), at.y());
  app.advance(50);
  // Drops the requests made by the press and its 50 ms of frames, so the count covers the release
  // and what follows it.
  asked = 0;
  app.release(at.x(), at.y());
  app.settle();
  ASSERT_NE(app.editor->pictureContainer, nullptr);
  EXPECT_GE(asked, 1);
  // 1500 x 2000 is fitted to a width of 720: 720 / 1500 = 0.48, and 2000 x 0.48 = 960.
  EXPECT_EQ(app.editor->photoLayer->raster()->width(), 720);
  EXPECT_EQ(app.editor->photoLayer->raster()->height(), 960);
}
