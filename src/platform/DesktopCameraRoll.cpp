#include "platform/DesktopCameraRoll.h"

#include "platform/UniqueFile.h"
#include "stage/ClockReal.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

DesktopCameraRoll::DesktopCameraRoll(QString folder, Now now) : folder_(std::move(folder)), now_(std::move(now)) {
  if (folder_.isEmpty()) {
    QString app = QCoreApplication::applicationName();
    if (app.isEmpty()) app = QStringLiteral("pictures");
    folder_ = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(app);
  }
  if (!now_) now_ = [] { return stage::RealClock().localDateTime(); };
}

void DesktopCameraRoll::browse(Picked done) {
  later_.post([done = std::move(done)] {
    done({PickStatus::Unsupported, {}, {}, QStringLiteral("no camera roll on this platform")});
  });
}

AddResult DesktopCameraRoll::add(const QImage& image) {
  if (image.isNull()) return {false, {}, QStringLiteral("no picture")};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {false, {}, QStringLiteral("cannot encode picture")};
  const QString stem = now_().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const UniqueFileResult r = writeUniqueFile(folder_, stem, QStringLiteral(".png"), png);
  return {r.ok, r.path, r.error};
}

}  // namespace platform
