#pragma once
// The pattern fill's tiles: the six ready-made patterns and the tile cut from a photo, each
// an opaque 100 x 100 bitmap that repeats without a seam.
#include <QImage>
#include <memory>

namespace stage {
class Raster;
}

class PatternTiles {
 public:
  static constexpr int kSide = 100;
  static constexpr int kCount = 6;

  // The ready-made picture `Pattern` (0) or `Pattern1` .. `Pattern5` at its own size.
  static QImage pattern(int index);
  // Tile `index`: its picture drawn from the top left on white.
  static std::shared_ptr<stage::Raster> tile(int index);
  // The photo's top-left 100 x 100 pixels at its own size, white where it is smaller.
  static std::shared_ptr<stage::Raster> photoTile(const QImage& photo);
};
