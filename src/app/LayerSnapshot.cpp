#include "app/LayerSnapshot.h"

#include <zstd.h>

#include <cstring>

namespace {
// Level 1 keeps a commit of a 720 x 960 layer to a millisecond or two; the layers are
// so repetitive that higher levels buy little.
constexpr int kLevel = 1;
}  // namespace

LayerSnapshot LayerSnapshot::capture(const QImage& source) {
  LayerSnapshot s;
  if (source.isNull()) return s;
  const QImage img = source.format() == QImage::Format_ARGB32_Premultiplied
                         ? source
                         : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const std::size_t rowBytes = static_cast<std::size_t>(img.width()) * 4;
  const std::size_t total = rowBytes * static_cast<std::size_t>(img.height());

  // Rows may be padded; pack them so the compressed stream is the bare pixels.
  std::vector<unsigned char> packed;
  const unsigned char* src = img.constBits();
  if (static_cast<std::size_t>(img.bytesPerLine()) != rowBytes) {
    packed.resize(total);
    for (int y = 0; y < img.height(); ++y)
      std::memcpy(packed.data() + rowBytes * static_cast<std::size_t>(y), img.constScanLine(y), rowBytes);
    src = packed.data();
  }

  s.data_.resize(ZSTD_compressBound(total));
  const std::size_t n = ZSTD_compress(s.data_.data(), s.data_.size(), src, total, kLevel);
  if (ZSTD_isError(n)) {
    // Keep the raw pixels rather than lose the entry.
    s.data_.assign(src, src + total);
    s.raw_ = true;
  } else {
    s.data_.resize(n);
    s.data_.shrink_to_fit();
  }
  s.size_ = img.size();
  return s;
}

QImage LayerSnapshot::restore() const {
  if (isNull()) return {};
  QImage img(size_, QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return {};
  const std::size_t rowBytes = static_cast<std::size_t>(size_.width()) * 4;
  const std::size_t total = rowBytes * static_cast<std::size_t>(size_.height());
  if (raw_) {
    for (int y = 0; y < size_.height(); ++y)
      std::memcpy(img.scanLine(y), data_.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
    return img;
  }
  if (static_cast<std::size_t>(img.bytesPerLine()) == rowBytes) {
    ZSTD_decompress(img.bits(), total, data_.data(), data_.size());
  } else {
    std::vector<unsigned char> packed(total);
    ZSTD_decompress(packed.data(), total, data_.data(), data_.size());
    for (int y = 0; y < size_.height(); ++y)
      std::memcpy(img.scanLine(y), packed.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
  }
  return img;
}
