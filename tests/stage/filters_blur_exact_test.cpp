// The box blur byte for byte against a plain scalar reference that sums every box afresh:
// whole and fractional widths, one to three passes, sizes down to 1 x 1 and odd widths,
// noise and hard edges, on images and on alpha planes. Whatever vector unit the machine
// has, the bytes must be these.
#include "stage/filters/AlphaPlane.h"
#include "stage/filters/BoxBlur.h"

#include <QImage>
#include <hwy/targets.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using stage::AlphaPlane;
using stage::BoxBlur;

namespace {

struct Box {
  bool active = false;
  int r = 0;
  float edge = 0;  // weight of the two outer pixels
  float inv = 1;
};

Box box(double width) {
  Box b;
  const double w = BoxBlur::clampWidth(width);
  if (w <= 1.0) return b;
  b.active = true;
  b.r = int(std::floor((w - 1.0) / 2.0));
  b.edge = float(std::lround((w - double(2 * b.r + 1)) / 2.0 * 256.0)) / 256.0f;
  b.inv = 1.0f / (float(2 * b.r + 1) + 2.0f * b.edge);
  return b;
}

// One pass over n samples `step` bytes apart; outside the line counts as 0.
void refLine(std::uint8_t* p, int n, std::ptrdiff_t step, const Box& b) {
  std::vector<int> in(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) in[std::size_t(i)] = p[i * step];
  auto at = [&](int i) { return i < 0 || i >= n ? 0 : in[std::size_t(i)]; };
  for (int i = 0; i < n; ++i) {
    int s = 0;
    for (int k = -b.r; k <= b.r; ++k) s += at(i + k);
    const float acc = float(s) + b.edge * float(at(i - b.r - 1) + at(i + b.r + 1));
    p[i * step] = std::uint8_t(int(acc * b.inv + 0.5f));
  }
}

// Every vertical pass, then every horizontal one, channel by channel.
void refBlur(std::uint8_t* data, int w, int h, std::ptrdiff_t stride, int channels, double bx, double by, int passes) {
  passes = std::min(passes, BoxBlur::kMaxPasses);
  const Box ky = box(by), kx = box(bx);
  for (int p = 0; p < passes && ky.active; ++p)
    for (int c = 0; c < w * channels; ++c) refLine(data + c, h, stride, ky);
  for (int p = 0; p < passes && kx.active; ++p)
    for (int y = 0; y < h; ++y)
      for (int c = 0; c < channels; ++c) refLine(data + y * stride + c, w, channels, kx);
}

QImage noise(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int a = int(rng() % 256);
      line[x] = qRgba(int(rng() % (a + 1)), int(rng() % (a + 1)), int(rng() % (a + 1)), a);
    }
  }
  return img;
}

// Opaque blocks and lines on transparent ground: the steps a text or a stroke makes.
QImage edges(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(0);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      if ((x > w / 3 && x < 2 * w / 3 && y > h / 4) || x % 17 == 0 || y == h / 2) line[x] = qRgba(255, 40, 0, 255);
      if (x == w - 1 || y == 0) line[x] = qRgba(20, 20, 20, 128);
    }
  }
  return img;
}

int firstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return y * a.width() + x;
  return -1;
}

struct Case {
  int w, h;
  double bx, by;
  int passes;
};

const Case kCases[] = {
    {1, 1, 5, 5, 1},      {1, 1, 50, 50, 3},   {1, 9, 4, 7.5, 2},     {9, 1, 7.5, 4, 2},
    {3, 5, 2, 2, 1},      {7, 7, 255, 1, 1},   {67, 45, 5, 5, 1},     {67, 45, 7.3, 2.6, 2},
    {67, 45, 30, 11, 3},  {67, 45, 1.5, 1, 1}, {67, 45, 0, 3.99, 3},  {131, 33, 50, 50, 1},
    {131, 33, 50.5, 9, 2}, {255, 40, 300, 2, 1}, {33, 131, 10, 10, 3}, {720, 96, 4, 10, 1},
    {97, 260, 25.25, 63, 2}, {50, 10, 9, 3, 1},  {50, 18, 3, 9, 2},
};

void imagesMatch() {
  unsigned seed = 1;
  for (const Case& c : kCases) {
    for (bool hard : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " blur " << c.bx << " x " << c.by << " q"
                                      << c.passes << (hard ? " edges" : " noise"));
      const QImage src = hard ? edges(c.w, c.h) : noise(c.w, c.h, seed++);
      QImage got = src;
      BoxBlur::blur(got, c.bx, c.by, c.passes);
      QImage want = src.copy();
      refBlur(want.bits(), want.width(), want.height(), want.bytesPerLine(), 4, c.bx, c.by, c.passes);
      EXPECT_EQ(firstDifference(got, want), -1);
    }
  }
}

void planesMatch() {
  std::mt19937 rng(3);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " blur " << c.bx << " x " << c.by << " q" << c.passes);
    AlphaPlane plane(c.w, c.h);
    for (std::size_t i = 0; i < plane.data.size(); ++i)
      plane.data[i] = (i % 5 == 0) ? 255 : std::uint8_t(rng() % 256 < 100 ? 0 : rng() % 256);
    AlphaPlane want = plane;
    BoxBlur::blur(plane, c.bx, c.by, c.passes);
    refBlur(want.data.data(), want.width, want.height, want.width, 1, c.bx, c.by, c.passes);
    EXPECT_TRUE(plane.data == want.data);
  }
}

}  // namespace

// Every instruction set this machine has and the blur was built for, one after another.
TEST(filters_blur_exact, ImagesAndPlanesMatchTheScalarReferenceOnEveryVectorUnit) {
  const std::vector<std::int64_t> targets = hwy::SupportedAndGeneratedTargets();
  ASSERT_FALSE(targets.empty());
  for (std::int64_t target : targets) {
    SCOPED_TRACE(hwy::TargetName(target));
    hwy::SetSupportedTargetsForTest(target);
    imagesMatch();
    planesMatch();
  }
  hwy::SetSupportedTargetsForTest(0);
}
