/*
 * Exercises picture decoding from bytes and from a file: the format comes from the content, EXIF
 * orientation is applied, and bad or oversized input gives an error result with a null image. Most
 * tests pass bytes to decodeAndWait, which starts a decode, checks that the callback has not run
 * yet, and then waits for it. Tests that read a result wait until its optional is filled, because
 * the answer comes after the call has returned. The last test instead destroys the decoder right
 * after starting it and expects no callback.
 */
#include "TestSupport.h"
#include "platform/DesktopImageDecoder.h"

#include <QColor>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace platform;
using namespace testsupport;

namespace {

DecodeResult decodeAndWait(const QByteArray& bytes) {
  // The decoder has to live until waitFor returns, since a destroyed decoder makes no callback.
  DesktopImageDecoder decoder;
  std::optional<DecodeResult> got;
  decoder.decode(bytes, [&](const DecodeResult& r) { got = r; });
  EXPECT_FALSE(got.has_value()) << "decoding must not complete inside the call";
  EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
  // A timeout fails the expectation above without leaving the function, so an empty optional is
  // possible here and becomes a default result.
  return got.value_or(DecodeResult{});
}

// Lossy formats shift colours, so each channel may be off by up to 39. Alpha is not compared.
bool nearColour(QRgb pixel, QRgb want) {
  return std::abs(qRed(pixel) - qRed(want)) < 40 && std::abs(qGreen(pixel) - qGreen(want)) < 40 &&
         std::abs(qBlue(pixel) - qBlue(want)) < 40;
}

}  // namespace

TEST(DesktopImageDecoder, DecodesEachRasterFormatByContent) {
  const QImage picture = twoColourPicture(16, 8);
  struct Case {
    const char* name;
    QByteArray bytes;
    QSize size;
  };
  const Case cases[] = {
      {"png", encode(picture, "PNG"), {16, 8}},
      {"jpeg", encode(picture, "JPEG", 95), {16, 8}},
      {"webp", encode(picture, "WEBP", 100), {16, 8}},
      {"bmp", encode(picture, "BMP"), {16, 8}},
      {"gif", tinyGif(), {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.isEmpty());
    const DecodeResult r = decodeAndWait(c.bytes);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.image.size(), c.size);
    EXPECT_EQ(r.image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(nearColour(r.image.pixel(0, 0), 0xffff0000));
  }
}

TEST(DesktopImageDecoder, FileNameDoesNotDecideTheFormat) {
  QTemporaryDir dir;
  const QString path = dir.filePath("holiday.jpg");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(encode(twoColourPicture(6, 4), "PNG"));
  // Closing flushes the buffered bytes before the decoder opens the same path itself.
  f.close();
  DesktopImageDecoder decoder;
  std::optional<DecodeResult> got;
  decoder.decodeFile(path, [&](const DecodeResult& r) { got = r; });
  ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
  ASSERT_TRUE(got->ok) << got->error.toStdString();
  EXPECT_EQ(got->image.size(), QSize(6, 4));
}

TEST(DesktopImageDecoder, AppliesExifOrientation) {
  // Orientation 6: the stored picture is shown turned a quarter clockwise, so its left
  // (red) half ends up on top.
  const DecodeResult r = decodeAndWait(jpegWithOrientation(twoColourPicture(32, 16), 6));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.image.size(), QSize(16, 32));
  // The halves meet at y 16, so rows 4 and 27 lie well inside them, away from the JPEG blur at the
  // border.
  EXPECT_TRUE(nearColour(r.image.pixel(8, 4), 0xffff0000));
  EXPECT_TRUE(nearColour(r.image.pixel(8, 27), 0xff0000ff));
}

TEST(DesktopImageDecoder, BadInputIsADecoderErrorNeverACrash) {
  const QByteArray png = encode(noisePicture(64, 64), "PNG");
  const QByteArray jpeg = encode(noisePicture(64, 64), "JPEG", 90);
  QByteArray corruptPng = png;
  // Damage starts at byte 40, past the 33 bytes of signature and header, so the declared size
  // stays readable. XOR with a non-zero value changes each byte it touches.
  for (qsizetype i = 40; i < corruptPng.size(); i += 7) corruptPng[i] = char(corruptPng[i] ^ 0x5a);
  QByteArray corruptJpeg = jpeg;
  // The last two bytes are spared, so the file still ends in its JPEG end marker and looks
  // complete.
  for (qsizetype i = 200; i < corruptJpeg.size() - 2; i += 5) corruptJpeg[i] = char(0xff);
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // The PNG cuts follow the format: 8 bytes are the signature, and 33 add the whole IHDR chunk (4
  // length, 4 type, 13 data, 4 checksum) but no pixel data.
  const Case cases[] = {
      {"zero bytes", {}},
      {"text", "this is not a picture at all"},
      {"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>"},
      {"png signature only", png.left(8)},
      {"png header only", png.left(33)},
      {"truncated png", png.left(png.size() / 2)},
      {"corrupt png", corruptPng},
      {"jpeg markers only", jpeg.left(20)},
      {"corrupt jpeg", corruptJpeg},
      {"truncated gif", tinyGif().left(20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodeResult r = decodeAndWait(c.bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.image.isNull());
    EXPECT_FALSE(r.error.isEmpty());
  }
}

TEST(DesktopImageDecoder, TruncatedJpegNeverCrashes) {
  // libjpeg fills a cut-off JPEG with grey; whichever way it goes, the caller gets either
  // a whole bitmap of the declared size or an error.
  const QByteArray jpeg = encode(noisePicture(64, 64), "JPEG", 90);
  const DecodeResult r = decodeAndWait(jpeg.left(jpeg.size() / 2));
  if (r.ok)
    EXPECT_EQ(r.image.size(), QSize(64, 64));
  else
    EXPECT_TRUE(r.image.isNull());
}

TEST(DesktopImageDecoder, HugeDeclaredSizeIsRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // The smallest area here is 12000 x 9000, 108 million pixels. The row 2^31-1 wide would need
  // more bytes at 4 per pixel than 32 bits can count. A negative BMP height means rows stored
  // top-down, so the check has to use its absolute value.
  const Case cases[] = {
      {"png 100000 x 100000", pngDeclaring(100000, 100000)},
      {"png 12000 x 9000", pngDeclaring(12000, 9000)},
      {"png 2^31-1 wide", pngDeclaring(0x7fffffff, 1)},
      {"bmp 60000 x 60000", bmpDeclaring(60000, 60000)},
      {"bmp 30000 x -30000 (top-down)", bmpDeclaring(30000, -30000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodeResult r = decodeAndWait(c.bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.image.isNull());
  }
}

TEST(DesktopImageDecoder, LimitIsConfigurableAndAppliesToAdoptedPictures) {
  // The limit acts as a pixel count: 20 x 10 is 200 and refused, while 10 x 10 is exactly 100 and
  // still fits.
  DesktopImageDecoder small(100);
  std::optional<DecodeResult> decoded, adopted, fits;
  small.decode(encode(twoColourPicture(20, 10), "PNG"), [&](const DecodeResult& r) { decoded = r; });
  small.adopt(twoColourPicture(20, 10), [&](const DecodeResult& r) { adopted = r; });
  small.adopt(twoColourPicture(10, 10), [&](const DecodeResult& r) { fits = r; });
  ASSERT_TRUE(waitFor([&] { return decoded && adopted && fits; }));
  EXPECT_FALSE(decoded->ok);
  EXPECT_FALSE(adopted->ok);
  EXPECT_TRUE(fits->ok);
}

TEST(DesktopImageDecoder, NoCallbackOnceTheDecoderIsGone) {
  bool called = false;
  {
    DesktopImageDecoder decoder;
    decoder.decode(encode(noisePicture(256, 256), "PNG"), [&](const DecodeResult&) { called = true; });
  }
  // The pool is drained first, then the event loop is turned, so a result still queued for
  // delivery would set the flag before it is checked.
  QThreadPool::globalInstance()->waitForDone();
  testsupport::turnEventLoop(5);
  EXPECT_FALSE(called);
}
