/*
 * Keeps UTF-8 text files in one folder, addressed by bare file names. Reads are posted to a later
 * turn of the event loop, while writes run at once and return their outcome. Both get their path
 * from pathOf(), whose empty result marks a refused name.
 */
#include "platform/DesktopFileStore.h"

#include "platform/BoundedRead.h"
#include "platform/SafeWrite.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

// Keeps a name from leading out of the folder: "notes.txt" passes, "../notes.txt" and "a\b" do
// not. The backslash is refused even where it is no separator.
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

ReadResult DesktopFileStore::readNow(const QString& path, qint64 maxBytes) {
  const BoundedReadResult r = readBounded(path, maxBytes);
  switch (r.status) {
    case BoundedReadStatus::Missing: return {ReadStatus::Missing, {}};
    case BoundedReadStatus::Failed:
    case BoundedReadStatus::TooLarge: return {ReadStatus::Failed, {}};
    case BoundedReadStatus::Ok: break;
  }
  // A file that is not valid UTF-8 is not ours to rewrite.
  std::optional<QString> text = decodeUtf8(r.bytes);
  if (!text) return {ReadStatus::Failed, {}};
  return {ReadStatus::Ok, std::move(*text)};
}

void DesktopFileStore::read(const QString& fileName, ReadDone done, qint64 maxBytes) {
  const QString path = pathOf(fileName);
  // A refused name gives an empty path, which readBounded() reports as Failed. The file is opened
  // only when the posted call runs, so a write() made in between is what gets read.
  later_.post([path, maxBytes, done = std::move(done)] { done(readNow(path, maxBytes)); });
}

bool DesktopFileStore::write(const QString& fileName, const QString& text) {
  const QString path = pathOf(fileName);
  if (path.isEmpty()) return false;
  if (!QDir().mkpath(directory_)) return false;
  return replaceFile(path, text.toUtf8());
}

}  // namespace platform
