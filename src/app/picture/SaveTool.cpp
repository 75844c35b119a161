#include "app/picture/SaveTool.h"

#include "app/picture/FinishedPicture.h"
#include "app/editor/Editor.h"
#include "platform/Platform.h"
#include "stage/raster/Raster.h"

SaveTool::SaveTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

SaveTool::~SaveTool() = default;

void SaveTool::onButtonTap() {
  Tool::onButtonTap();
  if (laneButton) laneButton->gotoAndPlay(2);
  if (!editor || !editor->services.platform) return;
  if (!cameraRoll) cameraRoll = editor->services.platform->makeCameraRoll();
  if (!cameraRoll || !cameraRoll->canAdd()) return;
  saveOrAskPermission();
}

void SaveTool::saveOrAskPermission() {
  platform::Permissions& permissions = editor->services.platform->permissions();
  if (permissions.granted(platform::Permission::CameraRoll)) {
    saveToCameraRoll();
    return;
  }
  if (pending_) return;
  pending_ = true;
  std::weak_ptr<int> alive = alive_;
  try {
    permissions.request(platform::Permission::CameraRoll, [this, alive](bool granted) {
      if (alive.lock()) onPermissionAnswer(granted);
    });
  } catch (...) {
    // The request failing is the same to the user as a refusal.
    pending_ = false;
  }
}

void SaveTool::onPermissionAnswer(bool granted) {
  pending_ = false;
  if (granted && editor) saveToCameraRoll();
}

void SaveTool::saveToCameraRoll() {
  if (!editor || !cameraRoll) return;
  // Composed here, from the display tree; the camera roll encodes and writes it off this
  // thread and reports back on it.
  std::shared_ptr<stage::Raster> picture = FinishedPicture::compose(*editor);
  if (!picture) return;
  cameraRoll->add(picture->image(), [this](const platform::AddResult& result) {
    // A save that worked stays silent; one that failed must not look the same.
    if (!result.ok && editor) editor->status(kFailedText, 0xFF0000);
  });
}
