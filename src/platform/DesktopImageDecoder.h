#pragma once
// ImageDecoder on QImageReader, run on the global thread pool; results come back on the
// application's thread.
#include "platform/ImageDecoder.h"
#include "platform/Later.h"

namespace platform {

class DesktopImageDecoder : public ImageDecoder {
 public:
  // `maxPixels` bounds the picture's declared size; the reader's allocation limit is set
  // from it, so a lying header cannot make the decoder allocate more.
  explicit DesktopImageDecoder(qint64 maxPixels = kMaxPixels);

  void decode(const QByteArray& bytes, Decoded done) override;
  void decodeFile(const QString& path, Decoded done) override;
  void adopt(const QImage& image, Decoded done) override;

  // The decoding itself, on the calling thread.
  static DecodeResult decodeNow(const QByteArray& bytes, qint64 maxPixels = kMaxPixels);
  static DecodeResult decodeFileNow(const QString& path, qint64 maxPixels = kMaxPixels);
  static DecodeResult adoptNow(const QImage& image, qint64 maxPixels = kMaxPixels);

 private:
  void run(std::function<DecodeResult()> work, Decoded done);

  qint64 maxPixels_;
  Later later_;
};

}  // namespace platform
