#pragma once
// Camera on Qt Multimedia: the first video input, in a CaptureView.
#include "platform/Camera.h"
#include "platform/Later.h"

#include <QPointer>

namespace platform {

class CaptureView;

class DesktopCamera : public Camera {
 public:
  DesktopCamera() = default;
  ~DesktopCamera() override;

  bool isSupported() const override;
  void capture(Captured done) override;

 private:
  QPointer<CaptureView> view_;
  Later later_;
};

}  // namespace platform
