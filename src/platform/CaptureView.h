#pragma once
// A small window showing the camera's picture with a shutter and a cancel button; it
// takes one still and reports it once.
#include "platform/Camera.h"

#include <QCameraDevice>
#include <QDialog>

class QCamera;
class QImageCapture;
class QLabel;
class QMediaCaptureSession;
class QVideoSink;

namespace platform {

class CaptureView : public QDialog {
  Q_OBJECT

 public:
  CaptureView(const QCameraDevice& device, Camera::Captured done);
  ~CaptureView() override;

 private:
  void finish(const CaptureResult& result);
  void showFrame();

  Camera::Captured done_;
  QMediaCaptureSession* session_ = nullptr;
  QCamera* camera_ = nullptr;
  QImageCapture* capture_ = nullptr;
  QVideoSink* sink_ = nullptr;
  QLabel* preview_ = nullptr;
  bool finished_ = false;
};

}  // namespace platform
