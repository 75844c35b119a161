#pragma once
// Permissions for tests: each permission starts in a given state and each request is
// answered as scripted (grant, refuse, or held until answer()).
#include "platform/Later.h"
#include "platform/Permissions.h"

#include <QList>
#include <map>

namespace platform::fake {

class FakePermissions : public Permissions {
 public:
  enum class Reply { Grant, Refuse, Hold };

  PermissionStatus status(Permission permission) const override;
  void request(Permission permission, Answer answer) override;

  void setStatus(Permission permission, PermissionStatus status) { status_[permission] = status; }
  void setReply(Permission permission, Reply reply) { reply_[permission] = reply; }
  // Answers the held requests for `permission` on a later turn.
  void answer(Permission permission, bool granted);

  const QList<Permission>& requests() const { return requests_; }
  int pendingCount() const { return int(held_.size()); }

 private:
  void deliver(Permission permission, bool granted, Answer answer);

  std::map<Permission, PermissionStatus> status_;
  std::map<Permission, Reply> reply_;
  QList<Permission> requests_;
  std::vector<std::pair<Permission, Answer>> held_;
  Later later_;
};

}  // namespace platform::fake
