// The lane and word-book files: reads at start-up, the word-book hand-over in either
// order, writes on deactivation and exit, and the picker guard.
#include <gtest/gtest.h>

#include "app/harness/AppHarness.h"
#include "app/tools/ReadWrite.h"
#include "app/tools/ReadWrite1.h"

namespace {

using platform::ReadStatus;

const QString kLane = ReadWrite::fileName;
const QString kWords = ReadWrite1::fileName;

// Stands a text tool on the lane as far as the word-book hand-over can see: the field is
// set, nothing is owned (the text tool itself is not part of these tests).
void pretendTextToolOnLane(Main& m) {
  static int dummy;
  m.tool16 = std::shared_ptr<Letter>(std::shared_ptr<void>(), reinterpret_cast<Letter*>(&dummy));
}

QStringList writesOf(const AppHarness& app, const QString& name) {
  QStringList out;
  for (const auto& w : app.platform.files->writes) {
    if (w.first == name) out << w.second;
  }
  return out;
}

TEST(Files, BothFilesAreReadOnceAtStartUp) {
  AppHarness app;
  EXPECT_EQ(app.platform.files->reads, (QStringList{kLane, kWords}));
}

TEST(Files, WordBookTextFirstThenTheTextTool) {
  AppHarness::Options o;
  o.before = [](auto& p) {
    p.files->files[kLane] = QString();  // an empty lane: no text tool yet
    p.files->files[kWords] = QStringLiteral("hello,こんにちは,x");
  };
  AppHarness app(o);
  EXPECT_EQ(app.main->register_str, QStringLiteral("hello,こんにちは,x"));
  EXPECT_FALSE(app.main->register_ary.has_value()) << "no text tool yet";
  pretendTextToolOnLane(*app.main);
  app.main->buildWordBook();  // as the text tool's constructor does
  ASSERT_TRUE(app.main->register_ary.has_value());
  EXPECT_EQ(*app.main->register_ary, (QStringList{"hello", "こんにちは", "x"}));
  app.main->register_ary->append(QStringLiteral("new"));
  app.main->buildWordBook();  // put on the lane again: the book stays
  EXPECT_EQ(app.main->register_ary->size(), 4);
  app.main->tool16.reset();
}

TEST(Files, TextToolFirstThenTheWordBookText) {
  AppHarness::Options o;
  o.before = [](auto& p) {
    p.files->holdReads = true;
    p.files->files[kWords] = QStringLiteral("a,b");
  };
  AppHarness app(o);
  pretendTextToolOnLane(*app.main);
  app.main->buildWordBook();
  EXPECT_FALSE(app.main->register_ary.has_value()) << "never built before the file was read";
  app.platform.files->release();
  app.settle();
  ASSERT_TRUE(app.main->register_ary.has_value());
  EXPECT_EQ(*app.main->register_ary, (QStringList{"a", "b"}));
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kWords), QStringList{"a,b"}) << "written back unchanged";
  app.main->tool16.reset();
}

TEST(Files, DeactivationBeforeTheLaneIsReadWritesNothing) {
  AppHarness::Options o;
  o.before = [](auto& p) {
    p.files->holdReads = true;
    p.files->files[kLane] = QStringLiteral("1,2,3");
  };
  AppHarness app(o);
  app.platform.fakeLifecycle.deactivate();
  EXPECT_TRUE(app.platform.files->writes.isEmpty());
  EXPECT_EQ(app.platform.files->files[kLane], QStringLiteral("1,2,3"));
  app.platform.files->release();
  app.settle();
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kLane).size(), 1);
  EXPECT_TRUE(writesOf(app, kWords).isEmpty()) << "no word book was built";
}

TEST(Files, LaneIsWrittenAscendingFromTheToolTable) {
  AppHarness::Options o;
  o.before = [](auto& p) { p.files->files[kLane] = QString(); };
  AppHarness app(o);
  auto& rows = app.main->toolNum();
  for (int n : {30, 2, 16, 5}) rows[std::size_t(n)][0] = 1;
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kLane), QStringList{"2,5,16,30"});
  for (auto& r : rows) r[0] = r[0] == 1 ? 0 : r[0];
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kLane).last(), QString()) << "an empty lane is written empty";
}

TEST(Files, AWordBookThatFailedToReadIsNeverWrittenBack) {
  AppHarness::Options o;
  o.before = [](auto& p) { p.files->readOverrides[kWords] = ReadStatus::Failed; };
  AppHarness app(o);
  pretendTextToolOnLane(*app.main);
  app.main->buildWordBook();
  ASSERT_TRUE(app.main->register_ary.has_value());
  app.main->register_ary->append(QStringLiteral("typed"));
  app.platform.fakeLifecycle.deactivate();
  app.platform.fakeLifecycle.exiting();
  EXPECT_TRUE(writesOf(app, kWords).isEmpty());
  EXPECT_EQ(writesOf(app, kLane).size(), 2);
  app.main->tool16.reset();
}

TEST(Files, PickerGuardSwallowsOneDeactivationAndOneExit) {
  AppHarness app;
  app.platform.cameraRoll->browseResult = {platform::PickStatus::Cancelled, {}, {}, {}};
  app.tap(QStringLiteral("start_sp/cameraRoll_btn"));
  EXPECT_TRUE(app.main->_preventExit);
  app.platform.fakeLifecycle.deactivate();  // the picker covered the app
  EXPECT_TRUE(app.platform.files->writes.isEmpty());
  EXPECT_FALSE(app.main->_preventExit);
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kLane).size(), 1);

  app.tap(QStringLiteral("start_sp/cameraRoll_btn"));
  app.platform.fakeLifecycle.exiting();
  EXPECT_EQ(app.platform.fakeLifecycle.exitCalls, 0) << "a guarded exit does not exit";
  EXPECT_EQ(writesOf(app, kLane).size(), 1);
  app.platform.fakeLifecycle.exiting();
  EXPECT_EQ(app.platform.fakeLifecycle.exitCalls, 1);
  EXPECT_EQ(writesOf(app, kLane).size(), 2);
}

TEST(Files, AShownPictureClearsThePickerGuard) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(100, 100));
  EXPECT_FALSE(app.main->_preventExit);
}

}  // namespace
