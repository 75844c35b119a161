/*
 * Looks up the scripted reply for each request and either posts the answer through deliver() or
 * parks it in held_ until answer() is called.
 */
#include "platform/fake/FakePermissions.h"

namespace platform::fake {

PermissionStatus FakePermissions::status(Permission permission) const {
  auto it = status_.find(permission);
  return it == status_.end() ? PermissionStatus::Unknown : it->second;
}

void FakePermissions::request(Permission permission, Answer answer) {
  requests_ << permission;
  auto it = reply_.find(permission);
  // With no reply set, a request is granted.
  const Reply reply = it == reply_.end() ? Reply::Grant : it->second;
  if (reply == Reply::Hold) {
    held_.emplace_back(permission, std::move(answer));
    return;
  }
  // status() keeps giving the old value until the posted answer runs.
  deliver(permission, reply == Reply::Grant, std::move(answer));
}

void FakePermissions::answer(Permission permission, bool granted) {
  // Answers for other permissions move to a new list in their original order; the matching ones
  // are all delivered and leave held_.
  std::vector<std::pair<Permission, Answer>> keep;
  for (auto& [p, a] : held_) {
    if (p == permission)
      deliver(p, granted, std::move(a));
    else
      keep.emplace_back(p, std::move(a));
  }
  held_ = std::move(keep);
}

void FakePermissions::deliver(Permission permission, bool granted, Answer answer) {
  // Like a real platform, the answer is remembered by the time the caller hears it.
  later_.post([this, permission, granted, answer = std::move(answer)] {
    status_[permission] = granted ? PermissionStatus::Granted : PermissionStatus::Denied;
    answer(granted);
  });
}

}  // namespace platform::fake
