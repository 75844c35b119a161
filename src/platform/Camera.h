#pragma once
// One still picture from a camera.
#include <QImage>
#include <QString>
#include <functional>

namespace platform {

enum class CaptureStatus { Captured, Cancelled, Failed };

struct CaptureResult {
  CaptureStatus status = CaptureStatus::Cancelled;
  QImage image;
  QString error;

  bool captured() const { return status == CaptureStatus::Captured; }
};

class Camera {
 public:
  using Captured = std::function<void(const CaptureResult&)>;

  virtual ~Camera() = default;

  // False when there is no camera device; capture() then reports Failed.
  virtual bool isSupported() const = 0;
  // Shows the camera and takes one still picture; `done` runs on a later turn of the
  // event loop, never inside this call, and not at all once this object is gone.
  virtual void capture(Captured done) = 0;
};

}  // namespace platform
