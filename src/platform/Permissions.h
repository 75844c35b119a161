#pragma once
// Run-time permissions the platform may ask the user for before the camera, the camera
// roll or storage can be used.
#include <functional>

namespace platform {

enum class Permission { Camera, CameraRoll, Storage };

enum class PermissionStatus {
  Unknown,  // not asked yet
  Granted,
  Denied,
};

class Permissions {
 public:
  using Answer = std::function<void(bool granted)>;

  virtual ~Permissions() = default;

  virtual PermissionStatus status(Permission permission) const = 0;
  bool granted(Permission permission) const { return status(permission) == PermissionStatus::Granted; }

  // Asks for the permission; `answer` runs on a later turn of the event loop, never
  // inside this call, and not at all once this object is gone.
  virtual void request(Permission permission, Answer answer) = 0;
};

}  // namespace platform
