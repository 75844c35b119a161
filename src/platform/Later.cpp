#include "platform/Later.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

Later::Later() : alive_(std::make_shared<bool>(true)) {}

Later::~Later() { *alive_ = false; }

void Later::post(std::function<void()> fn) const { handle().post(std::move(fn)); }

Later::Handle Later::handle() const {
  Handle h;
  h.alive_ = alive_;
  return h;
}

void Later::Handle::post(std::function<void()> fn) const {
  // The flag is read and cleared on the application's thread only, so it needs no lock.
  std::shared_ptr<bool> alive = alive_;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [alive, fn = std::move(fn)] {
        if (*alive) fn();
      },
      Qt::QueuedConnection);
}

void Later::cancelAll() {
  *alive_ = false;
  alive_ = std::make_shared<bool>(true);
}

}  // namespace platform
