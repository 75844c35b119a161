/*
 * Runs one camera through a capture session: the video sink feeds the preview label and the image
 * capture takes the still. The shutter, the cancel button, device errors and the dialog's own
 * rejection all lead to finish(), which lets the first outcome through and drops later ones. The
 * callback then runs directly on that call stack, so putting it off to a later turn is up to the
 * caller.
 */
#include "platform/CaptureView.h"

#include <QCamera>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

CaptureView::CaptureView(const QCameraDevice& device, Camera::Captured done) : done_(std::move(done)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  session_ = new QMediaCaptureSession(this);
  camera_ = new QCamera(device, this);
  capture_ = new QImageCapture(this);
  sink_ = new QVideoSink(this);
  session_->setCamera(camera_);
  session_->setImageCapture(capture_);
  session_->setVideoSink(sink_);

  preview_ = new QLabel(this);
  preview_->setMinimumSize(320, 240);
  preview_->setAlignment(Qt::AlignCenter);
  auto* shutter = new QPushButton(QStringLiteral("\u25C9"), this);
  auto* cancel = new QPushButton(QStringLiteral("\u2715"), this);
  shutter->setMinimumHeight(48);
  cancel->setMinimumHeight(48);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel);
  buttons->addWidget(shutter, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(preview_, 1);
  layout->addLayout(buttons);

  connect(sink_, &QVideoSink::videoFrameChanged, this, &CaptureView::showFrame);
  connect(shutter, &QPushButton::clicked, this, [this, shutter] {
    // A press before the camera is ready is dropped with the button still enabled, so the user can
    // press again.
    if (!capture_->isReadyForCapture()) return;
    shutter->setEnabled(false);
    capture_->capture();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { finish({CaptureStatus::Cancelled, {}, {}}); });
  connect(capture_, &QImageCapture::imageCaptured, this, [this](int, const QImage& image) {
    finish({CaptureStatus::Captured, image, {}});
  });
  connect(capture_, &QImageCapture::errorOccurred, this,
          [this](int, QImageCapture::Error, const QString& text) { finish({CaptureStatus::Failed, {}, text}); });
  connect(camera_, &QCamera::errorOccurred, this,
          [this](QCamera::Error, const QString& text) { finish({CaptureStatus::Failed, {}, text}); });
  // Escape and the window's close button arrive here. So does the close() in finish(), which
  // finished_ then turns into nothing.
  connect(this, &QDialog::rejected, this, [this] { finish({CaptureStatus::Cancelled, {}, {}}); });
  camera_->start();
}

CaptureView::~CaptureView() { finish({CaptureStatus::Cancelled, {}, {}}); }

void CaptureView::showFrame() {
  const QImage frame = sink_->videoFrame().toImage();
  // A frame that cannot be converted leaves the previous picture standing.
  if (frame.isNull()) return;
  preview_->setPixmap(QPixmap::fromImage(frame.scaled(preview_->size(), Qt::KeepAspectRatio)));
}

void CaptureView::finish(const CaptureResult& result) {
  if (finished_) return;
  // Set before stop() and close(), since either may signal back into finish().
  finished_ = true;
  if (camera_) camera_->stop();
  Camera::Captured done = std::move(done_);
  if (isVisible()) close();
  if (done) done(result);
}

}  // namespace platform
