#pragma once
// CameraRoll on a desktop: there is no collection to browse (the caller uses a
// FileBrowser), and added pictures become new PNG files in a pictures folder.
#include "platform/CameraRoll.h"
#include "platform/Later.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace platform {

class WorkQueue;

class DesktopCameraRoll : public CameraRoll {
 public:
  using Now = std::function<QDateTime()>;

  // An empty folder means the user's Pictures folder, in a subfolder named after the
  // application; `now` names the files (the local time by default). The pictures are encoded
  // and written on `worker` (a queue of its own when null).
  explicit DesktopCameraRoll(QString folder = {}, Now now = {}, std::shared_ptr<WorkQueue> worker = {});
  ~DesktopCameraRoll() override;

  bool canBrowse() const override { return false; }
  void browse(Picked done) override;
  bool canAdd() const override { return true; }
  void add(const QImage& image, Added done = {}) override;

  QString folder() const { return folder_; }

 private:
  QString folder_;
  Now now_;
  std::shared_ptr<WorkQueue> worker_;
  Later later_;
};

}  // namespace platform
