#pragma once
// Turns a picked or captured picture into a bitmap, off the application's thread, with
// limits so that no input can crash the app or make it allocate without bound.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "platform/PictureSource.h"

namespace platform {

// The size a caller wants the picture at. Scaling happens while decoding (JPEG and WebP
// shrink on load, PNG streams), so a big picture never has to be held at its own size.
struct DecodeRequest {
  // Empty: the picture at its own size. A width with height 0: scaled to that width, the
  // height following the aspect (rounded down). Both: scaled to exactly that size. A
  // scaled size must make a bitmap within the stage's limits, or the picture is refused.
  QSize size;
  // At the picture's own size only: when not empty, just this part of it (clipped to the
  // picture); for JPEG, PNG and WebP without decoding the rows below the part.
  QRect part;
};

struct DecodeResult {
  bool ok = false;
  QImage image;   // ARGB32 premultiplied, upright (EXIF orientation applied), when ok
  QString error;  // a decoder error, otherwise
  QSize sourceSize;      // the picture's own size, upright, when ok
  PictureSource source;  // the full-resolution picture, for decodeAgain, when ok

  explicit operator bool() const { return ok; }
};

class ImageDecoder {
 public:
  using Decoded = std::function<void(const DecodeResult&)>;

  // Pictures with more pixels than this are refused before they are decoded.
  static constexpr qint64 kMaxPixels = 100'000'000;

  virtual ~ImageDecoder() = default;

  // Decodes PNG, JPEG, GIF (first frame), WebP or BMP, recognised by content, at the size
  // asked for. `done` runs on a later turn of the event loop, never inside the call, and
  // not at all once the decoder is gone.
  virtual void decode(const QByteArray& bytes, const DecodeRequest& request, Decoded done) = 0;
  void decode(const QByteArray& bytes, Decoded done) { decode(bytes, {}, std::move(done)); }
  // Same, reading the bytes from a file (a regular file only, of bounded length).
  virtual void decodeFile(const QString& path, const DecodeRequest& request, Decoded done) = 0;
  void decodeFile(const QString& path, Decoded done) { decodeFile(path, {}, std::move(done)); }
  // Takes a bitmap that is already decoded (a camera still) through the same size checks,
  // scaling and conversion, so every picture reaches the caller the same way.
  virtual void adopt(const QImage& image, const DecodeRequest& request, Decoded done) = 0;
  void adopt(const QImage& image, Decoded done) { adopt(image, {}, std::move(done)); }
  // On the calling thread: a picture delivered before (a result's `source`) decoded again
  // at another size.
  virtual DecodeResult decodeAgain(const PictureSource& source, const DecodeRequest& request) = 0;
};

}  // namespace platform
