// Files on a full disk, past their bounds, damaged or odd: the old file is always kept,
// and the caller is told.
#include "TestSupport.h"
#include "platform/BoundedRead.h"
#include "platform/DesktopFileStore.h"
#include "platform/RatingCounter.h"
#include "platform/UniqueFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace platform;
using testsupport::fileBytes;
using testsupport::SmallDisk;

namespace {

// Hidden and system entries are included so that leftovers with a leading dot show up. QDir sorts
// by name, which lets callers compare with a fixed list.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Files of this process may grow no further than `bytes` while it lives: a write past
// that fails (EFBIG) as it does on a full disk, and needs no root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // By default SIGXFSZ ends the process when a write passes the limit; once it is ignored, the
    // write returns an error instead.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler, so the low limit is never in force while the
    // signal could end the process.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Compared as raw bytes, the leading spaces and the multi-byte characters would show any trimming
// or change of encoding.
const QByteArray kOldBook = QStringLiteral("  朝,  昼,  夜").toUtf8();
const QString kNewBook = QStringLiteral("  a much longer word book than the one on the disk, with many phrases in it");

}  // namespace

TEST(FullDisk, AWriteThatDoesNotFitKeepsTheOldFileAndSaysSo) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.why().toStdString();
  DesktopFileStore store(disk.path());
  ASSERT_TRUE(store.write("word.txt", QString::fromUtf8(kOldBook)));
  disk.fill();

  EXPECT_FALSE(store.write("word.txt", kNewBook));
  EXPECT_EQ(fileBytes(store.pathOf("word.txt")), kOldBook);

  // The picture files: nothing under a picture's name, no temporary file left.
  const UniqueFileResult picture = writeUniqueFile(disk.path(), "shot", ".png", QByteArray(8192, 'p'));
  EXPECT_FALSE(picture.ok);

  // The rating counters keep their count.
  const QString ini = disk.path() + "/rating.ini";
  // Removing the filler makes room for the first count to be stored; the disk is filled again
  // before the second launch.
  QFile::remove(disk.path() + "/filler");
  RatingSettings settings;
  RatingCounter(ini, [] { return QDateTime(QDate(2024, 1, 1), QTime(9, 0)); }).countLaunch(settings);
  const QByteArray counted = fileBytes(ini);
  disk.fill();
  // A fresh counter on the next day has to start from the file. Its save fails, so the stored
  // count stays at 1.
  RatingCounter(ini, [] { return QDateTime(QDate(2024, 1, 2), QTime(9, 0)); }).countLaunch(settings);
  EXPECT_EQ(fileBytes(ini), counted);
  // No clock is passed, as this counter only reads.
  EXPECT_EQ(RatingCounter(ini, {}).launches(), 1);

  // No entry starts with "shot", so the failed picture left neither a partial file nor its name
  // behind.
  EXPECT_EQ(entries(disk.path()), (QStringList{"filler", "rating.ini", "word.txt"}));
}

TEST(FullDisk, AWriteCutShortAtTheLastFlushIsSeen) {
  // The same failure without root: the write fails when the buffered bytes go out, as a
  // full disk makes it fail inside the commit.
  QTemporaryDir dir;
  DesktopFileStore store(dir.path());
  ASSERT_TRUE(store.write("word.txt", QString::fromUtf8(kOldBook)));
  const QString ini = dir.filePath("rating.ini");
  RatingSettings settings;
  RatingCounter(ini, [] { return QDateTime(QDate(2024, 1, 1), QTime(9, 0)); }).countLaunch(settings);
  const QByteArray counted = fileBytes(ini);
  {
    // Sixteen bytes is less than the new word book or the 100-byte picture, so neither can be
    // written whole. The limit covers the whole process, hence the inner block: it is lifted
    // before the results are checked.
    FileSizeLimit limit(16);
    EXPECT_FALSE(store.write("word.txt", kNewBook));
    EXPECT_FALSE(writeUniqueFile(dir.path(), "shot", ".png", QByteArray(100, 'p')).ok);
    RatingCounter(ini, [] { return QDateTime(QDate(2024, 1, 2), QTime(9, 0)); }).countLaunch(settings);
  }
  EXPECT_EQ(fileBytes(store.pathOf("word.txt")), kOldBook);
  EXPECT_EQ(fileBytes(ini), counted);
  EXPECT_EQ(entries(dir.path()), (QStringList{"rating.ini", "word.txt"})) << "no temporary file left";
}

TEST(FileBounds, ReadsPastTheBoundDamagedOrOddFilesAreFailedReads) {
  QTemporaryDir dir;
  const qint64 bound = 64;
  struct Case {
    const char* what;
    QByteArray bytes;
    ReadStatus want;
  };
  // The bound is inclusive: 64 bytes read fine and 65 fail, rather than being cut to 64. The cut
  // sequence is a three-byte character with its last byte gone, so it fails as invalid text
  // although it is far below the bound.
  const Case cases[] = {
      {"at the bound", QByteArray(bound, 'a'), ReadStatus::Ok},
      {"one byte past it", QByteArray(bound + 1, 'a'), ReadStatus::Failed},
      {"invalid UTF-8", QByteArray("  ok,\xff\xfe,  ok"), ReadStatus::Failed},
      {"a cut UTF-8 sequence", QStringLiteral("  朝").toUtf8().chopped(1), ReadStatus::Failed},
      {"UTF-8 with full-width text", QStringLiteral("  朝，昼").toUtf8(), ReadStatus::Ok},
  };
  DesktopFileStore store(dir.path());
  for (const Case& c : cases) {
    ASSERT_TRUE(testsupport::putFile(dir.filePath("f.txt"), c.bytes));
    const ReadResult r = DesktopFileStore::readNow(store.pathOf("f.txt"), bound);
    EXPECT_EQ(r.status, c.want) << c.what;
    if (c.want == ReadStatus::Ok) {
      EXPECT_EQ(r.text.toUtf8(), c.bytes) << c.what;
    }
    EXPECT_EQ(fileBytes(dir.filePath("f.txt")), c.bytes) << c.what << ": left as it is";
  }

  // A FIFO or a device in the folder is refused at once, never waited on.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.txt")).constData(), 0600), 0);
  // Opening a FIFO to read normally blocks until a writer comes, and /dev/zero never ends, so
  // neither may be read like a plain file. The time limit also catches a refusal that comes only
  // after a wait.
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(DesktopFileStore::readNow(store.pathOf("fifo.txt")).status, ReadStatus::Failed);
  EXPECT_EQ(readBounded("/dev/zero", 1 << 20).status, BoundedReadStatus::Failed);
  EXPECT_LT(t.elapsed(), 2000);
}

TEST(FileBounds, ABigOrDamagedRatingFileIsLeftAloneAndNeverDue) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("rating.ini");
  RatingSettings settings;
  settings.daysUntilPrompt = 0;
  settings.launchesUntilPrompt = 1;
  // The first file passes the size bound by the length of its opening lines, as the padding alone
  // is kMaxBytes long. The second is short but holds invalid UTF-8. Both say launches=5, which
  // would meet the thresholds above if the file were accepted.
  const QByteArray cases[] = {
      "[General]\nlaunches=5\n" + QByteArray(RatingCounter::kMaxBytes, ';'),
      "[General]\nlaunches=5\nversion=\xff\xfe\n",
  };
  for (const QByteArray& bytes : cases) {
    ASSERT_TRUE(testsupport::putFile(ini, bytes));
    RatingCounter counter(ini, [] { return QDateTime(QDate(2024, 1, 1), QTime(9, 0)); });
    // Counting a launch and recording a choice both change the state, yet neither may write over a
    // file that could not be read.
    counter.countLaunch(settings);
    counter.record(RatingChoice::Later);
    EXPECT_FALSE(counter.isDue(settings));
    EXPECT_EQ(fileBytes(ini), bytes);
  }
}

TEST(FileBounds, RatingCountsWrittenByQSettingsStillRead) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("rating.ini");
  // As the counters were kept before: QSettings' ini with its serialised dates.
  testsupport::putFile(ini,
          "[General]\nfirstLaunch=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8a\\x97\\x1\\xee\\x62\\x80\\0)\n"
          "launches=3\nversion=1.0\n");
  // The counter gets no clock because the test only reads stored values and never counts a launch.
  RatingCounter counter(ini, {});
  EXPECT_EQ(counter.firstLaunch(), QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
  EXPECT_EQ(counter.launches(), 3);
}

TEST(FileModes, PicturesAreCreatedWithTheModeTheUmaskGives) {
  QTemporaryDir dir;
  for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
    // The umask belongs to the whole process, so it is put back before the assertions, which may
    // leave the test early.
    const mode_t old = ::umask(mask);
    const UniqueFileResult r = writeUniqueFile(dir.path(), "shot", ".png", "png bytes");
    ::umask(old);
    ASSERT_TRUE(r.ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(r.path).constData(), &st), 0);
    // For example, 022 gives 0644, 077 gives 0600 and 002 gives 0664. A file kept at the private
    // 0600 that temporary files usually have would fail for the first and last masks.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "umask " << std::oct << mask;
  }
}
