#pragma once
// ImageDecoder on libvips for JPEG, PNG and WebP (scaled while decoding, so memory stays
// that of the size asked for) and on QImageReader for GIF and BMP; run on the global
// thread pool, results back on the application's thread.
#include "platform/ImageDecoder.h"
#include "platform/Later.h"

namespace platform {

class DesktopImageDecoder : public ImageDecoder {
 public:
  // `maxPixels` bounds the picture's declared size; the reader's allocation limit is set
  // from it, so a lying header cannot make the decoder allocate more.
  explicit DesktopImageDecoder(qint64 maxPixels = kMaxPixels);

  using ImageDecoder::adopt;
  using ImageDecoder::decode;
  using ImageDecoder::decodeFile;
  void decode(const QByteArray& bytes, const DecodeRequest& request, Decoded done) override;
  void decodeFile(const QString& path, const DecodeRequest& request, Decoded done) override;
  void adopt(const QImage& image, const DecodeRequest& request, Decoded done) override;
  DecodeResult decodeAgain(const PictureSource& source, const DecodeRequest& request) override;

  // The decoding itself, on the calling thread.
  static DecodeResult decodeNow(const QByteArray& bytes, const DecodeRequest& request, qint64 maxPixels = kMaxPixels);
  static DecodeResult decodeNow(const QByteArray& bytes, qint64 maxPixels = kMaxPixels) {
    return decodeNow(bytes, {}, maxPixels);
  }
  static DecodeResult decodeFileNow(const QString& path, const DecodeRequest& request = {},
                                    qint64 maxPixels = kMaxPixels);
  static DecodeResult adoptNow(const QImage& image, const DecodeRequest& request, qint64 maxPixels = kMaxPixels);
  static DecodeResult adoptNow(const QImage& image, qint64 maxPixels = kMaxPixels) {
    return adoptNow(image, {}, maxPixels);
  }
  static DecodeResult decodeAgainNow(const PictureSource& source, const DecodeRequest& request,
                                     qint64 maxPixels = kMaxPixels);

  // The longest file decodeFile reads.
  static constexpr qint64 kMaxFileBytes = 512ll * 1024 * 1024;

 private:
  void run(std::function<DecodeResult()> work, Decoded done);

  qint64 maxPixels_;
  Later later_;
};

}  // namespace platform
