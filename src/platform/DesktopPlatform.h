#pragma once
// The platform services of a desktop session. The toast and the rating dialog draw over
// the app's own display, so the shell hands them in once the stage exists.
#include "platform/DesktopLifecycle.h"
#include "platform/DesktopPermissions.h"
#include "platform/Platform.h"
#include "platform/RatingCounter.h"
#include "platform/RatingDialog.h"
#include "stage/Clock.h"

#include <QPointer>
#include <QWindow>
#include <memory>

namespace stage {
class Stage;
}

namespace platform {

class WorkQueue;

struct DesktopPlatformOptions {
  QString storageFolder;   // empty: QStandardPaths::AppDataLocation
  QString picturesFolder;  // empty: Pictures/<application name>
  QString cacheFolder;     // empty: QStandardPaths::CacheLocation
  QString ratingSettingsFile;  // empty: rating.ini in the storage folder
  // The source of the local date and time (rating counts, picture names); null: the
  // platform keeps a real clock of its own. Must outlive the platform.
  stage::Clock* clock = nullptr;
};

class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(DesktopPlatformOptions options = {});
  ~DesktopPlatform() override;

  std::unique_ptr<FileStore> makeFileStore() override;
  std::unique_ptr<CameraRoll> makeCameraRoll() override;
  std::unique_ptr<FileBrowser> makeFileBrowser() override;
  std::unique_ptr<Camera> makeCamera() override;
  std::unique_ptr<ImageDecoder> makeImageDecoder() override;
  std::unique_ptr<Share> makeShare() override;
  std::unique_ptr<RatingPrompt> makeRatingPrompt() override;

  Permissions& permissions() override { return permissions_; }
  Toast& toast() override;
  Lifecycle& lifecycle() override { return lifecycle_; }
  DesktopLifecycle& desktopLifecycle() { return lifecycle_; }

  // Draws the toast and the rating dialog over this stage from now on.
  void attachStage(stage::Stage& stage);
  // Until a stage is attached or these are set, the toast shows nothing and no rating
  // dialog appears.
  void setToast(std::shared_ptr<Toast> toast);
  void setRatingDialog(std::shared_ptr<RatingDialog> dialog);
  // The window the platform's desktop dialogs are modal to.
  void setDialogOwner(QWindow* window);

 private:
  RatingCounter::Now localTime() const;

  DesktopPlatformOptions options_;
  std::unique_ptr<stage::Clock> ownClock_;
  DesktopPermissions permissions_;
  DesktopLifecycle lifecycle_;
  std::shared_ptr<Toast> toast_;
  // Shared with the prompts made, which may outlive a change of dialog.
  std::shared_ptr<std::shared_ptr<RatingDialog>> ratingDialog_ = std::make_shared<std::shared_ptr<RatingDialog>>();
  std::shared_ptr<RatingCounter> ratingCounter_;
  // Saves and shares encode and write here; the last of them finishes before the platform
  // is gone, which main() leaves until after the event loop.
  std::shared_ptr<WorkQueue> worker_;
  // Shared with the file browsers made, which may outlive a change of owner.
  std::shared_ptr<QPointer<QWindow>> dialogOwner_ = std::make_shared<QPointer<QWindow>>();
};

}  // namespace platform
