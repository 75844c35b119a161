/*
 * Turns a bitmap into a PNG file under a time-based name, with the encoding and writing done on a
 * work queue. The job carries its own copies of the picture, name and folder, and its outcome
 * comes back through a Later handle. Browsing is answered with Unsupported, also on a later turn.
 */
#include "platform/DesktopCameraRoll.h"

#include "platform/PngEncode.h"
#include "platform/UniqueFile.h"
#include "platform/WorkQueue.h"
#include "stage/ClockReal.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

DesktopCameraRoll::DesktopCameraRoll(QString folder, Now now, std::shared_ptr<WorkQueue> worker)
    : folder_(std::move(folder)), now_(std::move(now)), worker_(std::move(worker)) {
  if (!worker_) worker_ = std::make_shared<WorkQueue>();
  if (folder_.isEmpty()) {
    QString app = QCoreApplication::applicationName();
    if (app.isEmpty()) app = QStringLiteral("pictures");
    folder_ = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(app);
  }
  if (!now_) now_ = [] { return stage::RealClock().localDateTime(); };
}

DesktopCameraRoll::~DesktopCameraRoll() = default;

void DesktopCameraRoll::browse(Picked done) {
  later_.post([done = std::move(done)] {
    done({PickStatus::Unsupported, {}, {}, QStringLiteral("no camera roll on this platform")});
  });
}

void DesktopCameraRoll::add(const QImage& image, Added done) {
  // The job holds this handle instead of the object, so the file is still written when the object
  // is gone and only the report is lost.
  const Later::Handle later = later_.handle();
  auto report = [later, done](const AddResult& result) {
    if (done) later.post([done, result] { done(result); });
  };
  // Even this early refusal goes through report, so the callback never runs inside add().
  if (image.isNull()) return report({false, {}, QStringLiteral("no picture")});
  // Named at the tap, not when the worker gets to it.
  const QString stem = now_().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  worker_->post([image, stem, folder = folder_, report] {
    const QByteArray png = encodePng(image);
    if (png.isEmpty()) return report({false, {}, QStringLiteral("cannot encode picture")});
    const UniqueFileResult r = writeUniqueFile(folder, stem, QStringLiteral(".png"), png);
    report({r.ok, r.path, r.error});
  });
}

}  // namespace platform
