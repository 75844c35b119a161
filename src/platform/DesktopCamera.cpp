#include "platform/DesktopCamera.h"

#include "platform/CaptureView.h"

#include <QMediaDevices>

namespace platform {

DesktopCamera::~DesktopCamera() {
  later_.cancelAll();
  if (view_) view_->close();
}

bool DesktopCamera::isSupported() const { return !QMediaDevices::videoInputs().isEmpty(); }

void DesktopCamera::capture(Captured done) {
  const QCameraDevice device = QMediaDevices::defaultVideoInput();
  if (device.isNull()) {
    later_.post([done = std::move(done)] { done({CaptureStatus::Failed, {}, QStringLiteral("no camera")}); });
    return;
  }
  // One capture at a time; a new request ends the old view, which then never reports.
  later_.cancelAll();
  if (view_) view_->close();
  const Later::Handle later = later_.handle();
  view_ = new CaptureView(device, [later, done = std::move(done)](const CaptureResult& result) {
    later.post([done, result] { done(result); });
  });
  view_->show();
}

}  // namespace platform
