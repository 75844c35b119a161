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
  Main& m = *app.main;
  EXPECT_EQ(m.register_str, QStringLiteral("hello,こんにちは,x"));
  EXPECT_FALSE(m.register_ary.has_value()) << "no text tool yet";
  m.toolSelect(16);  // the text tool goes on the lane: the book is built
  ASSERT_TRUE(m.tool16);
  ASSERT_TRUE(m.register_ary.has_value());
  EXPECT_EQ(*m.register_ary, (QStringList{"hello", "こんにちは", "x"}));
  m.register_ary->append(QStringLiteral("new"));

  // Taken off the lane with a long tap and put back: the book stays as it is.
  app.pickPicture(AppHarness::picture(400, 300));
  const QPointF button = app.centreOf(app.find(QStringLiteral("lane/16")));
  app.longPress(button.x(), button.y());
  ASSERT_FALSE(m.tool16);
  m.toolSelect(16);
  ASSERT_TRUE(m.tool16);
  EXPECT_EQ(m.register_ary->size(), 4);
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kWords), QStringList{QStringLiteral("hello,こんにちは,x,new")});
}

TEST(Files, TextToolFirstThenTheWordBookText) {
  AppHarness::Options o;
  o.before = [](auto& p) {
    p.files->holdReads = true;
    p.files->files[kLane] = QStringLiteral("16");
    p.files->files[kWords] = QStringLiteral("a,b");
  };
  AppHarness app(o);
  Main& m = *app.main;
  app.platform.files->release(kLane);
  app.settle();
  ASSERT_TRUE(m.tool16) << "built from the lane file";
  EXPECT_FALSE(m.register_ary.has_value()) << "never built before the file was read";
  app.platform.files->release();
  app.settle();
  ASSERT_TRUE(m.register_ary.has_value());
  EXPECT_EQ(*m.register_ary, (QStringList{"a", "b"}));
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kWords), QStringList{"a,b"}) << "written back unchanged";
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
  ASSERT_TRUE(app.main->tool16) << "on the default lane";
  ASSERT_TRUE(app.main->register_ary.has_value());
  app.main->register_ary->append(QStringLiteral("typed"));
  app.platform.fakeLifecycle.deactivate();
  app.platform.fakeLifecycle.exiting();
  EXPECT_TRUE(writesOf(app, kWords).isEmpty());
  EXPECT_EQ(writesOf(app, kLane).size(), 2);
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
