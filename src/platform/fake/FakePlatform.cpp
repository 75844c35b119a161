/*
 * Builds scripted picker results; pickedPicture first encodes its image to PNG in memory.
 */
#include "platform/fake/FakePlatform.h"

#include <QBuffer>

namespace platform::fake {

PickedFile FakePlatform::pickedPicture(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return pickedBytes(png);
}

PickedFile FakePlatform::pickedBytes(const QByteArray& bytes) {
  // The name is fixed as picked.png whatever the bytes hold, so non-picture data keeps a PNG name.
  return {PickStatus::Picked, bytes, QStringLiteral("picked.png"), {}};
}

PickedFile FakePlatform::pickFailed() { return {PickStatus::Failed, {}, {}, QStringLiteral("picker failed")}; }

}  // namespace platform::fake
