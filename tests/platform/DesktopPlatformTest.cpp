/*
 * Builds one desktop platform on a temporary folder and a manual clock, and checks that the parts
 * it hands out share their state. Toast and rating dialog land on the attached stage, the prompts
 * share one launch count in rating.ini, and saved pictures are named from the same clock. The
 * stage's children add up through the test, so the order of steps matters.
 */
#include "TestSupport.h"
#include "platform/DesktopPlatform.h"
#include "platform/StageRatingDialog.h"
#include "stage/ClockManual.h"
#include "stage/Stage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(DesktopPlatform, WiresTheStageOverlaysAndOneRatingCount) {
  QTemporaryDir dir;
  stage::ManualClock clock;
  DesktopPlatformOptions options;
  options.storageFolder = dir.filePath("data");
  options.picturesFolder = dir.filePath("pictures");
  options.cacheFolder = dir.filePath("cache");
  options.clock = &clock;
  DesktopPlatform desktop(options);

  desktop.toast().show("before any stage");  // shows nothing, and does not crash

  stage::Stage s;
  desktop.attachStage(s);
  desktop.toast().show("hello");
  EXPECT_EQ(s.numChildren(), 1);

  RatingSettings settings;
  // Zero days and one launch make a prompt due on the very first launch.
  settings.daysUntilPrompt = 0;
  settings.launchesUntilPrompt = 1;
  settings.title = "Rate?";
  for (int i = 0; i < 3; ++i) {
    auto prompt = desktop.makeRatingPrompt();
    prompt->configure(settings);
    prompt->startMonitoring();
    EXPECT_TRUE(prompt->isDue());
  }
  // A separate counter reads the file, so this is the stored count.
  RatingCounter counter(options.storageFolder + "/rating.ini", [&] { return clock.localDateTime(); });
  EXPECT_EQ(counter.launches(), 1) << "three prompts in one process count one launch";

  auto prompt = desktop.makeRatingPrompt();
  prompt->configure(settings);
  prompt->promote();
  // The toast is still child 0; asking isDue added nothing, and promote adds the dialog as child
  // 1.
  ASSERT_EQ(s.numChildren(), 2);
  EXPECT_EQ(s.at(1)->name(), "rating_dialog");

  std::optional<AddResult> got;
  auto roll = desktop.makeCameraRoll();
  roll->add(testsupport::twoColourPicture(3, 3), [&](const AddResult& r) { got = r; });
  ASSERT_TRUE(testsupport::waitFor([&] { return got.has_value(); }));
  const AddResult added = *got;
  ASSERT_TRUE(added.ok);
  EXPECT_TRUE(added.path.startsWith(options.picturesFolder));
  EXPECT_TRUE(added.path.endsWith(clock.localDateTime().toString("yyyyMMdd-HHmmss") + ".png"));
}
