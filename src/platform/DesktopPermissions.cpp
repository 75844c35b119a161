/*
 * Ignores which permission is meant; an answer still queued in later_ is dropped on destruction.
 */
#include "platform/DesktopPermissions.h"

namespace platform {

PermissionStatus DesktopPermissions::status(Permission) const { return PermissionStatus::Granted; }

void DesktopPermissions::request(Permission, Answer answer) {
  later_.post([answer = std::move(answer)] { answer(true); });
}

}  // namespace platform
