#pragma once
// Pictures of awkward sizes for the picture intake, made in code once and shared: a single
// pixel, hair-thin strips, the design size, a large photo and a strip too wide to keep.
#include <QImage>
#include <vector>

namespace monkey {

struct OddPicture {
  int width;
  int height;
  // Whether the editing screen may be built from it (its scaled layers stay within the
  // bitmap limits and are at least 1 px high).
  bool accepted;
};

// The sizes the monkey picks from, in a fixed order.
const std::vector<OddPicture>& oddPictures();

// The picture of that size: opaque, a gradient with a few transparent pixels at the corner
// so the photo layer's own transparency is exercised.
const QImage& oddPicture(int width, int height);

}  // namespace monkey
