/*
 * Turns encoded bytes, a file or a bitmap in hand into a premultiplied bitmap, whole, scaled or
 * cut as the request asks. Content sniffing sends JPEG, PNG and WebP to vips, and GIF and BMP to
 * QImageReader; anything else is refused. The static ...Now functions do the work on the calling
 * thread, and the callback versions wrap them in run(), which uses the global thread pool. A
 * successful result also carries its source, so that decodeAgain() can make another size or part
 * from the original and not from a scaled copy.
 */
#include "platform/DesktopImageDecoder.h"

#include "platform/RegularFileRead.h"
#include "platform/VipsPicture.h"
#include "stage/raster/Raster.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace platform {

namespace {

enum class Format { Unknown, Jpeg, Png, Webp, Gif, Bmp };

// Recognised by content alone; vector and container formats are left out on purpose.
Format sniff(const QByteArray& b) {
  if (b.startsWith("\xFF\xD8\xFF")) return Format::Jpeg;
  if (b.startsWith("\x89PNG\r\n\x1A\n")) return Format::Png;
  // RIFF is a general container: bytes 4 to 7 hold a length, and only the tag at byte 8 tells WebP
  // from other contents.
  if (b.size() >= 12 && b.startsWith("RIFF") && b.mid(8, 4) == "WEBP") return Format::Webp;
  if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return Format::Gif;
  if (b.startsWith("BM")) return Format::Bmp;
  return Format::Unknown;
}

DecodeResult failure(const QString& why) { return {false, {}, why, {}, {}}; }

// Enough for the largest accepted picture at 32 bits per pixel, plus the decoders' own
// buffers; QImageReader takes megabytes.
int allocationLimitMb(qint64 maxPixels) {
  // For 100,000,000 pixels this gives 381 + 64 = 445 MB. The product is taken in 64 bits and the
  // result clamped, since the reader takes an int.
  const qint64 mb = maxPixels * 4 / (1024 * 1024) + 64;
  return static_cast<int>(std::min<qint64>(mb, std::numeric_limits<int>::max()));
}

// The size a request makes of a picture whose upright size is `source`; none when the
// scaled picture would be under a pixel or too large for a bitmap.
std::optional<QSize> targetSize(QSize source, const DecodeRequest& request) {
  // No width means the picture's own size, even if a height is set.
  if (request.size.width() <= 0) return source;
  const int w = request.size.width();
  // Without a height the proportions are kept, rounding down: 4000 x 3000 at width 200 gives 150.
  // A 4000 x 10 strip at that width gives 0.5, so 0, and is refused below.
  const double h = request.size.height() > 0 ? request.size.height()
                                             : std::floor(double(source.height()) * w / source.width());
  if (!(h >= 1) || !stage::Raster::sizeAllowed(w, static_cast<long long>(h))) return std::nullopt;
  return QSize(w, static_cast<int>(h));
}

// A part counts only when no width is asked for; a request with both is scaled whole and its part
// ignored.
bool ownSizePart(const DecodeRequest& request) { return request.size.width() <= 0 && !request.part.isEmpty(); }

// A bitmap in hand brought to the request: scaled (area-averaged when it shrinks) or cut.
DecodeResult fromBitmap(QImage image, const DecodeRequest& request) {
  // Taken before any cut or scaling, because the result reports the size of the whole picture
  // beside the finished bitmap.
  const QSize own = image.size();
  if (ownSizePart(request)) {
    // A part that sticks out is clipped: 20 pixels from x = 90 in a picture 100 wide leave 10. One
    // wholly outside is an error.
    const QRect part = request.part & image.rect();
    if (part.isEmpty()) return failure(QStringLiteral("empty part"));
    image = image.copy(part);
  } else if (const std::optional<QSize> size = targetSize(own, request)) {
    if (*size != own) image = image.scaled(*size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else {
    return failure(QStringLiteral("picture does not fit"));
  }
  QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Also catches a cut or scaling that failed above, since converting a null image gives a null
  // image.
  if (out.isNull()) return failure(QStringLiteral("out of memory"));
  return {true, std::move(out), {}, own, {}};
}

DecodeResult withVips(const QByteArray& bytes, const DecodeRequest& request, qint64 maxPixels) {
  const vips::Header h = vips::header(bytes);
  if (!h.ok) return failure(QStringLiteral("cannot decode picture: %1").arg(h.error));
  if (h.format == vips::Header::Format::Other) return failure(QStringLiteral("not a supported picture"));
  // Widened before multiplying: 50,000 x 50,000 is 2,500,000,000, which overflows an int. The
  // stored size will do here, as turning a picture upright does not change its pixel count.
  if (qint64(h.stored.width()) * h.stored.height() > maxPixels) return failure(QStringLiteral("picture is too large"));
  QString error;
  QImage image;
  if (ownSizePart(request)) {
    // Parts are given in upright coordinates, as the viewer sees the picture, so they are clipped
    // to the upright size and not the stored one.
    const QRect part = request.part & QRect(QPoint(0, 0), h.upright);
    if (part.isEmpty()) return failure(QStringLiteral("empty part"));
    image = vips::part(bytes, h, part, &error);
  } else {
    const std::optional<QSize> size = targetSize(h.upright, request);
    if (!size) return failure(QStringLiteral("picture does not fit"));
    image = vips::scaled(bytes, h, *size, &error);
  }
  if (image.isNull()) return failure(QStringLiteral("cannot decode picture: %1").arg(error));
  return {true, std::move(image), {}, h.upright, PictureSource::fromBytes(bytes)};
}

// GIF (first frame) and BMP, which vips has no loader of its own for: decoded whole, then
// scaled.
DecodeResult withReader(const QByteArray& bytes, const DecodeRequest& request, qint64 maxPixels) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  // This setting is static in Qt: it holds for the whole process, not for this reader alone.
  reader.setAllocationLimit(allocationLimitMb(maxPixels));
  const QByteArray format = reader.format();
  // QImageReader may know more formats through its plugins, so its own finding is checked again
  // after sniff().
  if (format != "gif" && format != "bmp") return failure(QStringLiteral("not a supported picture"));
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return failure(QStringLiteral("picture has no size"));
  if (qint64(size.width()) * size.height() > maxPixels) return failure(QStringLiteral("picture is too large"));
  // fromBitmap() would refuse this too, but only after the whole picture had been decoded.
  if (!ownSizePart(request) && !targetSize(size, request)) return failure(QStringLiteral("picture does not fit"));
  QImage image;
  if (!reader.read(&image) || image.isNull())
    return failure(QStringLiteral("cannot decode picture: %1").arg(reader.errorString()));
  DecodeResult r = fromBitmap(std::move(image), request);
  // fromBitmap() leaves the source empty because it cannot tell where its bitmap came from; each
  // caller fills it in.
  if (r.ok) r.source = PictureSource::fromBytes(bytes);
  return r;
}

}  // namespace

DesktopImageDecoder::DesktopImageDecoder(qint64 maxPixels) : maxPixels_(maxPixels) {}

DecodeResult DesktopImageDecoder::decodeNow(const QByteArray& bytes, const DecodeRequest& request, qint64 maxPixels) {
  if (bytes.isEmpty()) return failure(QStringLiteral("empty input"));
  switch (sniff(bytes)) {
    case Format::Jpeg:
    case Format::Png:
    case Format::Webp: return withVips(bytes, request, maxPixels);
    case Format::Gif:
    case Format::Bmp: return withReader(bytes, request, maxPixels);
    case Format::Unknown: break;
  }
  return failure(QStringLiteral("not a supported picture"));
}

DecodeResult DesktopImageDecoder::decodeFileNow(const QString& path, const DecodeRequest& request, qint64 maxPixels) {
  FileRead read = readRegularFile(path, kMaxFileBytes);
  if (!read.ok) return failure(QStringLiteral("cannot read file: %1").arg(read.error));
  return decodeNow(read.bytes, request, maxPixels);
}

DecodeResult DesktopImageDecoder::adoptNow(const QImage& image, const DecodeRequest& request, qint64 maxPixels) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return failure(QStringLiteral("no picture"));
  if (qint64(image.width()) * image.height() > maxPixels) return failure(QStringLiteral("picture is too large"));
  DecodeResult r = fromBitmap(image, request);
  // The source is the bitmap as handed in, not the scaled or cut result, so a later request can
  // still reach the full picture.
  if (r.ok) r.source = PictureSource::fromImage(image);
  return r;
}

DecodeResult DesktopImageDecoder::decodeAgainNow(const PictureSource& source, const DecodeRequest& request,
                                                 qint64 maxPixels) {
  // Encoded sources go through sniffing and all the limits again; bitmaps take the same way as a
  // first adoption.
  if (source.isEncoded()) return decodeNow(source.bytes(), request, maxPixels);
  return adoptNow(source.image(), request, maxPixels);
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

void DesktopImageDecoder::decode(const QByteArray& bytes, const DecodeRequest& request, Decoded done) {
  // Copied to a local so that the lambda captures the number and not this object, which may be
  // gone when the worker runs. decodeFile() and adopt() do the same.
  const qint64 max = maxPixels_;
  run([bytes, request, max] { return decodeNow(bytes, request, max); }, std::move(done));
}

void DesktopImageDecoder::decodeFile(const QString& path, const DecodeRequest& request, Decoded done) {
  const qint64 max = maxPixels_;
  run([path, request, max] { return decodeFileNow(path, request, max); }, std::move(done));
}

void DesktopImageDecoder::adopt(const QImage& image, const DecodeRequest& request, Decoded done) {
  const qint64 max = maxPixels_;
  run([image, request, max] { return adoptNow(image, request, max); }, std::move(done));
}

// Unlike the calls above, this works on the calling thread and returns only when the picture is
// ready.
DecodeResult DesktopImageDecoder::decodeAgain(const PictureSource& source, const DecodeRequest& request) {
  return decodeAgainNow(source, request, maxPixels_);
}

}  // namespace platform
