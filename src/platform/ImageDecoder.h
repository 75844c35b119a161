#pragma once
// Turns a picked or captured picture into a bitmap, off the application's thread, with
// limits so that no input can crash the app or make it allocate without bound.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

namespace platform {

struct DecodeResult {
  bool ok = false;
  QImage image;   // ARGB32 premultiplied, upright (EXIF orientation applied), when ok
  QString error;  // a decoder error, otherwise

  explicit operator bool() const { return ok; }
};

class ImageDecoder {
 public:
  using Decoded = std::function<void(const DecodeResult&)>;

  // Pictures with more pixels than this are refused before they are decoded.
  static constexpr qint64 kMaxPixels = 100'000'000;

  virtual ~ImageDecoder() = default;

  // Decodes PNG, JPEG, GIF (first frame), WebP or BMP, recognised by content. `done` runs
  // on a later turn of the event loop, never inside the call, and not at all once the
  // decoder is gone.
  virtual void decode(const QByteArray& bytes, Decoded done) = 0;
  // Same, reading the bytes from a file.
  virtual void decodeFile(const QString& path, Decoded done) = 0;
  // Takes a bitmap that is already decoded (a camera still) through the same size checks
  // and conversion, so every picture reaches the caller the same way.
  virtual void adopt(const QImage& image, Decoded done) = 0;
};

}  // namespace platform
