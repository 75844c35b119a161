/*
 * Captures images into a LayerSnapshot and checks what restore() gives back: identical pixels for
 * premultiplied ARGB, converted pixels for another format, and a null image when there was nothing
 * to hold. A further test bounds bytes() for a mostly transparent layer. The tests share no state,
 * only the two helpers that draw a layer and compare images.
 */
#include "app/editor/LayerSnapshot.h"

#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QImage drawingLayer(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 30, 90, 128), 12));
  p.drawEllipse(20, 30, w / 2, h / 3);
  return img;
}

bool samePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  // Compares row by row at 4 bytes a pixel, which leaves out any padding after a row.
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) != 0)
      return false;
  return true;
}

}  // namespace

TEST(LayerSnapshot, RestoresExactPixelsForOddWidthsAndNoise) {
  // An odd width pads rows; noise does not compress; both must come back bit for bit.
  QImage noise(37, 11, QImage::Format_ARGB32_Premultiplied);
  QRandomGenerator rng(7);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      const int a = rng.bounded(256);
      // Premultiplied colour may not exceed alpha: with a = 100, bounded(101) gives 0..100.
      noise.setPixel(x, y, qRgba(rng.bounded(a + 1), rng.bounded(a + 1), rng.bounded(a + 1), a));
    }
  for (const QImage& img : {drawingLayer(721, 301), noise}) {
    const LayerSnapshot s = LayerSnapshot::capture(img);
    EXPECT_TRUE(samePixels(s.restore(), img));
  }
}

TEST(LayerSnapshot, TransparentLayerIsSmall) {
  const QImage img = drawingLayer(720, 960);
  const LayerSnapshot s = LayerSnapshot::capture(img);
  // 720 x 960 x 4 = 2,764,800 bytes, so the snapshot must stay under 55,296.
  EXPECT_LT(s.bytes(), img.sizeInBytes() / 50);
}

TEST(LayerSnapshot, ConvertsOtherFormatsAndHandlesNull) {
  QImage rgb(4, 4, QImage::Format_RGB32);
  rgb.fill(qRgb(10, 20, 30));
  const QImage back = LayerSnapshot::capture(rgb).restore();
  EXPECT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(back.pixel(2, 2), qRgb(10, 20, 30));
  EXPECT_TRUE(LayerSnapshot::capture(QImage()).isNull());
  EXPECT_TRUE(LayerSnapshot().restore().isNull());
}
