#pragma once
// Permissions on a desktop, which has no permission system: everything is granted, and a
// request is answered on a later turn of the event loop as a real platform would.
#include "platform/Later.h"
#include "platform/Permissions.h"

namespace platform {

class DesktopPermissions : public Permissions {
 public:
  PermissionStatus status(Permission permission) const override;
  void request(Permission permission, Answer answer) override;

 private:
  Later later_;
};

}  // namespace platform
