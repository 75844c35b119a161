// The box blur: profiles of a blurred dot, fractional widths, several passes, and the
// kernel checked against a plain reference on a random image.
#include "stage/filters/BlurFilter.h"
#include "stage/filters/BoxBlur.h"

#include <QThreadPool>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using stage::BlurFilter;
using stage::BoxBlur;

namespace {

// An odd size puts the dot in the exact centre. Its alpha of 255 is the whole amount a blur can
// spread, which makes the expected values easy to compute.
QImage dotImage(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(0);
  img.setPixel(size / 2, size / 2, 0xFFFFFFFF);
  return img;
}

int alphaAt(const QImage& img, int x, int y) { return qAlpha(img.pixel(x, y)); }

std::vector<int> rowAlphas(const QImage& img, int y) {
  std::vector<int> v;
  for (int x = 0; x < img.width(); ++x) v.push_back(alphaAt(img, x, y));
  return v;
}

// One pass of a box of width w (fractional edges), in doubles, transparent outside.
std::vector<double> refPass(const std::vector<double>& in, double w) {
  const int n = int(in.size());
  if (w <= 1) return in;
  // r is the number of full pixels on each side of the centre and f the weight of the two pixels
  // beyond them. Width 7.3 gives r = 3 and f = 0.15, and 7 + 2 * 0.15 is the width again, so
  // dividing by it keeps the sum. Width 2 gives r = 0 and f = 0.5.
  const int r = int(std::floor((w - 1) / 2));
  const double f = (w - (2 * r + 1)) / 2;
  // Results go to a separate vector because each box must read neighbours that this pass has not
  // yet changed.
  std::vector<double> out(in.size(), 0.0);
  auto at = [&](int i) { return i < 0 || i >= n ? 0.0 : in[std::size_t(i)]; };
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int k = -r; k <= r; ++k) s += at(i + k);
    s += f * (at(i - r - 1) + at(i + r + 1));
    out[std::size_t(i)] = s / w;
  }
  return out;
}

}  // namespace

TEST(filters_blur, DotProfileIsSymmetricAndKeepsItsSum) {
  struct Case {
    double width;
    int quality;
    std::vector<int> profile;  // centre outwards, by hand: 255 spread over the box
  };
  // In the last case the passes go from 85, 85, 0 to 85, 57, 28, and then (57 + 85 + 57) / 3 =
  // 66.3 and (85 + 57 + 28) / 3 = 56.7 are stored as 66 and 57.
  const Case cases[] = {
      {3, 1, {85, 85, 0}},
      {5, 1, {51, 51, 51, 0}},
      {4, 1, {64, 64, 32, 0}},          // 255 * (1, 1, 0.5) / 4, edges weigh half
      {3, 2, {85, 57, 28, 0}},          // 255 * (3, 2, 1) / 9
      {3, 3, {66, 57, 28, 9, 0}},       // 255 * (7, 6, 3, 1) / 27, rounded each pass
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " quality " << c.quality);
    QImage img = dotImage(21);
    // The scale arguments of 1 make one unit of width one pixel.
    BlurFilter(c.width, 1, c.quality).apply(img, 1, 1);
    const auto row = rowAlphas(img, 10);
    int sum = 0;
    for (int a : row) sum += a;
    // Rounded values need not add up to 255: width 4 gives 3 * 64 + 2 * 32 = 256, and three passes
    // of width 3 give 254.
    EXPECT_NEAR(sum, 255, 3);
    for (std::size_t k = 0; k < c.profile.size(); ++k) {
      EXPECT_EQ(row[10 + k], c.profile[k]) << "offset " << k;
      EXPECT_EQ(row[10 - k], c.profile[k]) << "offset -" << k;
    }
    // Only the dot's row is touched when blurY is 1.
    EXPECT_EQ(alphaAt(img, 10, 9), 0);
  }
}

TEST(filters_blur, WidthAtMostOneLeavesTheImageAlone) {
  for (double w : {1.0, 0.5, 0.0, -3.0}) {
    QImage img = dotImage(9);
    // A QImage copy shares its pixels until one side is written, so this keeps the old contents if
    // apply changes img.
    const QImage before = img;
    BlurFilter(w, w, 3).apply(img, 1, 1);
    EXPECT_EQ(img, before) << "width " << w;
    // Where nothing spreads, no margin is needed around the image either.
    EXPECT_EQ(BlurFilter(w, w, 3).reach(1, 1), QMargins());
  }
}

TEST(filters_blur, FractionalWidthLiesBetweenItsNeighbours) {
  auto centreAfter = [](double w) {
    QImage img = dotImage(21);
    BlurFilter(w, 1, 1).apply(img, 1, 1);
    return alphaAt(img, 10, 10);
  };
  // The centre keeps 255 divided by the width: 85, about 73 and about 64.
  const int c3 = centreAfter(3);
  const int c35 = centreAfter(3.5);
  const int c4 = centreAfter(4);
  EXPECT_GT(c3, c35);
  EXPECT_GT(c35, c4);
  // The half-weighted edge pixel of a width between 3 and 5 lies between theirs (0 and 51).
  QImage img = dotImage(21);
  // Width 4.5 has one full pixel on each side and an outer weight of 0.75, so offset 2 gets 255 *
  // 0.75 / 4.5 = 42.5 and offset 3 gets nothing.
  BlurFilter(4.5, 1, 1).apply(img, 1, 1);
  EXPECT_GT(alphaAt(img, 12, 10), 0);
  EXPECT_LT(alphaAt(img, 12, 10), 51);
  EXPECT_EQ(alphaAt(img, 13, 10), 0);
}

TEST(filters_blur, TwoDimensionalBoxAndDesignUnits) {
  QImage img = dotImage(21);
  // 1.5 design units at 2 pixels per unit: a 3 x 3 pixel box.
  BlurFilter(1.5, 1.5, 1).apply(img, 2, 2);
  // Nine pixels share the dot: 255 / 9 = 28.3, stored as 28. The scan goes one pixel beyond the
  // box on each side to catch anything that leaks out.
  for (int y = 8; y <= 12; ++y) {
    for (int x = 8; x <= 12; ++x) {
      const bool inBox = std::abs(x - 10) <= 1 && std::abs(y - 10) <= 1;
      EXPECT_EQ(alphaAt(img, x, y), inBox ? 28 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(BlurFilter(1.5, 1.5, 1).reach(2, 2), QMargins(1, 1, 1, 1));
  // A partly weighted outer pixel counts in full: width 4 reaches 2 pixels per pass and width 10
  // reaches 5, each times three passes.
  EXPECT_EQ(BlurFilter(4, 10, 3).reach(1, 1), QMargins(6, 15, 6, 15));
}

TEST(filters_blur, MatchesAReferenceOnARandomImage) {
  // The fixed seed gives the same image in each run, so a failure can be repeated.
  std::mt19937 rng(7);
  const int w = 67, h = 45;
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Drawing the colours from 0 to a makes them valid premultiplied values, which the check
      // after the blur relies on.
      const int a = int(rng() % 256);
      img.setPixel(x, y, qRgba(int(rng() % (a + 1)), int(rng() % (a + 1)), int(rng() % (a + 1)), a));
    }
  }
  struct Case {
    double bx, by;
    int quality;
  };
  for (const Case c : {Case{5, 5, 1}, Case{7.3, 2.6, 2}, Case{30, 11, 3}, Case{2, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.bx << " x " << c.by << " q" << c.quality);
    QImage out = img;
    // Up to this call out shares its pixels with img. The blur must leave img as it was, because
    // the reference is read from it below.
    BoxBlur::blur(out, c.bx, c.by, c.quality);
    // Reference on the alpha channel: vertical passes first, then horizontal.
    std::vector<std::vector<double>> a(static_cast<std::size_t>(h), std::vector<double>(static_cast<std::size_t>(w)));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) a[std::size_t(y)][std::size_t(x)] = qAlpha(img.pixel(x, y));
    // A column isn't contiguous in the row vectors, so it is copied out, blurred and written back.
    for (int x = 0; x < w; ++x) {
      std::vector<double> col(static_cast<std::size_t>(h));
      for (int y = 0; y < h; ++y) col[std::size_t(y)] = a[std::size_t(y)][std::size_t(x)];
      for (int p = 0; p < c.quality; ++p) col = refPass(col, c.by);
      for (int y = 0; y < h; ++y) a[std::size_t(y)][std::size_t(x)] = col[std::size_t(y)];
    }
    for (int y = 0; y < h; ++y)
      for (int p = 0; p < c.quality; ++p) a[std::size_t(y)] = refPass(a[std::size_t(y)], c.bx);
    // One rounding is off by at most half a level and averaging doesn't enlarge that, so 2 *
    // quality passes drift by about quality levels, 3 for three passes each way. The limit below
    // is twice that.
    int worst = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const QRgb px = reinterpret_cast<const QRgb*>(out.constScanLine(y))[x];
        worst = std::max(worst, int(std::lround(std::abs(qAlpha(px) - a[std::size_t(y)][std::size_t(x)]))));
        // Premultiplied colour never exceeds its alpha.
        ASSERT_LE(qRed(px), qAlpha(px));
        ASSERT_LE(qGreen(px), qAlpha(px));
        ASSERT_LE(qBlue(px), qAlpha(px));
      }
    }
    // Each pass rounds to whole levels once per direction.
    EXPECT_LE(worst, 2 * c.quality);
  }
}

TEST(filters_blur, SameBytesWhateverTheThreadCount) {
  QImage img(500, 300, QImage::Format_ARGB32_Premultiplied);
  img.fill(0);
  // The colours stay below 200, under the alpha of 220, so these are valid premultiplied pixels
  // too.
  for (int y = 40; y < 260; y += 7)
    for (int x = 30; x < 470; x += 3) img.setPixel(x, y, qRgba(x % 200, y % 200, 30, 220));
  auto* pool = QThreadPool::globalInstance();
  // The global pool is shared by the whole process, so its limit is put back before the
  // comparison.
  const int saved = pool->maxThreadCount();
  pool->setMaxThreadCount(1);
  QImage serial = img;
  BoxBlur::blur(serial, 13.7, 21.2, 3);
  pool->setMaxThreadCount(8);
  QImage threaded = img;
  BoxBlur::blur(threaded, 13.7, 21.2, 3);
  pool->setMaxThreadCount(saved);
  // Equality is exact here, with no tolerance: how the work is divided must not alter a single
  // rounding.
  EXPECT_EQ(serial, threaded);
}

TEST(filters_blur, HugeAndBrokenWidthsAreBounded) {
  EXPECT_EQ(BoxBlur::clampWidth(1e12), BoxBlur::kMaxWidth);
  // A width that is not a number or is negative ends at 1, which means no blur.
  EXPECT_EQ(BoxBlur::clampWidth(std::nan("")), 1.0);
  EXPECT_EQ(BoxBlur::clampWidth(-INFINITY), 1.0);
  // 1e9 times 1e300 exceeds the range of a double, so the scaled width has to be limited before it
  // becomes a whole number of pixels. The quality of 99 counts as three passes at most, hence the
  // bound of 3 * 128.
  const QMargins m = BlurFilter(1e9, 1e9, 99).reach(1e300, 1);
  EXPECT_LE(m.left(), 3 * 128);
  EXPECT_LE(m.top(), 3 * 128);
  // A box far wider than the image spreads the dot thin and keeps it inside the image.
  QImage img = dotImage(7);
  // Most of each box lies outside the image and adds nothing, so the little that remains of the
  // dot rounds to 1 or 0.
  BlurFilter(1e9, 1e9, 3).apply(img, 1, 1);
  EXPECT_EQ(img.size(), QSize(7, 7));
  EXPECT_LE(alphaAt(img, 3, 3), 1);
  // A null image has no pixels to work on and has to come back null.
  QImage empty;
  BlurFilter(10, 10, 1).apply(empty, 1, 1);
  EXPECT_TRUE(empty.isNull());
}
