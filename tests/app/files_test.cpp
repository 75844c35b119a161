// The lane and word-book files: reads at start-up, the word-book hand-over in either
// order, writes on deactivation and exit, and the picker guard.
#include <gtest/gtest.h>

#include "app/harness/AppHarness.h"
#include "app/lane/LaneFile.h"
#include "app/text/WordBookFile.h"

namespace {

using platform::ReadStatus;

// Starts the editor on a fake file service and checks what is read and written around lifecycle
// events. The before hook seeds the files ahead of start-up, holdReads keeps the answers back
// until release(), and writes records name and text in order. The word book needs both its file's
// text and the text tool, so the tests bring these about in either order and then trigger a save
// by deactivation or exit.
const QString kLane = LaneFile::fileName;
const QString kWords = WordBookFile::fileName;

// Keeps the order of the recorded writes, so size() counts the saves of one file and last() is the
// newest.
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
  Editor& m = *app.editor;
  EXPECT_EQ(m.wordBookText, QStringLiteral("hello,こんにちは,x"));
  EXPECT_FALSE(m.wordBookPhrases.has_value()) << "no text tool yet";
  m.putToolOnLane(16);  // the text tool goes on the lane: the book is built
  ASSERT_TRUE(m.textTool);
  ASSERT_TRUE(m.wordBookPhrases.has_value());
  EXPECT_EQ(*m.wordBookPhrases, (QStringList{"hello", "こんにちは", "x"}));
  m.wordBookPhrases->append(QStringLiteral("new"));

  // Taken off the lane with a long tap and put back: the book stays as it is.
  app.pickPicture(AppHarness::picture(400, 300));
  const QPointF button = app.centreOf(app.find(QStringLiteral("lane/16")));
  app.longPress(button.x(), button.y());
  ASSERT_FALSE(m.textTool);
  m.putToolOnLane(16);
  ASSERT_TRUE(m.textTool);
  // Four phrases show that the book outlived the tool: building it again from the file's text
  // would give three and lose "new".
  EXPECT_EQ(m.wordBookPhrases->size(), 4);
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
  Editor& m = *app.editor;
  // Releasing the lane alone lets the text tool be built while the word-book read is still
  // pending.
  app.platform.files->release(kLane);
  app.settle();
  ASSERT_TRUE(m.textTool) << "built from the lane file";
  EXPECT_FALSE(m.wordBookPhrases.has_value()) << "never built before the file was read";
  app.platform.files->release();
  app.settle();
  ASSERT_TRUE(m.wordBookPhrases.has_value());
  EXPECT_EQ(*m.wordBookPhrases, (QStringList{"a", "b"}));
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kWords), QStringList{"a,b"}) << "written back unchanged";
}

// A save before the read has finished would replace the stored lane with one that never took it
// in. After the release the same event does write, which shows that the first one was held back by
// the pending read.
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
  auto& rows = app.editor->toolTable();
  // A 1 in column 0 puts a tool on the written lane. Setting rows 30, 2, 16 and 5 gives
  // "2,5,16,30", since the output follows the row numbers and not the order of setting.
  for (int n : {30, 2, 16, 5}) rows[std::size_t(n)][0] = 1;
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kLane), QStringList{"2,5,16,30"});
  for (auto& r : rows) r[0] = r[0] == 1 ? 0 : r[0];
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kLane).last(), QString()) << "an empty lane is written empty";
}

// A failed read still leaves a book that can be edited, but saving it would put the new phrases in
// place of a file whose content is unknown. The lane is saved on both events, hence two writes.
TEST(Files, AWordBookThatFailedToReadIsNeverWrittenBack) {
  AppHarness::Options o;
  o.before = [](auto& p) { p.files->readOverrides[kWords] = ReadStatus::Failed; };
  AppHarness app(o);
  ASSERT_TRUE(app.editor->textTool) << "on the default lane";
  ASSERT_TRUE(app.editor->wordBookPhrases.has_value());
  app.editor->wordBookPhrases->append(QStringLiteral("typed"));
  app.platform.fakeLifecycle.deactivate();
  app.platform.fakeLifecycle.exiting();
  EXPECT_TRUE(writesOf(app, kWords).isEmpty());
  EXPECT_EQ(writesOf(app, kLane).size(), 2);
}

TEST(Files, PickerGuardSwallowsOneDeactivationAndOneExit) {
  AppHarness app;
  // A cancelled pick shows no picture, so nothing clears the guard and it is still set after the
  // tap.
  app.platform.cameraRoll->browseResult = {platform::PickStatus::Cancelled, {}, {}, {}};
  app.tap(QStringLiteral("start_sp/cameraRoll_btn"));
  EXPECT_TRUE(app.editor->exitPrevented_);
  app.platform.fakeLifecycle.deactivate();  // the picker covered the app
  EXPECT_TRUE(app.platform.files->writes.isEmpty());
  EXPECT_FALSE(app.editor->exitPrevented_);
  app.platform.fakeLifecycle.deactivate();
  EXPECT_EQ(writesOf(app, kLane).size(), 1);

  // The first deactivation used up the guard, so the picker has to be opened again to set it for
  // the exit.
  app.tap(QStringLiteral("start_sp/cameraRoll_btn"));
  app.platform.fakeLifecycle.exiting();
  EXPECT_EQ(app.platform.fakeLifecycle.exitCalls, 0) << "a guarded exit does not exit";
  // Still the single write from the unguarded deactivation: a guarded exit does not save either.
  EXPECT_EQ(writesOf(app, kLane).size(), 1);
  app.platform.fakeLifecycle.exiting();
  EXPECT_EQ(app.platform.fakeLifecycle.exitCalls, 1);
  EXPECT_EQ(writesOf(app, kLane).size(), 2);
}

TEST(Files, AShownPictureClearsThePickerGuard) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(100, 100));
  EXPECT_FALSE(app.editor->exitPrevented_);
}

}  // namespace
