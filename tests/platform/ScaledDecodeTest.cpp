// Decoding at the size asked for: the same picture as a full decode scaled down, the
// EXIF turn applied, a part at the picture's own size, refusals before any pixel.
#include "TestSupport.h"
#include "platform/DesktopImageDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace testsupport;

namespace {

// A photo-like picture: soft gradients, a few large shapes with smooth edges.
QImage scene(int width, int height, bool withAlpha = false) {
  QImage img(width, height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Both formats store 32 bits per pixel, so a row can be written as QRgb values.
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    // Blue swings between 28 and 228. With alpha, the opacity climbs from 0 at the top left to
    // almost 255 at the bottom right, which brings blending into the comparison.
    for (int x = 0; x < width; ++x)
      line[x] = qRgba(255 * x / width, 255 * y / height, 128 + int(100 * std::sin(x * 0.01 + y * 0.006)),
                      withAlpha ? 255 * (x + y) / (width + height) : 255);
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 240, 40));
  p.drawEllipse(QPointF(width * 0.3, height * 0.4), width * 0.15, height * 0.2);
  p.setBrush(QColor(20, 40, 200));
  p.drawRect(QRectF(width * 0.6, height * 0.55, width * 0.25, height * 0.3));
  return img;
}

// The reference: a full decode by Qt (orientation applied), scaled with area averaging.
QImage fullDecodeScaled(const QByteArray& bytes, QSize size) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Qt's reader leaves EXIF orientation alone unless asked, and the reference has to be upright
  // like the decoder's result.
  reader.setAutoTransform(true);
  // Scaling premultiplied pixels keeps the colour of transparent ones from bleeding into their
  // neighbours, and gives the format that the decoder returns.
  QImage full = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A default QSize is invalid, so passing {} returns the full picture unscaled.
  if (size.isValid() && size != full.size()) full = full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return full;
}

struct Difference {
  double mean = 0;  // per channel, 0..255
  int worst = 0;
};

// Compares raw 32-bit pixels, so both pictures need a 32-bit format, and in premultiplied ones a
// nearly transparent pixel weighs little.
Difference compare(const QImage& a, const QImage& b) {
  Difference d;
  // Different sizes count as the largest possible difference, which fails the limits used below
  // and keeps the loop from reading outside b.
  if (a.size() != b.size()) return {255, 255};
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int diffs[] = {std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                           std::abs(qBlue(la[x]) - qBlue(lb[x])), std::abs(qAlpha(la[x]) - qAlpha(lb[x]))};
      for (int v : diffs) {
        sum += v;
        d.worst = std::max(d.worst, v);
      }
    }
  }
  // Each pixel adds four channels: in a 2 x 1 picture, one channel off by 8 gives 8 / 8 = 1. Two
  // empty pictures give NaN, for which no EXPECT_LT holds.
  d.mean = sum / (4.0 * a.width() * a.height());
  return d;
}

}  // namespace

TEST(ScaledDecode, MatchesAFullDecodeScaledDown) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QSize own;
    int worst;  // at the shapes' edges, where the filters differ most
  };
  const Case cases[] = {
      {"jpeg, shrunk on load", encode(scene(3000, 2000), "JPEG", 92), {3000, 2000}, 64},
      {"jpeg, small", encode(scene(900, 1200), "JPEG", 92), {900, 1200}, 64},
      {"png with alpha, streamed", encode(scene(2000, 1501, true), "PNG"), {2000, 1501}, 64},
      {"webp", encode(scene(1600, 900), "WEBP", 95), {1600, 900}, 64},
      {"bmp", encode(scene(1000, 700), "BMP"), {1000, 700}, 64},
      {"png smaller than asked, scaled up", encode(scene(300, 200), "PNG"), {300, 200}, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodeRequest request;
    // A height of 0 asks for the height that keeps the picture's shape.
    request.size = QSize(720, 0);
    const DecodeResult r = DesktopImageDecoder::decodeNow(c.bytes, request);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The height is rounded down: 2000 x 1501 at 720 wide would be 540.36 high and becomes 540.
    const QSize want(720, int(std::floor(double(c.own.height()) * 720 / c.own.width())));
    EXPECT_EQ(r.image.size(), want);
    EXPECT_EQ(r.image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(r.sourceSize, c.own);
    EXPECT_EQ(r.source.bytes(), c.bytes) << "the picture as picked stays for a later decode";
    const Difference d = compare(r.image, fullDecodeScaled(c.bytes, want));
    // The mean catches a shift over the whole picture, such as a wrong colour or an offset, which
    // the looser limit on single pixels would let through.
    EXPECT_LT(d.mean, 1.5);
    EXPECT_LT(d.worst, c.worst);
  }
}

TEST(ScaledDecode, DecodeAgainGivesAnyExactSize) {
  const QByteArray jpeg = encode(scene(2400, 1800), "JPEG", 92);
  DesktopImageDecoder decoder;
  DecodeRequest first;
  first.size = QSize(720, 0);
  const DecodeResult r = DesktopImageDecoder::decodeNow(jpeg, first);
  ASSERT_TRUE(r.ok);
  // The sizes lie below the original, above it, and off its shape: 101 wide would give 75 high,
  // not 77. They are made from r.source, so the 720-wide result does not limit their detail.
  for (const QSize size : {QSize(2160, 1620), QSize(3600, 2700), QSize(101, 77)}) {
    DecodeRequest again;
    again.size = size;
    const DecodeResult big = decoder.decodeAgain(r.source, again);
    ASSERT_TRUE(big.ok) << big.error.toStdString();
    EXPECT_EQ(big.image.size(), size);
    EXPECT_LT(compare(big.image, fullDecodeScaled(jpeg, size)).mean, 2.0);
  }
  DecodeRequest still;
  still.size = QSize(50, 25);
  const DecodeResult adopted = DesktopImageDecoder::adoptNow(twoColourPicture(200, 100), still);
  ASSERT_TRUE(adopted.ok);
  EXPECT_EQ(adopted.image.size(), QSize(50, 25));
  // The source of an adopted picture can be decoded again in the same way as one that came from
  // encoded bytes.
  EXPECT_EQ(decoder.decodeAgain(adopted.source, still).image.size(), QSize(50, 25));
}

TEST(ScaledDecode, EveryExifOrientationComesOutUpright) {
  // Four quadrants of different colours show any turn or mirror.
  QImage stored(320, 160, QImage::Format_RGB32);
  // The left half is red over green and the right half blue over yellow. No colour repeats, so the
  // eight orientations all look different.
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 320; ++x)
      stored.setPixel(x, y, x < 160 ? (y < 80 ? 0xffff0000 : 0xff00ff00) : (y < 80 ? 0xff0000ff : 0xffffff00));
  for (int o = 1; o <= 8; ++o) {
    SCOPED_TRACE(o);
    const QByteArray jpeg = jpegWithOrientation(stored, o);
    const QImage upright = fullDecodeScaled(jpeg, {});
    DecodeRequest scaled;
    scaled.size = QSize(100, 0);
    const DecodeResult r = DesktopImageDecoder::decodeNow(jpeg, scaled);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The source size is reported after the turn: orientations 5 to 8 swap the sides, so 320 x 160
    // is reported as 160 x 320.
    EXPECT_EQ(r.sourceSize, upright.size());
    // At 100 wide, an upright 320 x 160 becomes 50 high and 160 x 320 becomes 200 high.
    const QSize want(100, upright.height() * 100 / upright.width());
    EXPECT_LT(compare(r.image, upright.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)).mean, 4.0);

    DecodeRequest corner;
    // The part is given in upright coordinates, so the decoder has to find it in the stored,
    // turned picture. At 70 x 50 it lies inside one quadrant, and a wrong corner would show a
    // wrong colour.
    corner.part = QRect(0, 0, 70, 50);
    const DecodeResult part = DesktopImageDecoder::decodeNow(jpeg, corner);
    ASSERT_TRUE(part.ok) << part.error.toStdString();
    EXPECT_EQ(part.image.size(), QSize(70, 50));
    EXPECT_LT(compare(part.image, upright.copy(0, 0, 70, 50)).mean, 3.0);
  }
}

TEST(ScaledDecode, APartIsClippedToThePicture) {
  DecodeRequest corner;
  corner.part = QRect(0, 0, 100, 100);
  for (const char* format : {"PNG", "BMP"}) {
    SCOPED_TRACE(format);
    const DecodeResult r = DesktopImageDecoder::decodeNow(encode(twoColourPicture(60, 140), format), corner);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The 100 x 100 part is cut to the picture's 60 columns, while its 100 rows fit within the
    // 140. The source size below stays that of the whole picture.
    EXPECT_EQ(r.image.size(), QSize(60, 100));
    EXPECT_EQ(r.sourceSize, QSize(60, 140));
    // PNG and BMP are lossless, so exact colours can be expected.
    EXPECT_EQ(r.image.pixel(5, 5), 0xffff0000u);
    EXPECT_EQ(r.image.pixel(55, 95), 0xff0000ffu);
  }
}

TEST(ScaledDecode, SizesNoBitmapCanHoldAreRefused) {
  auto blankPng = [](int w, int h) {
    // At one bit per pixel, even 100000 x 50 takes only about 625 KB.
    QImage img(w, h, QImage::Format_Mono);
    img.fill(0);
    return encode(img, "PNG");
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    QSize asked;
  };
  // At 720 wide, 100000 x 50 would be 0.36 pixels high and 100 x 2000 would be 14400. 8000 x 3000
  // keeps both sides under 8190 but makes 24 million pixels, and 8191 is one too wide.
  const Case cases[] = {
      {"under a pixel high at 720 wide", blankPng(100000, 50), {720, 0}},
      {"over 8190 high at 720 wide", blankPng(100, 2000), {720, 0}},
      {"over the bitmap pixel limit", blankPng(400, 300), {8000, 3000}},
      {"over 8190 wide", blankPng(400, 300), {8191, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodeRequest request;
    request.size = c.asked;
    const DecodeResult r = DesktopImageDecoder::decodeNow(c.bytes, request);
    EXPECT_FALSE(r.ok);
    // The sources are valid PNGs, so the exact text shows that the asked size was refused and not
    // the decoding.
    EXPECT_EQ(r.error, QStringLiteral("picture does not fit"));
    EXPECT_TRUE(r.image.isNull());
  }
}
