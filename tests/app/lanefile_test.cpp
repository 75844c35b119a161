// The lane file over restarts: whatever the file held, the next deactivation writes the
// lane that was built from it, clean and ascending, and the start after that builds the
// same lane again; the word-book file stays as it was.
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <optional>

#include "app/harness/AppHarness.h"
#include "app/lane/LaneFile.h"
#include "app/text/WordBookFile.h"

namespace {

std::vector<int> laneOf(const Editor& editor) {
  std::vector<int> out;
  for (const LaneSlot& s : editor.laneSlots) {
    if (s.tool >= 0) out.push_back(s.tool);
  }
  return out;
}

// One run of the app on `files`, up to a deactivation; returns the lane it built.
std::vector<int> runAndDeactivate(const std::shared_ptr<platform::fake::FakeFileStore::State>& files) {
  AppHarness::Options o;
  o.before = [files](platform::fake::FakePlatform& p) { p.files = files; };
  AppHarness app(o);
  const std::vector<int> lane = laneOf(*app.editor);
  app.platform.fakeLifecycle.deactivate();
  return lane;
}

TEST(LaneFile, WhateverTheFileHeldComesBackCleanAfterARestart) {
  struct Case {
    const char* what;
    std::optional<QString> text;  // none: no file yet
    QString written;
  };
  const Case cases[] = {
      {"first start", std::nullopt, QStringLiteral("1,2,3,4,5,8,14,16,25,26,30")},
      {"garbage around numbers", QStringLiteral("x,7,,7x,-2, 6 ,\u0000,2"), QStringLiteral("2,6,7")},
      {"duplicates and numbers without a tool", QStringLiteral("9,30,30,21,1,52,1"), QStringLiteral("1,30")},
      {"more than the lane holds",
       QStringLiteral("51,50,39,38,36,35,34,33,32,30,28,27,26,25,24,22,20,19,18,17,16"),
       QStringLiteral("19,20,22,24,25,26,27,28,30,32,33,34,35,36,38,39,50,51")},
      {"invalid UTF-8", QString::fromUtf8(QByteArray("\xc3\x28,5,\xff,\xe2\x82,8")), QStringLiteral("5,8")},
      // Past the file's bound: read as a failed read, so the default lane.
      {"megabytes of text", QStringLiteral("1234567,").repeated(400000) + QStringLiteral("4"),
       QStringLiteral("1,2,3,4,5,8,14,16,25,26,30")},
      {"just within the bound", QStringLiteral(" ").repeated(int(LaneFile::kMaxBytes) - 2) + QStringLiteral("4"),
       QStringLiteral("4")},
      {"an empty lane", QString(), QString()},
  };
  const QString words = QStringLiteral("a,b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto files = std::make_shared<platform::fake::FakeFileStore::State>();
    if (c.text) files->files[LaneFile::fileName] = *c.text;
    files->files[WordBookFile::fileName] = words;

    const std::vector<int> first = runAndDeactivate(files);
    ASSERT_TRUE(files->files.contains(LaneFile::fileName));
    const QString written = files->files.value(LaneFile::fileName);
    // More than 18 numbers: the first 18 are taken, in the file's order.
    EXPECT_EQ(written, c.written);
    EXPECT_LE(first.size(), std::size_t(Editor::kLaneSlots));

    const std::vector<int> second = runAndDeactivate(files);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(second, sorted) << "the restart lays the same tools out ascending";
    EXPECT_EQ(files->files.value(LaneFile::fileName), written) << "and writes them back unchanged";
    EXPECT_EQ(files->files.value(WordBookFile::fileName), words) << "the word book comes back as it was";
  }
}

}  // namespace
