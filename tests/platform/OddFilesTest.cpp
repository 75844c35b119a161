// Picked files that are no pictures at all: devices, FIFOs (also behind a symlink), files
// too long or empty. Each is refused without blocking the event loop or growing memory.
#include "TestSupport.h"
#include "platform/DesktopFileBrowser.h"
#include "platform/DesktopImageDecoder.h"
#include "platform/RegularFileRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace testsupport;

namespace {

// The process's peak resident size in KiB since the last reset.
qint64 peakKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}
qint64 residentKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}
void resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

struct OddFiles {
  QTemporaryDir dir;
  QString fifo = dir.filePath(QStringLiteral("pipe"));
  QString fifoLink = dir.filePath(QStringLiteral("pipe.png"));
  QString zeroLink = dir.filePath(QStringLiteral("zero.png"));
  QString tooLong = dir.filePath(QStringLiteral("huge.png"));
  QString empty = dir.filePath(QStringLiteral("empty.png"));

  OddFiles() {
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    QFile::link(fifo, fifoLink);
    QFile::link(QStringLiteral("/dev/zero"), zeroLink);
    // Sparse: one byte past the limit costs no disk.
    QFile big(tooLong);
    if (big.open(QIODevice::WriteOnly)) big.resize(DesktopFileBrowser::kMaxPickedBytes + 1);
    QFile e(empty);
    if (e.open(QIODevice::WriteOnly)) e.close();
  }
};

}  // namespace

TEST(OddFiles, EveryOneIsRefusedWithMemoryBounded) {
  OddFiles f;
  struct Case {
    const char* name;
    QString path;
  };
  const Case cases[] = {
      {"/dev/zero", QStringLiteral("/dev/zero")},
      {"/dev/urandom", QStringLiteral("/dev/urandom")},
      {"a .png symlink to /dev/zero", f.zeroLink},
      {"a FIFO", f.fifo},
      {"a .png symlink to a FIFO", f.fifoLink},
      {"a file one byte over the limit", f.tooLong},
      {"an empty file", f.empty},
      {"a folder", f.dir.path()},
  };
  const qint64 idle = residentKb();
  resetPeak();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PickedFile picked = DesktopFileBrowser::readPicked(c.path);
    EXPECT_EQ(picked.status, PickStatus::Failed);
    EXPECT_TRUE(picked.bytes.isEmpty());
    const DecodeResult decoded = DesktopImageDecoder::decodeFileNow(c.path, {});
    EXPECT_FALSE(decoded.ok);
  }
  EXPECT_LT(peakKb() - idle, 64 * 1024) << "reading refused files must not grow memory";
}

TEST(OddFiles, TheBoundIsTheLimitItself) {
  // What is refused is only what is longer than the limit, whatever size it reports.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("p.png"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("12345");
  file.close();
  const FileRead exact = readRegularFile(path, 5);
  EXPECT_TRUE(exact.ok);
  EXPECT_EQ(exact.bytes, "12345");
  EXPECT_FALSE(readRegularFile(path, 4).ok);
  EXPECT_FALSE(readRegularFile(QStringLiteral("/dev/zero"), 4).ok);
}

TEST(OddFiles, PickingAFifoNeverBlocksTheEventLoop) {
  OddFiles f;
  // Were the FIFO read on the event loop's thread, it would wait for a writer: this one
  // comes only after a second and a half, so a blocked loop shows as a long gap.
  std::thread writer([path = f.fifo] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      (void)!::write(fd, "abc", 3);
      ::close(fd);
    }
  });
  for (const QString& path : {f.fifo, f.fifoLink}) {
    SCOPED_TRACE(path.toStdString());
    Later later;
    std::optional<PickedFile> got;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longestGap = 0;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      ++ticks;
      longestGap = std::max(longestGap, clock.elapsed() - last);
      last = clock.elapsed();
    });
    timer.start(10);
    DesktopFileBrowser::readPickedLater(path, later.handle(), [&](const PickedFile& p) { got = p; });
    EXPECT_FALSE(got.has_value()) << "the result never comes inside the call";
    ASSERT_TRUE(waitFor([&] { return got.has_value() && ticks >= 5; }, 10000));
    EXPECT_EQ(got->status, PickStatus::Failed);
    EXPECT_LT(longestGap, 1000) << "the event loop was blocked";
  }
  writer.join();
}
