#include "platform/BoundedRead.h"

#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

BoundedReadResult readBounded(const QString& path, qint64 maxBytes) {
  if (path.isEmpty()) return {BoundedReadStatus::Failed, {}};
  // Non-blocking, so that opening a FIFO never waits for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {errno == ENOENT ? BoundedReadStatus::Missing : BoundedReadStatus::Failed, {}};
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {BoundedReadStatus::Failed, {}};
  if (st.st_size > maxBytes) return {BoundedReadStatus::TooLarge, {}};
  // The size may change while we read: read up to one byte past the bound and judge by
  // what came.
  QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
  qint64 got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > maxBytes) return {BoundedReadStatus::TooLarge, {}};
      bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, got * 2 + 64)));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return {BoundedReadStatus::Failed, {}};
    }
    if (n == 0) break;
    got += n;
  }
  if (got > maxBytes) return {BoundedReadStatus::TooLarge, {}};
  bytes.truncate(qsizetype(got));
  return {BoundedReadStatus::Ok, bytes};
}

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decode(bytes);
  if (decode.hasError()) return std::nullopt;
  return text;
}

}  // namespace platform
