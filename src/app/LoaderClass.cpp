/*
 * Gets one picture from a camera roll, a file browser or a camera and delivers it through the
 * owner's callbacks. cameraRoll() and cameraUI() make the platform object, ask for the permission
 * where it is needed and open the picker or camera. Their results go through loader to onDecoded,
 * the one place that sets delivered_. From then on further results are ignored, and decodeAgain()
 * can decode the kept source for another request.
 */
#include "app/LoaderClass.h"

#include "platform/Platform.h"

using platform::Permission;

LoaderClass::LoaderClass(platform::Platform& platform, Owner owner)
    : loader(platform.makeImageDecoder()), platform_(platform), mc(std::move(owner)) {}

LoaderClass::~LoaderClass() { *alive_ = false; }

void LoaderClass::cameraRoll() {
  roll_ = platform_.makeCameraRoll();
  if (!roll_->canBrowse()) {
    // No camera roll here: a file browser, which sets no picker guard.
    roll_.reset();
    browser_ = platform_.makeFileBrowser();
    browser_->browse({{QStringLiteral("SWF/JPG/PNG Files"), QStringLiteral("*.jpeg; *.jpg;*.gif;*.png")},
                      {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}},
                     [this](const platform::PickedFile& f) {
                       if (!f.picked()) return;
                       loader->decode(f.bytes, mc.request, [this](const platform::DecodeResult& r) { onDecoded(r); });
                     });
    return;
  }
  auto& perms = platform_.permissions();
  if (perms.granted(Permission::CameraRoll)) {
    openRoll();
    return;
  }
  // The picker opens once the permission is granted; a refusal leaves the start screen.
  std::weak_ptr<bool> alive = alive_;
  // The answer may come after this object is destroyed. The weak pointer expires along with
  // alive_, and testing it first keeps the lambda from reading roll_ through a dead object.
  perms.request(Permission::CameraRoll, [this, alive](bool granted) {
    if (!alive.expired() && granted && roll_) openRoll();
  });
}

void LoaderClass::openRoll() {
  platform::CameraRoll* roll = roll_.get();
  roll->browse([this, roll](const platform::PickedFile& f) {
    if (roll_.get() != roll) return;  // a newer picker replaced this one
    if (f.picked()) {
      loader->decode(f.bytes, mc.request, [this](const platform::DecodeResult& r) { onDecoded(r); });
      roll_.reset();
    } else if (f.status == platform::PickStatus::Cancelled) {
      roll_.reset();
    } else {
      roll_.reset();
      if (mc.loader_error) mc.loader_error(QStringLiteral("カメラロール\u3000エラー"));
    }
  });
  if (mc.preventExit) mc.preventExit();
}

void LoaderClass::cameraUI() {
  camera_ = platform_.makeCamera();
  if (!camera_->isSupported()) {
    camera_.reset();
    return;
  }
  auto& perms = platform_.permissions();
  if (perms.granted(Permission::Camera)) {
    launchCamera();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  perms.request(Permission::Camera, [this, alive](bool granted) {
    if (alive.expired()) return;
    if (granted && camera_) {
      launchCamera();
    } else if (!granted && mc.loader_error) {
      // A refused camera is reported to the owner, whereas a refused camera roll stays silent.
      mc.loader_error(QStringLiteral("denied"));
    }
  });
}

void LoaderClass::launchCamera() {
  platform::Camera* cam = camera_.get();
  cam->capture([this, cam](const platform::CaptureResult& r) {
    if (camera_.get() != cam) return;
    // The camera hands over an image rather than file bytes, so it is adopted instead of decoded.
    if (r.captured()) loader->adopt(r.image, mc.request, [this](const platform::DecodeResult& d) { onDecoded(d); });
    camera_.reset();
  });
  if (mc.preventExit) mc.preventExit();
}

void LoaderClass::onDecoded(const platform::DecodeResult& result) {
  if (delivered_ || !result.ok) return;
  // A refusal leaves delivered_ false, so a later pick or capture can still be delivered.
  if (mc.accept && !mc.accept(result.sourceSize)) return;
  delivered_ = true;
  picture_ = result.image;
  source_ = result.source;
  sourceSize_ = result.sourceSize;
  // Comes last so that the owner can read the picture and its source size from inside this
  // callback.
  if (mc.removeScreen) mc.removeScreen();
}

platform::DecodeResult LoaderClass::decodeAgain(const platform::DecodeRequest& request) const {
  // Without a delivered picture and a kept source, the caller gets a failed result, not an
  // exception.
  if (!delivered_ || source_.isNull()) return {false, {}, QStringLiteral("no picture"), {}, {}};
  return loader->decodeAgain(source_, request);
}
