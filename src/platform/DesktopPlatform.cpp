/*
 * Builds the desktop services from one options struct, after the constructor has settled the
 * clock, storage folder, cache folder and rating file that the factories and the counter rely on.
 * The services made share state with the platform through pointers: one work queue for camera roll
 * and share, one counter for the rating prompts, and slots for the rating dialog and the owner
 * window that can be refilled later. attachStage() replaces the silent toast and fills the dialog
 * slot.
 */
#include "platform/DesktopPlatform.h"

#include "platform/DesktopCamera.h"
#include "platform/DesktopCameraRoll.h"
#include "platform/DesktopFileBrowser.h"
#include "platform/DesktopFileStore.h"
#include "platform/DesktopImageDecoder.h"
#include "platform/DesktopRatingPrompt.h"
#include "platform/DesktopShare.h"
#include "platform/StageRatingDialog.h"
#include "platform/StageToast.h"
#include "platform/WorkQueue.h"
#include "stage/ClockReal.h"

#include <QDir>

namespace platform {

namespace {

class SilentToast : public Toast {
 public:
  void show(const QString&) override {}
};

// Forwards to whatever dialog the platform holds at the time of asking.
class DialogSlot : public RatingDialog {
 public:
  // The outer pointer is shared with the platform, so setRatingDialog() also reaches prompts made
  // earlier; a copy of the inner one would keep the dialog of that moment.
  explicit DialogSlot(std::shared_ptr<std::shared_ptr<RatingDialog>> slot) : slot_(std::move(slot)) {}
  void present(const RatingSettings& texts, Chosen done) override {
    // With an empty slot `done` is dropped without being called.
    if (*slot_) (*slot_)->present(texts, std::move(done));
  }
  // An empty slot counts as shown, which makes DesktopRatingPrompt::promote() return early and
  // leave the rating due.
  bool isShown() const override { return !*slot_ || (*slot_)->isShown(); }

 private:
  std::shared_ptr<std::shared_ptr<RatingDialog>> slot_;
};

}  // namespace

DesktopPlatform::DesktopPlatform(DesktopPlatformOptions options) : options_(std::move(options)) {
  // The clock comes first: localTime() copies this pointer for the counter, and the cutoff below
  // reads it.
  if (!options_.clock) {
    ownClock_ = std::make_unique<stage::RealClock>();
    options_.clock = ownClock_.get();
  }
  if (options_.storageFolder.isEmpty()) options_.storageFolder = DesktopFileStore().directory();
  // Needs the storage folder settled above, since the default path is built from it.
  if (options_.ratingSettingsFile.isEmpty())
    options_.ratingSettingsFile = QDir(options_.storageFolder).filePath(QStringLiteral("rating.ini"));
  toast_ = std::make_shared<SilentToast>();
  ratingCounter_ = std::make_shared<RatingCounter>(options_.ratingSettingsFile, localTime());
  if (options_.cacheFolder.isEmpty()) options_.cacheFolder = DesktopShare::defaultFolder();
  worker_ = std::make_shared<WorkQueue>();
  // Share files older than a day have long been read by the mail client.
  const QDateTime cutoff = options_.clock->localDateTime().addSecs(-DesktopShare::kKeepSeconds);
  // The job carries its own copies of folder and cutoff, so it reads nothing from this object
  // while running.
  worker_->post([folder = options_.cacheFolder, cutoff] { DesktopShare::removeOldShareFiles(folder, cutoff); });
}

DesktopPlatform::~DesktopPlatform() = default;

std::unique_ptr<FileStore> DesktopPlatform::makeFileStore() {
  return std::make_unique<DesktopFileStore>(options_.storageFolder);
}

std::unique_ptr<CameraRoll> DesktopPlatform::makeCameraRoll() {
  return std::make_unique<DesktopCameraRoll>(options_.picturesFolder, localTime(), worker_);
}

std::unique_ptr<FileBrowser> DesktopPlatform::makeFileBrowser() {
  return std::make_unique<DesktopFileBrowser>(dialogOwner_);
}

// Writes into the QPointer shared with existing browsers; it turns null by itself when the window
// is destroyed.
void DesktopPlatform::setDialogOwner(QWindow* window) { *dialogOwner_ = window; }

std::unique_ptr<Camera> DesktopPlatform::makeCamera() { return std::make_unique<DesktopCamera>(); }

std::unique_ptr<ImageDecoder> DesktopPlatform::makeImageDecoder() { return std::make_unique<DesktopImageDecoder>(); }

std::unique_ptr<Share> DesktopPlatform::makeShare() {
  return std::make_unique<DesktopShare>(options_.cacheFolder, QStringLiteral("xdg-email"), worker_);
}

std::unique_ptr<RatingPrompt> DesktopPlatform::makeRatingPrompt() {
  return std::make_unique<DesktopRatingPrompt>(ratingCounter_, std::make_shared<DialogSlot>(ratingDialog_));
}

RatingCounter::Now DesktopPlatform::localTime() const {
  // The callback holds the bare clock pointer, not the platform, so it may be called only while
  // that clock lives.
  stage::Clock* clock = options_.clock;
  return [clock] { return clock->localDateTime(); };
}

void DesktopPlatform::attachStage(stage::Stage& stage) {
  setToast(std::make_shared<StageToast>(stage, *options_.clock));
  setRatingDialog(std::make_shared<StageRatingDialog>(stage));
}

Toast& DesktopPlatform::toast() { return *toast_; }

void DesktopPlatform::setToast(std::shared_ptr<Toast> toast) {
  // Null brings back the silent toast, so toast() can dereference without a check.
  toast_ = toast ? std::move(toast) : std::make_shared<SilentToast>();
}

void DesktopPlatform::setRatingDialog(std::shared_ptr<RatingDialog> dialog) { *ratingDialog_ = std::move(dialog); }

}  // namespace platform
