#pragma once
// JPEG, PNG and WebP through libvips: the header without the pixels, the picture scaled
// while it is decoded (shrink-on-load, streaming), or one part of it at its own size. Only
// these three loaders are ever let run, whatever the bytes claim to be.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform::vips {

struct Header {
  enum class Format { Other, Jpeg, Png, Webp };
  bool ok = false;
  Format format = Format::Other;
  QSize stored;     // as the pixels are stored
  QSize upright;    // as shown, the EXIF orientation applied
  int orientation = 1;
  QString error;
};

// Reads the header only; nothing of the pixel data is decoded.
Header header(const QByteArray& bytes);

// The whole picture, upright, scaled to exactly `size` (ARGB32 premultiplied) while it is
// decoded; a null image and `error` set when the data is broken.
QImage scaled(const QByteArray& bytes, const Header& header, QSize size, QString* error);

// `part` of the upright picture at its own size (already clipped to it); only the stored
// rows down to the part's last one are decoded, whatever the orientation.
QImage part(const QByteArray& bytes, const Header& header, QRect part, QString* error);

}  // namespace platform::vips
