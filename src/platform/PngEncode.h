#pragma once
// The PNG of a finished picture, as save and share write it.
#include <QByteArray>
#include <QImage>

namespace platform {

// zlib level 1, set through Qt's 0-100 compression scale (level = value / 11). Measured on
// a 720 x 960 photo with drawing on it: Qt's default (level 6 with adaptive row filters)
// takes about 3.7x as long as level 1 for a file 12% smaller; level 1 also beats the
// default PNG save of libvips on time and on size. The pixels are the same at any level.
constexpr int kPngCompression = 11;

// Empty when the picture cannot be encoded. Safe to call on any thread.
QByteArray encodePng(const QImage& image);

}  // namespace platform
