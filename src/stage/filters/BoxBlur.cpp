#include "stage/filters/BoxBlur.h"

#include "stage/filters/BoxBlurKernels.h"
#include "stage/filters/Parallel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace stage {

namespace {

// The box of one pass: 2r+1 pixels of full weight and, for fractional widths, one more
// pixel on each side with weight `edge` (in 1/256). Sums are exact integers, so a tile
// gives the same bytes however the work is split.
struct Kernel {
  boxblur::Box box;
  bool active = false;
};

Kernel makeKernel(double width) {
  Kernel k;
  const double w = BoxBlur::clampWidth(width);
  if (w <= 1.0) return k;
  k.active = true;
  k.box.r = int(std::floor((w - 1.0) / 2.0));
  const double frac = (w - double(2 * k.box.r + 1)) / 2.0;
  k.box.edge256 = int(std::lround(frac * 256.0));
  k.box.edge = float(k.box.edge256) / 256.0f;
  k.box.inv = 1.0f / (float(2 * k.box.r + 1) + 2.0f * k.box.edge);
  return k;
}

// Enough tasks for every core: the columns go in wide strips of whole cache lines, and
// each strip in as few row blocks as give every core work, so that a running sum is
// primed rarely.
void verticalPass(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int n, int h,
                  const Kernel& k) {
  // Measured on a 720 x 950 layer: narrower strips starve the prefetchers, more tasks
  // only add hand-overs.
  constexpr int kStripBytes = 1024;
  constexpr int kTasks = 16;
  const int stripBytes = std::min(kStripBytes, (n + 63) / 64 * 64);
  const int strips = (n + stripBytes - 1) / stripBytes;
  const int blocks = std::clamp((kTasks + strips - 1) / strips, 1, std::max(1, h / std::max(16, 2 * k.box.r)));
  const int blockRows = (h + blocks - 1) / blocks;
  const int minTiles = std::max(1, (1 << 17) / std::max(1, stripBytes * blockRows));
  parallelFor(strips * blocks, minTiles, [&](int b, int e) {
    for (int t = b; t < e; ++t) {
      const int c0 = (t % strips) * stripBytes;
      const int y0 = (t / strips) * blockRows;
      boxblur::vertical(src, dst, stride, h, c0, std::min(n, c0 + stripBytes), y0, std::min(h, y0 + blockRows), k.box);
    }
  });
}

// Scratch for the vertical passes, kept per thread so repeated filtering does not pay
// for fresh pages; very large buffers are given back at once.
std::vector<std::uint8_t>& scratch(std::size_t bytes) {
  thread_local std::vector<std::uint8_t> buf;
  if (buf.size() < bytes) buf.resize(bytes);
  return buf;
}

void releaseScratch() {
  constexpr std::size_t kKeep = std::size_t(16) << 20;
  auto& buf = scratch(0);
  if (buf.size() > kKeep) std::vector<std::uint8_t>().swap(buf);
}

// Blurs a w x h matrix of C-channel pixels (stride in bytes) in place: every vertical
// pass, then every horizontal one. The vertical passes go back and forth between the
// matrix and a scratch buffer; the horizontal passes read wherever they ended and write
// the matrix, so nothing is copied back.
void blurMatrix(std::uint8_t* data, int w, int h, std::ptrdiff_t stride, int C, double bx, double by,
                int count) {
  if (w <= 0 || h <= 0 || count <= 0) return;
  count = std::min(count, BoxBlur::kMaxPasses);
  const Kernel ky = makeKernel(by);
  const Kernel kx = makeKernel(bx);
  const std::uint8_t* res = data;
  if (ky.active) {
    std::uint8_t* tmp = scratch(std::size_t(h) * std::size_t(stride)).data();
    std::uint8_t* a = data;
    std::uint8_t* b = tmp;
    for (int i = 0; i < count; ++i) {
      verticalPass(a, b, stride, w * C, h, ky);
      std::swap(a, b);
    }
    res = a;
  }
  const int group = boxblur::rowsPerGroup(C);
  const int groups = (h + group - 1) / group;
  const int minGroups = std::max(1, (1 << 15) / std::max(1, w * C * group));
  if (kx.active) {
    parallelFor(groups, minGroups, [&](int b, int e) {
      boxblur::horizontal(res, data, stride, w, b * group, std::min(h, e * group), C, kx.box, count);
    });
  } else if (res != data) {
    parallelFor(h, std::max(1, (1 << 16) / std::max(1, w * C)), [&](int b, int e) {
      for (int y = b; y < e; ++y)
        std::memcpy(data + std::ptrdiff_t(y) * stride, res + std::ptrdiff_t(y) * stride, std::size_t(w) * C);
    });
  }
  if (ky.active) releaseScratch();
}

}  // namespace

double BoxBlur::clampWidth(double px) {
  if (!std::isfinite(px) || px < 1.0) return 1.0;
  return std::min(px, kMaxWidth);
}

int BoxBlur::reach(double px, int passes) {
  const Kernel k = makeKernel(px);
  if (!k.active || passes <= 0) return 0;
  return std::min(passes, kMaxPasses) * (k.box.r + (k.box.edge256 > 0 ? 1 : 0));
}

void BoxBlur::blur(QImage& img, double bx, double by, int passes) {
  if (img.isNull()) return;
  if (img.format() != QImage::Format_ARGB32_Premultiplied)
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  blurMatrix(img.bits(), img.width(), img.height(), img.bytesPerLine(), 4, bx, by, passes);
}

void BoxBlur::blur(AlphaPlane& plane, double bx, double by, int passes) {
  blurMatrix(plane.data.data(), plane.width, plane.height, plane.width, 1, bx, by, passes);
}

}  // namespace stage
