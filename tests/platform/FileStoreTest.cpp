/*
 * Checks a text store kept in a folder: reads answer through a callback on a later event-loop
 * turn, while writes return their outcome directly. readAndWait joins the two styles by turning
 * the loop until the callback has run. Files are mostly prepared and inspected as raw bytes, not
 * through the store, so the encoding on disk is tested as well.
 */
#include "TestSupport.h"
#include "platform/DesktopFileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::fileBytes;
using testsupport::putFile;
using testsupport::waitFor;

namespace {

// The optional stays empty if no answer came in time, so callers assert on it before they look at
// the result.
std::optional<ReadResult> readAndWait(FileStore& store, const QString& name) {
  std::optional<ReadResult> got;
  store.read(name, [&](const ReadResult& r) { got = r; });
  waitFor([&] { return got.has_value(); });
  return got;
}

}  // namespace

TEST(DesktopFileStore, ReadArrivesOnlyAfterTheEventLoopTurns) {
  QTemporaryDir dir;
  // The ideographic space and full-width punctuation must come back unchanged, next to the plain
  // commas.
  const QString text = QStringLiteral("1,14,4\u3000句読点，です");
  ASSERT_TRUE(putFile(dir.filePath("lane.txt"), text.toUtf8()));
  DesktopFileStore store(dir.path());
  std::optional<ReadResult> got;
  store.read("lane.txt", [&](const ReadResult& r) { got = r; });
  EXPECT_FALSE(got.has_value()) << "the read must not complete inside the call";
  ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
  EXPECT_EQ(got->status, ReadStatus::Ok);
  EXPECT_EQ(got->text, text);
}

TEST(DesktopFileStore, MissingFileIsToldApartFromAFailedRead) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("folder.txt");  // exists, but cannot be read as a file
  DesktopFileStore store(dir.path());

  const auto missing = readAndWait(store, "none.txt");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, ReadStatus::Missing);
  // textOr gives the fallback for missing and failed reads alike, so only the status tells a
  // caller which of the two happened.
  EXPECT_EQ(missing->textOr("1,14,4"), "1,14,4");

  const auto failed = readAndWait(store, "folder.txt");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->status, ReadStatus::Failed);
  EXPECT_EQ(failed->textOr("dflt"), "dflt");

  // A name that leads out of the folder is refused as Failed, not looked up and reported as
  // Missing.
  const auto outside = readAndWait(store, "../escape.txt");
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->status, ReadStatus::Failed);
}

TEST(DesktopFileStore, NoCallbackOnceTheStoreIsGone) {
  QTemporaryDir dir;
  bool called = false;
  {
    DesktopFileStore store(dir.path());
    // The store goes before the loop turns, so its answer is still pending; a late call could
    // reach objects its caller has already destroyed.
    store.read("x.txt", [&](const ReadResult&) { called = true; });
  }
  testsupport::turnEventLoop(5);
  EXPECT_FALSE(called);
}

TEST(DesktopFileStore, WriteReplacesTheWholeFileAndCreatesTheFolder) {
  QTemporaryDir dir;
  // Neither "deep" nor "store" exists yet, so the first write has to create both levels.
  const QString folder = dir.filePath("deep/store");
  DesktopFileStore store(folder);
  ASSERT_TRUE(store.write("word.txt", QStringLiteral("a long first content, with words")));
  // The second text is shorter than the first, so writing over the old bytes without cutting the
  // file would leave a tail.
  ASSERT_TRUE(store.write("word.txt", QStringLiteral("短い")));
  EXPECT_EQ(fileBytes(store.pathOf("word.txt")), QStringLiteral("短い").toUtf8()) << "no BOM, no newline";
  // A null string still makes a file of zero bytes; it does not delete the old one.
  ASSERT_TRUE(store.write("word.txt", QString()));
  EXPECT_TRUE(QFile::exists(store.pathOf("word.txt")));
  EXPECT_EQ(QFileInfo(store.pathOf("word.txt")).size(), 0);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

TEST(DesktopFileStore, FailedWriteReportsFailureAndKeepsWhatWasThere) {
  QTemporaryDir dir;
  // The target name is taken by a folder holding a file.
  QDir(dir.path()).mkpath("lane.txt");
  // The file inside keeps the folder from being empty, so it cannot simply be removed or replaced
  // by a rename.
  ASSERT_TRUE(putFile(dir.filePath("lane.txt/keep"), "kept"));
  DesktopFileStore store(dir.path());
  EXPECT_FALSE(store.write("lane.txt", "1,2,3"));
  EXPECT_EQ(fileBytes(dir.filePath("lane.txt/keep")), "kept");

  // The store's folder is a file.
  ASSERT_TRUE(putFile(dir.filePath("plain"), "old content"));
  // The store would need a folder at this path, but a plain file is there, and the failed write
  // must not replace it.
  DesktopFileStore blocked(dir.filePath("plain"));
  EXPECT_FALSE(blocked.write("lane.txt", "1,2,3"));
  EXPECT_EQ(fileBytes(dir.filePath("plain")), "old content");

  // A name that is not a plain file name never leaves the folder.
  EXPECT_FALSE(store.write("../outside.txt", "x"));
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("../outside.txt")));
  // The count leaves out folders, so lane.txt is not in it, and a leftover temporary file from any
  // of the failed writes to this folder would show.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "only 'plain'";
}
