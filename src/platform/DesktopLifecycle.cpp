#include "platform/DesktopLifecycle.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

DesktopLifecycle::DesktopLifecycle() {
  exitAction_ = [] {
    // Quit once control is back in the event loop, so the caller finishes its handler.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  };
}

void DesktopLifecycle::exit() {
  exitRequested_ = true;
  if (exitAction_) exitAction_();
}

void DesktopLifecycle::deactivate() {
  if (deactivate_) deactivate_();
}

bool DesktopLifecycle::exiting() {
  if (!exiting_) return true;
  const bool before = exitRequested_;
  exitRequested_ = false;
  exiting_();
  const bool asked = exitRequested_;
  exitRequested_ = before || asked;
  return asked;
}

}  // namespace platform
