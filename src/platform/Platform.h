#pragma once
// Where the app gets its platform services. Objects that answer asynchronously are made
// per use, so dropping one drops whatever it still had to report; the rest are shared.
#include "platform/Camera.h"
#include "platform/CameraRoll.h"
#include "platform/FileBrowser.h"
#include "platform/FileStore.h"
#include "platform/ImageDecoder.h"
#include "platform/Lifecycle.h"
#include "platform/Permissions.h"
#include "platform/RatingPrompt.h"
#include "platform/Share.h"
#include "platform/Toast.h"

#include <memory>

namespace platform {

class Platform {
 public:
  virtual ~Platform() = default;

  virtual std::unique_ptr<FileStore> makeFileStore() = 0;
  virtual std::unique_ptr<CameraRoll> makeCameraRoll() = 0;
  virtual std::unique_ptr<FileBrowser> makeFileBrowser() = 0;
  virtual std::unique_ptr<Camera> makeCamera() = 0;
  virtual std::unique_ptr<ImageDecoder> makeImageDecoder() = 0;
  virtual std::unique_ptr<Share> makeShare() = 0;
  // Each prompt is configured anew by its maker; all share one count of days and launches.
  virtual std::unique_ptr<RatingPrompt> makeRatingPrompt() = 0;

  virtual Permissions& permissions() = 0;
  virtual Toast& toast() = 0;
  virtual Lifecycle& lifecycle() = 0;
};

}  // namespace platform
