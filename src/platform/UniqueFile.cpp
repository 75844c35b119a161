#include "platform/UniqueFile.h"

#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// A new, empty temporary file in `dir`, created 0666 so that the umask gives its mode as it
// does for any file the user's programs make (QTemporaryFile would make it 0600).
int createTemporary(const QDir& dir, QString* path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name = QStringLiteral(".incoming-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    *path = dir.filePath(name);
    const int fd = ::open(QFile::encodeName(*path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

UniqueFileResult writeUniqueFile(const QString& directory, const QString& stem, const QString& suffix,
                                 const QByteArray& content) {
  if (!QDir().mkpath(directory)) return {false, {}, QStringLiteral("cannot create folder")};
  const QDir dir(directory);
  QString temp;
  const int fd = createTemporary(dir, &temp);
  if (fd < 0) return {false, {}, QStringLiteral("cannot create file")};
  // Every byte on the disk before the file gets its name: a full disk leaves no picture
  // that is cut short, only the failure.
  const bool written = writeAllAndSync(fd, content);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    QFile::remove(temp);
    return {false, {}, QStringLiteral("cannot write file")};
  }
  constexpr int kAttempts = 10000;
  for (int n = 1; n <= kAttempts; ++n) {
    const QString name = n == 1 ? stem + suffix : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    const QString path = dir.filePath(name);
    if (QFileInfo::exists(path)) continue;
    // QFile::rename never replaces an existing file, so a name taken between the check
    // and the move only costs another attempt.
    if (QFile::rename(temp, path)) return {true, path, {}};
  }
  QFile::remove(temp);
  return {false, {}, QStringLiteral("no free file name")};
}

}  // namespace platform
