#include "platform/DesktopImageDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Formats whose content QImageReader recognises reliably; vector and container formats
// are left out on purpose.
bool isAcceptedFormat(const QByteArray& format) {
  static const QByteArray accepted[] = {"png", "jpeg", "jpg", "gif", "webp", "bmp"};
  for (const QByteArray& f : accepted)
    if (format == f) return true;
  return false;
}

DecodeResult failure(const QString& why) { return {false, {}, why}; }

// Enough for the largest accepted picture at 32 bits per pixel, plus the decoders' own
// buffers; QImageReader takes megabytes.
int allocationLimitMb(qint64 maxPixels) {
  const qint64 mb = maxPixels * 4 / (1024 * 1024) + 64;
  return static_cast<int>(std::min<qint64>(mb, std::numeric_limits<int>::max()));
}

}  // namespace

DesktopImageDecoder::DesktopImageDecoder(qint64 maxPixels) : maxPixels_(maxPixels) {}

DecodeResult DesktopImageDecoder::decodeNow(const QByteArray& bytes, qint64 maxPixels) {
  if (bytes.isEmpty()) return failure(QStringLiteral("empty input"));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  reader.setAllocationLimit(allocationLimitMb(maxPixels));
  const QByteArray format = reader.format();
  if (!isAcceptedFormat(format)) return failure(QStringLiteral("not a supported picture"));
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return failure(QStringLiteral("picture has no size"));
  if (qint64(size.width()) * size.height() > maxPixels)
    return failure(QStringLiteral("picture is too large"));
  QImage image;
  if (!reader.read(&image) || image.isNull())
    return failure(QStringLiteral("cannot decode picture: %1").arg(reader.errorString()));
  return adoptNow(image, maxPixels);
}

DecodeResult DesktopImageDecoder::decodeFileNow(const QString& path, qint64 maxPixels) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return failure(QStringLiteral("cannot open file"));
  // Refuse before reading a file that no accepted picture could fill.
  if (file.size() > maxPixels * 8 + (1 << 20)) return failure(QStringLiteral("file is too large"));
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return failure(QStringLiteral("cannot read file"));
  return decodeNow(bytes, maxPixels);
}

DecodeResult DesktopImageDecoder::adoptNow(const QImage& image, qint64 maxPixels) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0)
    return failure(QStringLiteral("no picture"));
  if (qint64(image.width()) * image.height() > maxPixels)
    return failure(QStringLiteral("picture is too large"));
  QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (out.isNull()) return failure(QStringLiteral("out of memory"));
  return {true, out, {}};
}

void DesktopImageDecoder::run(std::function<DecodeResult()> work, Decoded done) {
  // The worker never touches this object: it owns its inputs and posts the result back
  // through a handle, which drops it if the decoder is gone by then.
  Later::Handle later = later_.handle();
  QThreadPool::globalInstance()->start([later, work = std::move(work), done = std::move(done)] {
    DecodeResult result = work();
    later.post([result = std::move(result), done] { done(result); });
  });
}

void DesktopImageDecoder::decode(const QByteArray& bytes, Decoded done) {
  const qint64 max = maxPixels_;
  run([bytes, max] { return decodeNow(bytes, max); }, std::move(done));
}

void DesktopImageDecoder::decodeFile(const QString& path, Decoded done) {
  const qint64 max = maxPixels_;
  run([path, max] { return decodeFileNow(path, max); }, std::move(done));
}

void DesktopImageDecoder::adopt(const QImage& image, Decoded done) {
  const qint64 max = maxPixels_;
  run([image, max] { return adoptNow(image, max); }, std::move(done));
}

}  // namespace platform
