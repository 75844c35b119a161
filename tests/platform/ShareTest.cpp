/*
 * Checks sharing through a mail program: the picture becomes a PNG in the cache folder, the
 * program is started with its path, and the outcome comes back through a callback. StubMailer
 * takes the program's place on PATH and records its arguments, so a test can compare them one by
 * one. Other tests cover failures, the removal of old share files when DesktopPlatform starts, and
 * the mode of the file that stays behind. PATH and the umask belong to the whole process, so both
 * are put back after use.
 */
#include "TestSupport.h"
#include "platform/DesktopPlatform.h"
#include "platform/DesktopShare.h"
#include "stage/ClockManual.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
using testsupport::waitFor;

namespace {

// Puts a stand-in xdg-email first on PATH; it writes each argument it gets, NUL-ended,
// to a file and exits with the given code.
class StubMailer {
 public:
  explicit StubMailer(int exitCode = 0) : oldPath_(qgetenv("PATH")) {
    const QString script = bin_.filePath("xdg-email");
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    // Quoting "$@" keeps each argument whole, and since an argument cannot contain NUL, spaces and
    // newlines inside one survive the trip through the file.
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1'\nexit %2\n")
                .arg(argvFile(), QString::number(exitCode))
                .toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", bin_.path().toLocal8Bit() + ":" + oldPath_);
  }
  // The body runs before the members are destroyed, so PATH is restored before the folder it names
  // is removed.
  ~StubMailer() { qputenv("PATH", oldPath_); }

  QString argvFile() const { return bin_.filePath("argv"); }
  QStringList argv() const {
    QFile f(argvFile());
    // No file means the stub never ran, which reads as no arguments.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    // Even an empty file splits into one empty piece, so there is something for removeLast() to
    // take.
    for (const QByteArray& a : f.readAll().split('\0')) out << QString::fromUtf8(a);
    out.removeLast();  // after the last NUL
    return out;
  }

 private:
  QTemporaryDir bin_;
  QByteArray oldPath_;
};

}  // namespace

TEST(DesktopShare, HandsThePictureToTheMailerWithEveryArgumentUnchanged) {
  StubMailer mailer;
  QTemporaryDir cache;
  DesktopShare share(cache.path());
  ShareRequest request;
  request.image = testsupport::twoColourPicture(12, 7);
  const QString marker = cache.filePath("pwned");
  request.subject = QStringLiteral("$(touch %1); `touch %1` | cat > out & echo 'q' \"dq\" *").arg(marker);
  // The --attach inside the body has to stay part of that one argument and not turn into an
  // option.
  request.body = QStringLiteral("line one\nline\ttwo $HOME \\ ; --attach /etc/passwd");
  request.recipients = {QStringLiteral("a@example.com"), QStringLiteral("b'c@example.com")};
  std::optional<ShareResult> got;
  share.share(request, [&](const ShareResult& r) { got = r; });
  ASSERT_TRUE(waitFor([&] { return got.has_value(); }, 10000));
  ASSERT_TRUE(got->ok) << got->error.toStdString();

  const QStringList argv = mailer.argv();
  const QStringList want{"--subject", request.subject, "--body", request.body, "--attach", got->attachment,
                         "a@example.com", "b'c@example.com"};
  EXPECT_EQ(argv, want);
  EXPECT_TRUE(got->attachment.startsWith(cache.path()));
  QImageReader reader(got->attachment);
  EXPECT_EQ(reader.format(), "png");
  EXPECT_EQ(reader.size(), QSize(12, 7));
  EXPECT_FALSE(QFile::exists(marker)) << "the subject reached a shell";
}

TEST(DesktopShare, FailuresAreReported) {
  QTemporaryDir cache;
  ShareRequest request;
  request.image = testsupport::twoColourPicture(4, 4);

  {
    // This program starts and then exits with 3. The next block names one that cannot be started,
    // and its failure too must come after the call has returned.
    StubMailer failing(3);
    DesktopShare share(cache.path());
    std::optional<ShareResult> got;
    share.share(request, [&](const ShareResult& r) { got = r; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }, 10000));
    EXPECT_FALSE(got->ok);
  }
  {
    DesktopShare share(cache.path(), QStringLiteral("no-such-mailer-program"));
    std::optional<ShareResult> got;
    share.share(request, [&](const ShareResult& r) { got = r; });
    EXPECT_FALSE(got.has_value());
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
  }
  {
    StubMailer mailer;
    DesktopShare share(cache.path());
    std::optional<ShareResult> got;
    // The stub would succeed, so the failure has to come from the request's null image, before the
    // mailer is started.
    share.share(ShareRequest{}, [&](const ShareResult& r) { got = r; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok) << "no picture";
    EXPECT_TRUE(mailer.argv().isEmpty());
  }
}

TEST(DesktopShare, ShareFilesOlderThanADayGoAtStartUp) {
  QTemporaryDir cache;
  stage::ManualClock clock;
  // The ages are set against the same manual clock that the platform is given below.
  const QDateTime now = clock.localDateTime();
  struct File {
    QString name;
    qint64 ageSeconds;
    bool kept;
  };
  // One minute over a day is enough to be removed, and an hour is not. The two files of 30 days
  // stay because their names do not match: share-x.png has no number after the dash.
  const File files[] = {
      {"share.png", 2 * 24 * 3600, false},
      {"share-3.png", 24 * 3600 + 60, false},
      {".incoming-00ab12", 3 * 24 * 3600, false},  // a share cut off by a crash
      {"share-4.png", 3600, true},                 // the mail client may not have read it yet
      {"holiday.png", 30 * 24 * 3600, true},       // not ours
      {"share-x.png", 30 * 24 * 3600, true},
  };
  for (const File& f : files) {
    QFile file(cache.filePath(f.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.flush();  // else the write at close would set the time anew
    ASSERT_TRUE(file.setFileTime(now.addSecs(-f.ageSeconds), QFileDevice::FileModificationTime));
  }
  DesktopPlatformOptions options;
  options.storageFolder = cache.filePath("data");
  options.cacheFolder = cache.path();
  options.clock = &clock;
  {
    DesktopPlatform platform(options);
  }  // its worker has finished the sweep once it is gone
  for (const File& f : files) EXPECT_EQ(QFile::exists(cache.filePath(f.name)), f.kept) << f.name.toStdString();
}

TEST(DesktopShare, TheShareFileIsKeptAfterTheHandOverWithTheUmasksMode) {
  StubMailer mailer;
  QTemporaryDir cache;
  // 027 takes write from the group and everything from others, so a file created with 0666 ends up
  // as 0640.
  const mode_t old = ::umask(027);
  std::optional<ShareResult> got;
  {
    DesktopShare share(cache.path());
    share.share({testsupport::twoColourPicture(6, 6), "s", "b", {}}, [&](const ShareResult& r) { got = r; });
    // The wait is not asserted here, so that a timeout cannot leave the test before the umask is
    // restored.
    waitFor([&] { return got.has_value(); }, 10000);
  }
  ::umask(old);
  ASSERT_TRUE(got.has_value() && got->ok);
  EXPECT_TRUE(QFile::exists(got->attachment)) << "the mail client reads it later";
  // Qt reports the rights of the current user beside those of the owner, so 0640 shows up as both
  // pairs plus group read.
  EXPECT_EQ(QFile::permissions(got->attachment),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                QFileDevice::ReadGroup);
}
