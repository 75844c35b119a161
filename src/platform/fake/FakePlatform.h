/*
 * Hands out fakes in two ways. The make functions build a new object on each call around a shared
 * State held here, so a test can script it before the app makes the object and inspect it after
 * the object is gone. Permissions, toast and lifecycle are single members handed out by reference,
 * so the test and the app use the very same object.
 */
#pragma once
// Every platform service as a scriptable fake, for app tests. The test sets up the public
// states; every object the app makes reads and records through them.
#include "platform/Platform.h"
#include "platform/fake/FakeCamera.h"
#include "platform/fake/FakeCameraRoll.h"
#include "platform/fake/FakeFileBrowser.h"
#include "platform/fake/FakeFileStore.h"
#include "platform/fake/FakeImageDecoder.h"
#include "platform/fake/FakeLifecycle.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakeRatingPrompt.h"
#include "platform/fake/FakeShare.h"
#include "platform/fake/FakeToast.h"

namespace platform::fake {

class FakePlatform : public Platform {
 public:
  // Two stores made here see the same files, so text written through one can be read through the
  // other.
  std::unique_ptr<FileStore> makeFileStore() override { return std::make_unique<FakeFileStore>(files); }
  std::unique_ptr<CameraRoll> makeCameraRoll() override { return std::make_unique<FakeCameraRoll>(cameraRoll); }
  std::unique_ptr<FileBrowser> makeFileBrowser() override { return std::make_unique<FakeFileBrowser>(fileBrowser); }
  std::unique_ptr<Camera> makeCamera() override { return std::make_unique<FakeCamera>(camera); }
  std::unique_ptr<ImageDecoder> makeImageDecoder() override { return std::make_unique<FakeImageDecoder>(decoder); }
  std::unique_ptr<Share> makeShare() override { return std::make_unique<FakeShare>(share); }
  std::unique_ptr<RatingPrompt> makeRatingPrompt() override { return std::make_unique<FakeRatingPrompt>(rating); }

  // The platform must outlive users of these three, since the references point to its own members.
  Permissions& permissions() override { return fakePermissions; }
  Toast& toast() override { return fakeToast; }
  Lifecycle& lifecycle() override { return fakeLifecycle; }

  // A picker result holding the picture encoded as PNG, as a real picker would hand it.
  static PickedFile pickedPicture(const QImage& image);
  static PickedFile pickedBytes(const QByteArray& bytes);
  static PickedFile pickFailed();

  // Each State exists from construction, so scripting needs no earlier make call. Change the State
  // through the pointer rather than replacing the pointer: objects already made keep the State
  // they were given.
  std::shared_ptr<FakeFileStore::State> files = std::make_shared<FakeFileStore::State>();
  std::shared_ptr<FakeCameraRoll::State> cameraRoll = std::make_shared<FakeCameraRoll::State>();
  std::shared_ptr<FakeFileBrowser::State> fileBrowser = std::make_shared<FakeFileBrowser::State>();
  std::shared_ptr<FakeCamera::State> camera = std::make_shared<FakeCamera::State>();
  std::shared_ptr<FakeImageDecoder::State> decoder = std::make_shared<FakeImageDecoder::State>();
  std::shared_ptr<FakeShare::State> share = std::make_shared<FakeShare::State>();
  std::shared_ptr<FakeRatingPrompt::State> rating = std::make_shared<FakeRatingPrompt::State>();
  FakePermissions fakePermissions;
  FakeToast fakeToast;
  FakeLifecycle fakeLifecycle;
};

}  // namespace platform::fake
