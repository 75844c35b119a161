#include "platform/RegularFileRead.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileRead refused(const QString& why) { return {false, {}, why}; }

QString systemError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// Closes the descriptor on every way out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileRead readRegularFile(const QString& path, qint64 maxBytes) {
  if (path.isEmpty()) return refused(QStringLiteral("no file"));
  const QByteArray native = QFile::encodeName(path);
  Descriptor d;
  // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
  do {
    d.fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (d.fd < 0 && errno == EINTR);
  if (d.fd < 0) return refused(systemError(errno));
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) return refused(systemError(errno));
  if (!S_ISREG(st.st_mode)) return refused(QStringLiteral("not a regular file"));
  if (st.st_size > maxBytes) return refused(QStringLiteral("file is too large"));
  // A regular file never blocks; reads go on normally from here.
  const int flags = ::fcntl(d.fd, F_GETFL);
  if (flags >= 0) ::fcntl(d.fd, F_SETFL, flags & ~O_NONBLOCK);

  // The reported size is only a hint (the file may grow while it is read): one byte more
  // than the limit is enough to tell a file that is too long.
  const qint64 cap = maxBytes + 1;
  QByteArray bytes;
  bytes.resize(std::min<qint64>(std::max<qint64>(st.st_size, 0) + 1, cap));
  qint64 got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got >= cap) break;
      bytes.resize(std::min<qint64>(std::max<qint64>(got * 2, 64 * 1024), cap));
    }
    const ssize_t n = ::read(d.fd, bytes.data() + got, std::size_t(bytes.size() - got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return refused(systemError(errno));
    }
    if (n == 0) break;
    got += n;
  }
  if (got > maxBytes) return refused(QStringLiteral("file is too large"));
  bytes.resize(got);
  return {true, std::move(bytes), {}};
}

}  // namespace platform
