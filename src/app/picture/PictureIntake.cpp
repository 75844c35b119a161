/*
 * Gets one picture from a camera roll, file browser or camera and passes it to the owner. Each
 * source feeds the decoder with the owner's requested size, and the results meet in onDecoded,
 * which delivers only the first acceptable one. Roll and camera wait for a permission first, and
 * their callbacks ignore a picker or camera that has since been replaced.
 */
#include "app/picture/PictureIntake.h"

#include "platform/Platform.h"

using platform::Permission;

PictureIntake::PictureIntake(platform::Platform& platform, Owner owner)
    : decoder(platform.makeImageDecoder()), platform_(platform), owner_(std::move(owner)) {}

PictureIntake::~PictureIntake() { *alive_ = false; }

void PictureIntake::pickPicture() {
  roll_ = platform_.makeCameraRoll();
  if (!roll_->canBrowse()) {
    // No camera roll here: a file browser, which sets no picker guard.
    roll_.reset();
    browser_ = platform_.makeFileBrowser();
    browser_->browse({{QStringLiteral("SWF/JPG/PNG Files"), QStringLiteral("*.jpeg; *.jpg;*.gif;*.png")},
                      {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}},
                     [this](const platform::PickedFile& f) {
                       if (!f.picked()) return;
                       decoder->decode(f.bytes, owner_.request, [this](const platform::DecodeResult& r) { onDecoded(r); });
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
  // The answer may arrive after this object is gone; the weak pointer expires with alive_, so it
  // is tested before any member is touched.
  perms.request(Permission::CameraRoll, [this, alive](bool granted) {
    if (!alive.expired() && granted && roll_) openRoll();
  });
}

void PictureIntake::openRoll() {
  platform::CameraRoll* roll = roll_.get();
  roll->browse([this, roll](const platform::PickedFile& f) {
    // The captured pointer serves only as an identity to compare, and is not dereferenced here.
    if (roll_.get() != roll) return;  // a newer picker replaced this one
    if (f.picked()) {
      decoder->decode(f.bytes, owner_.request, [this](const platform::DecodeResult& r) { onDecoded(r); });
      roll_.reset();
    } else if (f.status == platform::PickStatus::Cancelled) {
      roll_.reset();
    } else {
      roll_.reset();
      if (owner_.showError) owner_.showError(QStringLiteral("カメラロール\u3000エラー"));
    }
  });
  if (owner_.preventExit) owner_.preventExit();
}

void PictureIntake::takePhoto() {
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
    // Unlike the camera roll, a refused camera is reported to the owner.
    if (granted && camera_) {
      launchCamera();
    } else if (!granted && owner_.showError) {
      owner_.showError(QStringLiteral("denied"));
    }
  });
}

void PictureIntake::launchCamera() {
  platform::Camera* cam = camera_.get();
  cam->capture([this, cam](const platform::CaptureResult& r) {
    if (camera_.get() != cam) return;
    // A capture without a picture just drops the camera, with no message.
    if (r.captured()) decoder->adopt(r.image, owner_.request, [this](const platform::DecodeResult& d) { onDecoded(d); });
    camera_.reset();
  });
  if (owner_.preventExit) owner_.preventExit();
}

void PictureIntake::onDecoded(const platform::DecodeResult& result) {
  // Failed or refused results leave delivered_ false, so another pick can still succeed; after a
  // delivery, later results are dropped.
  if (delivered_ || !result.ok) return;
  if (owner_.accept && !owner_.accept(result.sourceSize)) return;
  delivered_ = true;
  picture_ = result.image;
  source_ = result.source;
  sourceSize_ = result.sourceSize;
  // Called last, so the owner can already read the picture and use decodeAgain() from inside the
  // callback.
  if (owner_.onPicture) owner_.onPicture();
}

platform::DecodeResult PictureIntake::decodeAgain(const platform::DecodeRequest& request) const {
  // Depends on the source alone, so it still works after releasePicture().
  if (!delivered_ || source_.isNull()) return {false, {}, QStringLiteral("no picture"), {}, {}};
  return decoder->decodeAgain(source_, request);
}
