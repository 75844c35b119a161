// Odd files picked in the file browser, on the start screen and for the pattern fill's photo
// tile: each is refused like a picture that does not decode (the start screen stays,
// nothing is written, nothing is filled); a real picture through the same road still opens.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <sys/stat.h>

#include "app/harness/AppHarness.h"
#include "fills_fixture.h"
#include "platform/DesktopFileBrowser.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

AppHarness::Options browserOnly() {
  AppHarness::Options o;
  o.before = [](platform::fake::FakePlatform& p) { p.cameraRoll->canBrowse = false; };
  return o;
}

// Taps `button` with `path` chosen in the browser and waits for the read.
void pickFile(AppHarness& app, const QString& path,
              const QString& button = QStringLiteral("start_sp/cameraRoll_btn")) {
  const int before = app.platform.fileBrowser->delivered;
  app.platform.fileBrowser->chosenPath = path;
  app.tap(button);
  QElapsedTimer t;
  t.start();
  while (app.platform.fileBrowser->delivered == before && t.elapsed() < 10000) {
    app.settle();
    QThread::msleep(1);
  }
  app.settle();
}

}  // namespace

TEST(StartScreenOddFiles, EachIsRefusedLikeABrokenPicture) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString fifoLink = dir.filePath(QStringLiteral("holiday.png"));
  ASSERT_TRUE(QFile::link(fifo, fifoLink));
  const QString zeroLink = dir.filePath(QStringLiteral("zero.png"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));
  const QString huge = dir.filePath(QStringLiteral("huge.jpg"));
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.resize(platform::DesktopFileBrowser::kMaxPickedBytes + 1);
  }
  const QString empty = dir.filePath(QStringLiteral("empty.png"));
  {
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  AppHarness app(browserOnly());
  const QString markup = app.editor->startMessage->htmlText();
  for (const QString& path : {QStringLiteral("/dev/zero"), zeroLink, fifo, fifoLink, huge, empty}) {
    SCOPED_TRACE(path.toStdString());
    pickFile(app, path);
    ASSERT_EQ(app.platform.fileBrowser->delivered > 0, true);
    EXPECT_NE(app.editor->startSheet, nullptr);
    EXPECT_EQ(app.editor->pictureContainer, nullptr);
    EXPECT_EQ(app.editor->startMessage->htmlText(), markup) << "no message, as for a decoder error";
  }

  // The same road with a real picture still opens it.
  const QString good = dir.filePath(QStringLiteral("good.png"));
  ASSERT_TRUE(AppHarness::picture(1440, 1920).save(good, "PNG"));
  pickFile(app, good);
  ASSERT_NE(app.editor->pictureContainer, nullptr);
  EXPECT_EQ(app.editor->startSheet, nullptr);
  EXPECT_EQ(app.editor->photoLayer->raster()->width(), 720);
  EXPECT_EQ(app.editor->photoLayer->raster()->height(), 960);
}

TEST(PatternFillOddFiles, APhotoTileFromAFifoOrADeviceFillsNothing) {
  // The pattern fill's "load image" takes the same road as the start screen.
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("tile.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  FillApp f;
  f.app.platform.cameraRoll->canBrowse = false;
  stage::Node* text = f.textWithPanel();
  for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    pickFile(f.app, path, QStringLiteral("panel_le/load_myText"));
    EXPECT_EQ(f.patternFill().photoTile, nullptr);
    EXPECT_FALSE(LetterFill::hasLetterFill(*text));
    EXPECT_NE(f.panel(), nullptr);
  }
  // A real picture through the same road gives the tile: its top-left corner at its own
  // size.
  const QString good = dir.filePath(QStringLiteral("good.png"));
  QImage photo(400, 300, QImage::Format_RGB32);
  photo.fill(qRgb(200, 10, 10));
  ASSERT_TRUE(photo.save(good, "PNG"));
  pickFile(f.app, good, QStringLiteral("panel_le/load_myText"));
  ASSERT_NE(f.patternFill().photoTile, nullptr);
  EXPECT_EQ(f.patternFill().photoTile->pixel(50, 50), 0xFFC80A0Au);
  EXPECT_TRUE(LetterFill::hasLetterFill(*text));
}
