// The row loops below are written to be vectorised; GCC's default -O2 cost model skips
// loops that need an alias check or a scalar tail, so this file asks for the full one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic")
#endif

#include "stage/filters/BoxBlur.h"

#include "stage/filters/Parallel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace stage {

namespace {

// The box of one pass: 2r+1 pixels of full weight and, for fractional widths, one more
// pixel on each side with weight `edge` (in 1/256). Sums are exact integers, so a tile
// gives the same bytes however the work is split.
struct Kernel {
  int r = 0;
  int edge = 0;        // weight of each outer pixel in 1/256
  float edgeF = 0.0f;  // the same as a fraction; exact in float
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
  k.edgeF = float(k.edge) / 256.0f;
  k.inv = 1.0f / (float(2 * k.r + 1) + 2.0f * k.edgeF);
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
      const float edge = k.edgeF;
      for (int i = 0; i < n; ++i) {
        const std::int32_t s = sum[i] + add[i];
        const float acc = float(s) + edge * float(std::int32_t(e1[i]) + std::int32_t(e2[i]));
        out[i] = std::uint8_t(std::int32_t(acc * inv + 0.5f));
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

// One row of a horizontal pass over C-channel pixels held in a zero-padded line, so the
// running sum needs no edge tests.
inline void horizontalLine(const std::uint8_t* line, std::uint8_t* row, int w, const Kernel& k,
                           std::integral_constant<int, 1>) {
  const int r = k.r;
  const float inv = k.inv;
  const float edge = k.edgeF;
  std::int32_t sum = 0;
  for (int x = -r; x < r; ++x) sum += line[x];
  for (int x = 0; x < w; ++x) {
    const std::int32_t s = sum + line[x + r];
    const float acc = float(s) + edge * float(std::int32_t(line[x - r - 1]) + line[x + r + 1]);
    row[x] = std::uint8_t(std::int32_t(acc * inv + 0.5f));
    sum = s - line[x - r];
  }
}

inline void horizontalLine(const std::uint8_t* line, std::uint8_t* row, int w, const Kernel& k,
                           std::integral_constant<int, 4>) {
  const int r = k.r;
#if defined(__SSE2__)
  // The four channels of a pixel side by side in one register.
  const __m128i zero = _mm_setzero_si128();
  auto load = [&](int x) {
    std::int32_t v;
    std::memcpy(&v, line + x * 4, 4);
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero), zero);
  };
  const __m128 inv = _mm_set1_ps(k.inv);
  const __m128 edge = _mm_set1_ps(k.edgeF);
  const __m128 half = _mm_set1_ps(0.5f);
  __m128i sum = zero;
  for (int x = -r; x < r; ++x) sum = _mm_add_epi32(sum, load(x));
  for (int x = 0; x < w; ++x) {
    const __m128i s = _mm_add_epi32(sum, load(x + r));
    const __m128 e = _mm_cvtepi32_ps(_mm_add_epi32(load(x - r - 1), load(x + r + 1)));
    const __m128 acc = _mm_add_ps(_mm_cvtepi32_ps(s), _mm_mul_ps(edge, e));
    const __m128i q = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(acc, inv), half));
    const __m128i p16 = _mm_packs_epi32(q, q);
    const std::int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(p16, p16));
    std::memcpy(row + x * 4, &out, 4);
    sum = _mm_sub_epi32(s, load(x - r));
  }
#else
  const float inv = k.inv;
  const float edge = k.edgeF;
  std::int32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  for (int x = -r; x < r; ++x) {
    s0 += line[x * 4];
    s1 += line[x * 4 + 1];
    s2 += line[x * 4 + 2];
    s3 += line[x * 4 + 3];
  }
  auto one = [&](std::int32_t& sum, int x, int c) {
    const std::int32_t s = sum + line[(x + r) * 4 + c];
    const float acc = float(s) + edge * float(std::int32_t(line[(x - r - 1) * 4 + c]) +
                                              line[(x + r + 1) * 4 + c]);
    row[x * 4 + c] = std::uint8_t(std::int32_t(acc * inv + 0.5f));
    sum = s - line[(x - r) * 4 + c];
  };
  for (int x = 0; x < w; ++x) {
    one(s0, x, 0);
    one(s1, x, 1);
    one(s2, x, 2);
    one(s3, x, 3);
  }
#endif
}

template <int C>
void horizontalRows(std::uint8_t* data, std::ptrdiff_t stride, int w, int y0, int y1,
                    const Kernel& k) {
  const int pad = k.r + 2;
  thread_local std::vector<std::uint8_t> lineBuf;
  lineBuf.assign(std::size_t(w + 2 * pad) * C, 0);
  std::uint8_t* line = lineBuf.data() + std::size_t(pad) * C;
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* row = data + std::ptrdiff_t(y) * stride;
    std::memcpy(line, row, std::size_t(w) * C);
    horizontalLine(line, row, w, k, std::integral_constant<int, C>());
  }
}

template <int C>
void horizontal(std::uint8_t* data, std::ptrdiff_t stride, int w, int h, const Kernel& k) {
  const int minRows = std::max(1, (1 << 15) / std::max(1, w * C));
  parallelFor(h, minRows, [&](int b, int e) { horizontalRows<C>(data, stride, w, b, e, k); });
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

// Blurs a w x h matrix of C-channel pixels (stride in bytes) in place.
template <int C>
void blurMatrix(std::uint8_t* data, int w, int h, std::ptrdiff_t stride, double bx, double by,
                int count) {
  if (w <= 0 || h <= 0 || count <= 0) return;
  count = std::min(count, BoxBlur::kMaxPasses);
  const Kernel ky = makeKernel(by);
  const Kernel kx = makeKernel(bx);
  if (ky.active) {
    std::uint8_t* tmp = scratch(std::size_t(h) * std::size_t(stride)).data();
    std::uint8_t* res = passes(data, tmp, stride, w * C, h, ky, count);
    if (res != data) {
      for (int y = 0; y < h; ++y)
        std::memcpy(data + std::ptrdiff_t(y) * stride, res + std::ptrdiff_t(y) * stride,
                    std::size_t(w) * C);
    }
    releaseScratch();
  }
  if (kx.active) {
    for (int i = 0; i < count; ++i) horizontal<C>(data, stride, w, h, kx);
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
  blurMatrix<4>(img.bits(), img.width(), img.height(), img.bytesPerLine(), bx, by,
                            passes);
}

void BoxBlur::blur(AlphaPlane& plane, double bx, double by, int passes) {
  blurMatrix<1>(plane.data.data(), plane.width, plane.height, plane.width, bx, by,
                           passes);
}

}  // namespace stage
