#pragma once
// A single 8-bit channel the size of an image: the coverage a glow, shadow or bevel is
// computed from.
#include <QImage>
#include <cstdint>
#include <vector>

namespace stage {

struct AlphaPlane {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> data;  // rows of `width` bytes, no padding

  AlphaPlane() = default;
  AlphaPlane(int w, int h) : width(w), height(h), data(std::size_t(w) * std::size_t(h), 0) {}

  std::uint8_t* row(int y) { return data.data() + std::size_t(y) * std::size_t(width); }
  const std::uint8_t* row(int y) const { return data.data() + std::size_t(y) * std::size_t(width); }

  // The alpha of a premultiplied image moved by (dx, dy) pixels; what moves in is empty.
  static AlphaPlane fromImage(const QImage& img, int dx, int dy);
};

}  // namespace stage
