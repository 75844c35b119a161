#pragma once
// The picture intake: asks for the permission, opens the camera roll's picker, the camera
// or a file browser, decodes the chosen picture and hands it to its owner once.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "platform/ImageDecoder.h"

namespace platform {
class Camera;
class CameraRoll;
class FileBrowser;
class Platform;
}  // namespace platform

class PictureIntake {
 public:
  // What the owner provides. `accept` (optional) may refuse a decoded picture by its own
  // size, which then counts as a decoder error: nothing happens and the intake keeps
  // listening. `request` is the size the owner shows the picture at.
  struct Owner {
    std::function<void()> onPicture;
    std::function<void()> preventExit;
    std::function<void(const QString&)> showError;
    std::function<bool(QSize)> accept;
    platform::DecodeRequest request;
  };

  PictureIntake(platform::Platform& platform, Owner owner);
  ~PictureIntake();

  void pickPicture();
  void takePhoto();

  // The decoder; once it has completed, picture() holds the decoded picture at the size
  // the owner asked for, and source() the full-resolution picture, which decodeAgain()
  // turns into a bitmap at any other size.
  std::unique_ptr<platform::ImageDecoder> decoder;
  const QImage& picture() const { return picture_; }
  // The owner has taken the picture: only the full-resolution source stays.
  void releasePicture() { picture_ = QImage(); }
  const platform::PictureSource& source() const { return source_; }
  QSize sourceSize() const { return sourceSize_; }
  // On the calling thread; a failed result when nothing was delivered.
  platform::DecodeResult decodeAgain(const platform::DecodeRequest& request) const;
  bool delivered() const { return delivered_; }

 private:
  void openRoll();
  void launchCamera();
  void onDecoded(const platform::DecodeResult& result);

  platform::Platform& platform_;
  Owner owner_;
  std::unique_ptr<platform::CameraRoll> roll_;
  std::unique_ptr<platform::Camera> camera_;
  std::unique_ptr<platform::FileBrowser> browser_;
  QImage picture_;
  platform::PictureSource source_;
  QSize sourceSize_;
  bool delivered_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
