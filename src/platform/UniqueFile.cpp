#include "platform/UniqueFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace platform {

UniqueFileResult writeUniqueFile(const QString& directory, const QString& stem, const QString& suffix,
                                 const QByteArray& content) {
  if (!QDir().mkpath(directory)) return {false, {}, QStringLiteral("cannot create folder")};
  const QDir dir(directory);
  QTemporaryFile temp(dir.filePath(QStringLiteral(".incoming-XXXXXX")));
  if (!temp.open()) return {false, {}, QStringLiteral("cannot create file")};
  if (temp.write(content) != content.size() || !temp.flush())
    return {false, {}, QStringLiteral("cannot write file")};
  temp.close();
  constexpr int kAttempts = 10000;
  for (int n = 1; n <= kAttempts; ++n) {
    const QString name = n == 1 ? stem + suffix : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    const QString path = dir.filePath(name);
    if (QFileInfo::exists(path)) continue;
    // QFile::rename never replaces an existing file, so a name taken between the check
    // and the move only costs another attempt.
    if (temp.rename(path)) {
      temp.setAutoRemove(false);
      return {true, path, {}};
    }
  }
  return {false, {}, QStringLiteral("no free file name")};
}

}  // namespace platform
