#pragma once
// Hands a finished picture to the system's share sheet as a mail attachment.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

struct ShareRequest {
  QImage image;
  QString subject;
  QString body;
  QStringList recipients;
};

struct ShareResult {
  bool ok = false;
  QString attachment;  // the file handed over
  QString error;
};

class Share {
 public:
  using Shared = std::function<void(const ShareResult&)>;

  virtual ~Share() = default;

  // `done` (optional) runs on a later turn of the event loop with the outcome, and not at
  // all once this object is gone.
  virtual void share(const ShareRequest& request, Shared done = {}) = 0;
};

}  // namespace platform
