#include "platform/SafeWrite.h"

#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

// A sync that the file system does not support is no failure; any other error is.
bool syncFd(int fd) {
  if (::fsync(fd) == 0) return true;
  return errno == EINVAL || errno == EROFS;
}

}  // namespace

bool writeAllAndSync(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= n;
  }
  return syncFd(fd);
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // QSaveFile buffers; a full disk shows only when the buffer goes out. The flush inside
  // commit() does not report that, so flush and sync here first and give up on failure.
  if (file.write(bytes) != bytes.size() || !file.flush() || !syncFd(file.handle())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace platform
