#pragma once
// Share on a desktop: the picture is written as a PNG into the cache folder and handed to
// xdg-email, started directly with an argument list, so no text passes through a shell.
// The PNG is encoded and written off the application's thread.
#include "platform/Later.h"
#include "platform/Share.h"

#include <QDateTime>
#include <memory>

namespace platform {

class WorkQueue;

class DesktopShare : public Share {
 public:
  // How long a share file is kept: the mail client reads the attachment at a time of its
  // own, often only when the mail is sent, so it stays well past the hand-over.
  static constexpr qint64 kKeepSeconds = 24 * 60 * 60;

  // An empty folder means QStandardPaths::CacheLocation; `program` is looked up on PATH.
  // The pictures are encoded and written on `worker` (a queue of its own when null).
  explicit DesktopShare(QString cacheFolder = {}, QString program = QStringLiteral("xdg-email"),
                        std::shared_ptr<WorkQueue> worker = {});
  ~DesktopShare() override;

  void share(const ShareRequest& request, Shared done = {}) override;

  static QStringList arguments(const ShareRequest& request, const QString& attachment);
  // The cache folder an empty folder stands for.
  static QString defaultFolder();
  // Removes the share files (and leftovers of unfinished ones) in `folder` last written
  // before `cutoff`; nothing else in the folder is touched.
  static void removeOldShareFiles(const QString& folder, const QDateTime& cutoff);

 private:
  void handOver(const QString& program, const ShareRequest& request, const QString& attachment, Shared done);

  QString folder_;
  QString program_;
  std::shared_ptr<WorkQueue> worker_;
  Later later_;
};

}  // namespace platform
