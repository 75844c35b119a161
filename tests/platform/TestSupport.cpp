/*
 * Makes test data in memory and offers a disk small enough to fill. An orientation block is
 * spliced into freshly encoded JPEG bytes, while the PNG and BMP headers are written by hand
 * through byte-order helpers, so a declared size needs no matching pixels. SmallDisk mounts a
 * tmpfs over its own temporary directory when constructed and remembers whether that worked,
 * because unmounting depends on it.
 */
#include "TestSupport.h"

#include <QFile>

#include <QBuffer>
#include <QColor>
#include <QRandomGenerator>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

QByteArray encode(const QImage& image, const char* format, int quality) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return out;
}

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool putFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QImage twoColourPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // Integer halving gives the odd column to the blue side: at width 5, columns 0 and 1 are red and
  // 2 to 4 are blue.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, x < width / 2 ? 0xffff0000 : 0xff0000ff);
  return image;
}

QImage noisePicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // The fixed seed and pixel order give the same picture for the same size on each run.
  QRandomGenerator rng(7);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xff000000 | rng.bounded(0x1000000));
  return image;
}

QByteArray jpegWithOrientation(const QImage& image, int orientation) {
  const QByteArray jpeg = encode(image, "JPEG", 95);
  QByteArray tiff;
  tiff.append("MM\0\x2a\0\0\0\x08", 8);          // big-endian TIFF, first IFD at 8
  tiff.append("\0\x01", 2);                       // one entry
  tiff.append("\x01\x12\0\x03\0\0\0\x01", 8);     // Orientation, SHORT, count 1
  // A SHORT takes the first two bytes of the four-byte value field; the other two are padding.
  tiff.append(char(0)).append(char(orientation)).append("\0\0", 2);
  tiff.append("\0\0\0\0", 4);                     // no next IFD
  QByteArray app1("\xff\xe1", 2);
  // The length counts its own 2 bytes, the 6 of the Exif header and the 26 of TIFF data, but not
  // the ff e1 marker: 34, stored as 00 22.
  const int length = 2 + 6 + int(tiff.size());
  app1.append(char(length >> 8)).append(char(length & 0xff));
  app1.append("Exif\0\0", 6).append(tiff);
  // The two-byte start-of-image marker must stay first, so the new segment goes right behind it.
  return jpeg.left(2) + app1 + jpeg.mid(2);
}

QByteArray tinyGif() {
  static const unsigned char bytes[] = {
      'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,  // 1x1, 2-colour table
      0xff, 0x00, 0x00, 0x00, 0x00, 0x00,                                      // red, black
      0x2c, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,              // image descriptor
      0x02, 0x02, 0x44, 0x01, 0x00,                                            // LZW data
      0x3b};
  return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

namespace {

quint32 crc32(const QByteArray& data) {
  quint32 crc = 0xffffffffu;
  for (char c : data) {
    crc ^= quint8(c);
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void appendBe32(QByteArray& out, quint32 v) {
  char b[4];
  qToBigEndian(v, b);
  out.append(b, 4);
}

void appendLe32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

void appendLe16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

}  // namespace

QByteArray pngDeclaring(quint32 width, quint32 height) {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray ihdr("IHDR");
  appendBe32(ihdr, width);
  appendBe32(ihdr, height);
  ihdr.append("\x08\x06\0\0\0", 5);  // 8-bit RGBA
  appendBe32(png, 13);
  png.append(ihdr);
  // The checksum covers the chunk type and its 13 data bytes but not the length, hence the
  // separate array.
  appendBe32(png, crc32(ihdr));
  return png;
}

QByteArray bmpDeclaring(qint32 width, qint32 height) {
  QByteArray bmp("BM");
  appendLe32(bmp, 54);  // file size (a lie)
  appendLe32(bmp, 0);
  appendLe32(bmp, 54);  // pixel data offset
  appendLe32(bmp, 40);  // BITMAPINFOHEADER
  appendLe32(bmp, quint32(width));
  // The cast keeps the sign bits, so a negative height (rows stored top down) survives: -1 is
  // written as ff ff ff ff.
  appendLe32(bmp, quint32(height));
  appendLe16(bmp, 1);
  appendLe16(bmp, 24);
  appendLe32(bmp, 0);
  appendLe32(bmp, 0);
  appendLe32(bmp, 2835);
  appendLe32(bmp, 2835);
  appendLe32(bmp, 0);
  appendLe32(bmp, 0);
  return bmp;
}

}  // namespace testsupport

namespace testsupport {

SmallDisk::SmallDisk(int kib) {
  if (::geteuid() != 0) {
    why_ = QStringLiteral("needs root to mount a small tmpfs");
    return;
  }
  const QByteArray options = "size=" + QByteArray::number(kib) + "k";
  if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
    why_ = QStringLiteral("cannot mount a tmpfs here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  // This runs before dir_ is destroyed, so the directory is no longer a mount point when
  // QTemporaryDir removes it.
  if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

// Call this only when mounted() is true: otherwise path() is an ordinary directory on the
// machine's own disk.
void SmallDisk::fill() {
  const int fd = ::open(QFile::encodeName(dir_.path() + "/filler").constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return;
  const QByteArray block(4096, 'f');
  while (::write(fd, block.constData(), size_t(block.size())) > 0) {
  }
  // The last partial page too.
  while (::write(fd, "f", 1) > 0) {
  }
  ::close(fd);
}

}  // namespace testsupport
