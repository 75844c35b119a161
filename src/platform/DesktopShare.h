#pragma once
// Share on a desktop: the picture is written as a PNG into the cache folder and handed to
// xdg-email, started directly with an argument list, so no text passes through a shell.
#include "platform/Later.h"
#include "platform/Share.h"

namespace platform {

class DesktopShare : public Share {
 public:
  // An empty folder means QStandardPaths::CacheLocation; `program` is looked up on PATH.
  explicit DesktopShare(QString cacheFolder = {}, QString program = QStringLiteral("xdg-email"));

  void share(const ShareRequest& request, Shared done = {}) override;

  static QStringList arguments(const ShareRequest& request, const QString& attachment);

 private:
  QString folder_;
  QString program_;
  Later later_;
};

}  // namespace platform
