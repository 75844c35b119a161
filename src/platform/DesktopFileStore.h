#pragma once
// FileStore on a desktop folder (by default the application's data location); writes go
// through a temporary file that replaces the old one only once it is wholly on the disk, so
// a crash or a full disk never leaves a half-written or emptied file.
#include "platform/FileStore.h"
#include "platform/Later.h"

namespace platform {

class DesktopFileStore : public FileStore {
 public:
  // An empty directory means QStandardPaths::AppDataLocation.
  explicit DesktopFileStore(QString directory = {});

  void read(const QString& fileName, ReadDone done, qint64 maxBytes = kDefaultMaxBytes) override;
  bool write(const QString& fileName, const QString& text) override;

  QString directory() const { return directory_; }
  // The full path of a file in the store, or empty when the name is not a plain file name.
  QString pathOf(const QString& fileName) const;

  static ReadResult readNow(const QString& path, qint64 maxBytes = kDefaultMaxBytes);

 private:
  QString directory_;
  Later later_;
};

}  // namespace platform
