/*
 * Hands out a fixed table of picture sizes and the matching gradient images, each built on its
 * first request and then kept in a function-local map for later callers.
 */
#include "app/monkey/OddPictures.h"

#include <QColor>
#include <map>
#include <utility>

namespace monkey {

const std::vector<OddPicture>& oddPictures() {
  static const std::vector<OddPicture> sizes = {
      {1, 1, true},        {1, 4000, false},    {4000, 1, false},
      {720, 1280, true},   {3000, 4000, true},  {8191, 10, false},
  };
  return sizes;
}

const QImage& oddPicture(int width, int height) {
  static std::map<std::pair<int, int>, QImage> made;
  // Map entries stay put as others are added, so references returned earlier remain valid.
  auto& img = made[{width, height}];
  if (img.isNull()) {
    img = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < width; ++x) {
        // With a side of 1 the divisor would be 0; std::max makes it 1.
        line[x] = qRgb(x * 255 / std::max(1, width - 1), y * 255 / std::max(1, height - 1), 90);
      }
    }
    if (width > 2 && height > 2) img.setPixel(0, 0, 0);
  }
  return img;
}

}  // namespace monkey
