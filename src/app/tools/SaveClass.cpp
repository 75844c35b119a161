#include "app/tools/SaveClass.h"

#include "app/FinishedPicture.h"
#include "app/Main.h"
#include "platform/Platform.h"
#include "stage/raster/Raster.h"

SaveClass::SaveClass(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

SaveClass::~SaveClass() = default;

void SaveClass::exe() {
  Tools::exe();
  if (tool_mc) tool_mc->gotoAndPlay(2);
  if (!mc || !mc->services.platform) return;
  if (!cameraRoll) cameraRoll = mc->services.platform->makeCameraRoll();
  if (!cameraRoll || !cameraRoll->canAdd()) return;
  permission();
}

void SaveClass::permission() {
  platform::Permissions& permissions = mc->services.platform->permissions();
  if (permissions.granted(platform::Permission::CameraRoll)) {
    cameraRoll_exe();
    return;
  }
  if (pending_) return;
  pending_ = true;
  std::weak_ptr<int> alive = alive_;
  try {
    permissions.request(platform::Permission::CameraRoll, [this, alive](bool granted) {
      if (alive.lock()) permissionRoll(granted);
    });
  } catch (...) {
    // The request failing is the same to the user as a refusal.
    pending_ = false;
  }
}

void SaveClass::permissionRoll(bool granted) {
  pending_ = false;
  if (granted && mc) cameraRoll_exe();
}

void SaveClass::cameraRoll_exe() {
  if (!mc || !cameraRoll) return;
  // Composed here, from the display tree; the camera roll encodes and writes it off this
  // thread and reports back on it.
  std::shared_ptr<stage::Raster> picture = FinishedPicture::compose(*mc);
  if (!picture) return;
  cameraRoll->add(picture->image(), [this](const platform::AddResult& result) {
    // A save that worked stays silent; one that failed must not look the same.
    if (!result.ok && mc) mc->status(kFailedText, 0xFF0000);
  });
}
