/*
 * Extracts the top byte of each 32-bit pixel into a plane of the same size, shifted by whole
 * pixels.
 */
#include "stage/filters/AlphaPlane.h"

#include "stage/filters/Parallel.h"

#include <algorithm>

namespace stage {

AlphaPlane AlphaPlane::fromImage(const QImage& img, int dx, int dy) {
  AlphaPlane p(img.width(), img.height());
  const int w = p.width;
  const int h = p.height;
  // Destination columns whose source column x - dx lies inside the image.
  const int x0 = std::clamp(dx, 0, w);
  // For width 100, dx 30 fills columns 30 to 99 and dx -30 fills 0 to 69; a shift of a full width
  // or more leaves x0 equal to x1, and the rows stay zero.
  const int x1 = std::clamp(w + dx, 0, w);
  parallelFor(h, 64, [&](int b, int e) {
    for (int y = b; y < e; ++y) {
      const int sy = y - dy;
      if (sy < 0 || sy >= h || x0 >= x1) continue;
      const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(sy)) - dx;
      std::uint8_t* dst = p.row(y);
      for (int x = x0; x < x1; ++x) dst[x] = std::uint8_t(src[x] >> 24);
    }
  });
  return p;
}

}  // namespace stage
