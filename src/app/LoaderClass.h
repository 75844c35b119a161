#pragma once
// The picture intake: asks for the permission, opens the camera roll's picker, the camera
// or a file browser, decodes the chosen picture and hands it to its owner once.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace platform {
class Camera;
class CameraRoll;
class FileBrowser;
class ImageDecoder;
class Platform;
struct DecodeResult;
struct PickedFile;
}  // namespace platform

class LoaderClass {
 public:
  // What the owner provides. `accept` (optional) may refuse a decoded picture, which then
  // counts as a decoder error: nothing happens and the intake keeps listening.
  struct Owner {
    std::function<void()> removeScreen;
    std::function<void()> preventExit;
    std::function<void(const QString&)> loader_error;
    std::function<bool(const QImage&)> accept;
  };

  LoaderClass(platform::Platform& platform, Owner owner);
  ~LoaderClass();

  void cameraRoll();
  void cameraUI();

  // The decoder; once it has completed, picture() holds the decoded picture.
  std::unique_ptr<platform::ImageDecoder> loader;
  const QImage& picture() const { return picture_; }
  bool delivered() const { return delivered_; }

 private:
  void openRoll();
  void launchCamera();
  void onPicked(const platform::PickedFile& file);
  void onDecoded(const platform::DecodeResult& result);

  platform::Platform& platform_;
  Owner mc;
  std::unique_ptr<platform::CameraRoll> roll_;
  std::unique_ptr<platform::Camera> camera_;
  std::unique_ptr<platform::FileBrowser> browser_;
  QImage picture_;
  bool delivered_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
