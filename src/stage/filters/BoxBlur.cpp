#include "stage/filters/BoxBlur.h"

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
  int r = 0;
  int edge = 0;
  float inv = 1.0f;
  bool active = false;
};

Kernel makeKernel(double width) {
  Kernel k;
  const double w = BoxBlur::clampWidth(width);
  if (w <= 1.0) return k;
  k.active = true;
  k.r = int(std::floor((w - 1.0) / 2.0));
  const double frac = (w - double(2 * k.r + 1)) / 2.0;
  k.edge = int(std::lround(frac * 256.0));
  if (k.edge == 0) {
    k.inv = 1.0f / float(2 * k.r + 1);
  } else {
    k.inv = 1.0f / float(256 * (2 * k.r + 1) + 2 * k.edge);
  }
  return k;
}

constexpr int kStripBytes = 4096;
alignas(64) const std::uint8_t kZeros[kStripBytes] = {};

// One vertical pass over the byte columns [c0, c1) and rows [y0, y1) of an h-row matrix.
void passTile(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int h, int c0,
              int c1, int y0, int y1, const Kernel& k) {
  const int n = c1 - c0;
  thread_local std::vector<std::int32_t> sumBuf;
  sumBuf.assign(std::size_t(n), 0);
  std::int32_t* __restrict sum = sumBuf.data();
  auto row = [&](int y) -> const std::uint8_t* {
    return (y < 0 || y >= h) ? kZeros : src + std::ptrdiff_t(y) * stride + c0;
  };
  const int r = k.r;
  for (int y = std::max(0, y0 - r); y < std::min(h, y0 + r); ++y) {
    const std::uint8_t* p = row(y);
    for (int i = 0; i < n; ++i) sum[i] += p[i];
  }
  const float inv = k.inv;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* __restrict add = row(y + r);
    const std::uint8_t* __restrict sub = row(y - r);
    std::uint8_t* __restrict out = dst + std::ptrdiff_t(y) * stride + c0;
    if (k.edge == 0) {
      for (int i = 0; i < n; ++i) {
        const std::int32_t s = sum[i] + add[i];
        out[i] = std::uint8_t(std::int32_t(float(s) * inv + 0.5f));
        sum[i] = s - sub[i];
      }
    } else {
      const std::uint8_t* __restrict e1 = row(y - r - 1);
      const std::uint8_t* __restrict e2 = row(y + r + 1);
      const std::int32_t edge = k.edge;
      for (int i = 0; i < n; ++i) {
        const std::int32_t s = sum[i] + add[i];
        const std::int32_t acc = s * 256 + edge * (std::int32_t(e1[i]) + std::int32_t(e2[i]));
        out[i] = std::uint8_t(std::int32_t(float(acc) * inv + 0.5f));
        sum[i] = s - sub[i];
      }
    }
  }
}

void pass(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int n, int h,
          const Kernel& k) {
  const int strips = (n + kStripBytes - 1) / kStripBytes;
  // Row blocks long enough that re-priming the running sum stays a small part of the work.
  const int blockRows = std::max(64, 4 * k.r);
  const int blocks = (h + blockRows - 1) / blockRows;
  const int minTiles = std::max(1, (1 << 17) / std::max(1, n * std::min(h, blockRows)));
  parallelFor(strips * blocks, minTiles, [&](int b, int e) {
    for (int t = b; t < e; ++t) {
      const int s = t % strips;
      const int blk = t / strips;
      const int c0 = s * kStripBytes;
      const int y0 = blk * blockRows;
      passTile(src, dst, stride, h, c0, std::min(n, c0 + kStripBytes), y0,
               std::min(h, y0 + blockRows), k);
    }
  });
}

// Runs `passes` vertical passes between a and b; returns where the result ended.
std::uint8_t* passes(std::uint8_t* a, std::uint8_t* b, std::ptrdiff_t stride, int n, int h,
                     const Kernel& k, int count) {
  for (int i = 0; i < count; ++i) {
    pass(a, b, stride, n, h, k);
    std::swap(a, b);
  }
  return a;
}

template <class T>
void transpose(const std::uint8_t* srcBytes, std::ptrdiff_t sstride, std::uint8_t* dstBytes,
               std::ptrdiff_t dstride, int w, int h) {
  constexpr int B = 16;
  const int blocks = (h + B - 1) / B;
  parallelFor(blocks, 8, [&](int b, int e) {
    for (int by = b * B; by < std::min(h, e * B); by += B) {
      const int yEnd = std::min(h, by + B);
      for (int bx = 0; bx < w; bx += B) {
        const int xEnd = std::min(w, bx + B);
        for (int y = by; y < yEnd; ++y) {
          const T* s = reinterpret_cast<const T*>(srcBytes + std::ptrdiff_t(y) * sstride);
          for (int x = bx; x < xEnd; ++x) {
            *reinterpret_cast<T*>(dstBytes + std::ptrdiff_t(x) * dstride +
                                  std::ptrdiff_t(y) * std::ptrdiff_t(sizeof(T))) = s[x];
          }
        }
      }
    }
  });
}

// Blurs a w x h matrix of T (stride in bytes) in place.
template <class T>
void blurMatrix(std::uint8_t* data, int w, int h, std::ptrdiff_t stride, double bx, double by,
                int count) {
  if (w <= 0 || h <= 0 || count <= 0) return;
  count = std::min(count, BoxBlur::kMaxPasses);
  const Kernel ky = makeKernel(by);
  const Kernel kx = makeKernel(bx);
  const int elem = int(sizeof(T));
  if (ky.active) {
    std::vector<std::uint8_t> tmp(std::size_t(h) * std::size_t(stride));
    std::uint8_t* res = passes(data, tmp.data(), stride, w * elem, h, ky, count);
    if (res != data) {
      for (int y = 0; y < h; ++y)
        std::memcpy(data + std::ptrdiff_t(y) * stride, res + std::ptrdiff_t(y) * stride,
                    std::size_t(w) * std::size_t(elem));
    }
  }
  if (kx.active) {
    // Across the rows through the transposed matrix, so both directions run the same
    // column-parallel pass.
    const std::ptrdiff_t tstride = std::ptrdiff_t(h) * elem;
    std::vector<std::uint8_t> t1(std::size_t(w) * std::size_t(tstride));
    std::vector<std::uint8_t> t2(t1.size());
    transpose<T>(data, stride, t1.data(), tstride, w, h);
    const std::uint8_t* res = passes(t1.data(), t2.data(), tstride, h * elem, w, kx, count);
    transpose<T>(res, tstride, data, stride, h, w);
  }
}

}  // namespace

double BoxBlur::clampWidth(double px) {
  if (!std::isfinite(px) || px < 1.0) return 1.0;
  return std::min(px, kMaxWidth);
}

int BoxBlur::reach(double px, int passes) {
  const Kernel k = makeKernel(px);
  if (!k.active || passes <= 0) return 0;
  return std::min(passes, kMaxPasses) * (k.r + (k.edge > 0 ? 1 : 0));
}

void BoxBlur::blur(QImage& img, double bx, double by, int passes) {
  if (img.isNull()) return;
  if (img.format() != QImage::Format_ARGB32_Premultiplied)
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  blurMatrix<std::uint32_t>(img.bits(), img.width(), img.height(), img.bytesPerLine(), bx, by,
                            passes);
}

void BoxBlur::blur(AlphaPlane& plane, double bx, double by, int passes) {
  blurMatrix<std::uint8_t>(plane.data.data(), plane.width, plane.height, plane.width, bx, by,
                           passes);
}

}  // namespace stage
