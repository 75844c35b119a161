#pragma once
// The full-resolution picture as it was picked, kept in the form that costs least to hold:
// the file's compressed bytes, or a camera still as it came. A decoder turns it into a
// bitmap again at whatever size is needed.
#include <QByteArray>
#include <QImage>

namespace platform {

class PictureSource {
 public:
  PictureSource() = default;
  static PictureSource fromBytes(QByteArray bytes) {
    PictureSource s;
    s.bytes_ = std::move(bytes);
    return s;
  }
  static PictureSource fromImage(QImage image) {
    PictureSource s;
    s.image_ = std::move(image);
    return s;
  }

  bool isNull() const { return bytes_.isEmpty() && image_.isNull(); }
  bool isEncoded() const { return !bytes_.isEmpty(); }
  const QByteArray& bytes() const { return bytes_; }
  const QImage& image() const { return image_; }
  // What holding it costs.
  qint64 memoryBytes() const { return bytes_.size() + image_.sizeInBytes(); }

 private:
  QByteArray bytes_;
  QImage image_;
};

}  // namespace platform
