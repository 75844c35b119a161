#pragma once
// Tool 2, save: burns the objects in and adds the finished picture to the camera roll,
// asking for the camera-roll permission first where it is not granted yet.
#include <QString>
#include <memory>

#include "app/lane/Tool.h"

namespace platform {
class CameraRoll;
}

class SaveTool : public Tool {
 public:
  static constexpr int kNumber = 2;
  static inline const QString kFailedText = QStringLiteral("Could not save the picture");
  SaveTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~SaveTool() override;
  void onButtonTap() override;

  // Saves at once when the permission is granted, else asks for it (once at a time).
  void saveOrAskPermission();
  // The answer to the permission request.
  void onPermissionAnswer(bool granted);
  // The save proper.
  void saveToCameraRoll();

  std::unique_ptr<platform::CameraRoll> cameraRoll;
  bool requestPending() const { return pending_; }

 private:
  bool pending_ = false;
  // Lets an answer that arrives after the tool left the lane find nobody.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
