#include "platform/DesktopFileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

bool isPlainFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QChar(0));
}

}  // namespace

DesktopFileStore::DesktopFileStore(QString directory) : directory_(std::move(directory)) {
  if (directory_.isEmpty())
    directory_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DesktopFileStore::pathOf(const QString& fileName) const {
  if (!isPlainFileName(fileName)) return {};
  return QDir(directory_).filePath(fileName);
}

ReadResult DesktopFileStore::readNow(const QString& path) {
  if (path.isEmpty()) return {ReadStatus::Failed, {}};
  QFileInfo info(path);
  if (!info.exists()) return {ReadStatus::Missing, {}};
  QFile file(path);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) return {ReadStatus::Failed, {}};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {ReadStatus::Failed, {}};
  return {ReadStatus::Ok, QString::fromUtf8(bytes)};
}

void DesktopFileStore::read(const QString& fileName, ReadDone done) {
  const QString path = pathOf(fileName);
  later_.post([path, done = std::move(done)] { done(readNow(path)); });
}

bool DesktopFileStore::write(const QString& fileName, const QString& text) {
  const QString path = pathOf(fileName);
  if (path.isEmpty()) return false;
  if (!QDir().mkpath(directory_)) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = text.toUtf8();
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace platform
