/*
 * Turns a picture into PNG bytes held in memory; a null picture or a failed write gives an empty
 * array, never partial data.
 */
#include "platform/PngEncode.h"

#include <QBuffer>
#include <QImageWriter>

namespace platform {

QByteArray encodePng(const QImage& image) {
  if (image.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setCompression(kPngCompression);
  if (!writer.write(image)) return {};
  return png;
}

}  // namespace platform
