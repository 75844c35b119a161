/*
 * Exercises a camera roll that saves to a folder: pictures become whole PNG files under fresh
 * names, and a folder or picture that cannot be written gives a failed result. Most adds go
 * through addAndWait, which checks that the callback has not run inside the call and then turns
 * the event loop until it does. The last test calls add itself, because there the roll has to go
 * before it can answer. Each test has its own temporary folder, so exact file counts can be
 * checked.
 */
#include "TestSupport.h"
#include "platform/DesktopCameraRoll.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A wait that runs out becomes an ordinary failed result with the error "no answer", so a caller
// that expects success prints that reason.
AddResult addAndWait(CameraRoll& roll, const QImage& image) {
  std::optional<AddResult> got;
  roll.add(image, [&](const AddResult& r) { got = r; });
  EXPECT_FALSE(got.has_value()) << "the outcome comes on a later turn";
  if (!testsupport::waitFor([&] { return got.has_value(); }, 10000)) return {false, {}, "no answer"};
  return *got;
}

}  // namespace

TEST(DesktopCameraRoll, AddsNeverOverwrite) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("Pictures/app");
  const QDateTime fixed(QDate(2024, 3, 9), QTime(10, 20, 30));
  // The clock stands still, so all three adds start from the name 20240309-102030, which is
  // already taken, and the roll has to find another one each time.
  DesktopCameraRoll roll(folder, [&] { return fixed; });
  ASSERT_TRUE(QDir().mkpath(folder));
  // Someone else's file already holds the first name.
  const QString taken = QDir(folder).filePath("20240309-102030.png");
  {
    QFile f(taken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not ours");
  }

  QStringList paths;
  for (int i = 0; i < 3; ++i) {
    // The widths 10, 11 and 12 mark the pictures, so the sizes read back below show that every
    // path holds its own picture.
    const AddResult r = addAndWait(roll, testsupport::twoColourPicture(10 + i, 5));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    paths << r.path;
  }
  EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()).size(), 3);
  EXPECT_FALSE(paths.contains(taken));
  QFile f(taken);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "not ours");
  for (int i = 0; i < 3; ++i) {
    QImageReader reader(paths[i]);
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), QSize(10 + i, 5));
  }
  // Four is the foreign file plus three pictures; hidden files are listed too, so a leftover with
  // a leading dot would raise the count.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4) << "no temporary file left";
}

TEST(DesktopCameraRoll, CannotBrowseAndSaysSoLater) {
  QTemporaryDir dir;
  DesktopCameraRoll roll(dir.path());
  EXPECT_FALSE(roll.canBrowse());
  EXPECT_TRUE(roll.canAdd());
  std::optional<PickedFile> got;
  roll.browse([&](const PickedFile& p) { got = p; });
  EXPECT_FALSE(got.has_value());
  ASSERT_TRUE(testsupport::waitFor([&] { return got.has_value(); }));
  EXPECT_EQ(got->status, PickStatus::Unsupported);
}

TEST(DesktopCameraRoll, FailedAddReportsFailure) {
  QTemporaryDir dir;
  // A plain file stands where the path needs a folder, so "file/sub" cannot be created whatever
  // the user's rights.
  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  DesktopCameraRoll roll(dir.filePath("file/sub"));
  EXPECT_FALSE(addAndWait(roll, testsupport::twoColourPicture(4, 4)).ok);
  // Here the folder is fine and the null image is what makes the add fail.
  DesktopCameraRoll fine(dir.filePath("ok"));
  EXPECT_FALSE(addAndWait(fine, QImage()).ok);
}

TEST(DesktopCameraRoll, ThePictureIsWrittenWhenTheRollIsGoneBeforeItsAnswer) {
  // As at an exit while a save is under way: the picture is finished, whole, and the
  // answer goes nowhere.
  QTemporaryDir dir;
  // A finished picture as the app hands it over: premultiplied, with some transparency.
  QImage picture = testsupport::noisePicture(720, 960).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter(&picture).fillRect(0, 0, 300, 200, QColor(0, 128, 255, 90));
  bool answered = false;
  {
    DesktopCameraRoll roll(dir.path());
    roll.add(picture, [&](const AddResult&) { answered = true; });
  }
  // These turns give a queued answer its chance to run; without them the flag would be false
  // whatever the roll did.
  testsupport::turnEventLoop(5);
  EXPECT_FALSE(answered);
  const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].endsWith(".png"));
  // The same pixels as the PNG that Qt's default settings made before.
  const QImage before = QImage::fromData(testsupport::encode(picture, "PNG"));
  // PNG stores colours unpremultiplied, so translucent pixels can shift by rounding. Both sides
  // have been through PNG, which makes an exact comparison possible.
  EXPECT_EQ(QImage(dir.filePath(files[0])), before);
}
