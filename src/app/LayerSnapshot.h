#pragma once
// A picture-history copy of one layer, kept compressed: drawing layers are mostly
// transparent and shrink fifty-fold or more, and a restore gives back the exact pixels.
#include <QImage>
#include <QSize>
#include <cstddef>
#include <vector>

class LayerSnapshot {
 public:
  LayerSnapshot() = default;

  // Copies and compresses `image` (converted to ARGB32 premultiplied if it is not).
  static LayerSnapshot capture(const QImage& image);

  // A fresh image with exactly the captured pixels; a null image for an empty snapshot.
  QImage restore() const;

  bool isNull() const { return size_.isEmpty(); }
  QSize size() const { return size_; }
  // Bytes held for the pixels.
  std::size_t bytes() const { return data_.size(); }

 private:
  QSize size_;
  std::vector<unsigned char> data_;
  bool raw_ = false;  // compression failed; the pixels are kept as they are
};
