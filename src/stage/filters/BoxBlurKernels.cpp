// Compiled once for each vector instruction set (see BoxBlurKernels.h). This file is built
// without floating-point contraction, so a multiply and an add are never fused on one
// machine and not on another: the bytes are the same everywhere.
#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this path again for each further target, so it must keep naming this
// very file. The code between HWY_BEFORE_NAMESPACE and HWY_AFTER_NAMESPACE is built anew each
// time, the HWY_ONCE part a single time.
#define HWY_TARGET_INCLUDE "stage/filters/BoxBlurKernels.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/aligned_allocator.h>
#include <hwy/highway.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "stage/filters/BoxBlurKernels.h"

HWY_BEFORE_NAMESPACE();
namespace stage::boxblur {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using D32 = hn::ScalableTag<std::int32_t>;
using DF = hn::Rebind<float, D32>;
using D8 = hn::Rebind<std::uint8_t, D32>;
using DU32 = hn::RebindToUnsigned<D32>;

// The one rounding every pass uses: (sum + edge * outer) / width, to nearest.
inline std::uint8_t scalarOut(std::int32_t s, std::int32_t outer, const Box& k) {
  // Must do the same float steps in the same order as vectorOut, or the columns left over after
  // the last full vector would round differently. Width 4 has r = 1, edge = 0.5 and inv = 0.25: a
  // sum of 100 with outer 6 gives 103 * 0.25 + 0.5 = 26.25, cut to 26.
  const float acc = float(s) + k.edge * float(outer);
  return std::uint8_t(std::int32_t(acc * k.inv + 0.5f));
}

// kEdge is fixed at compile time so that odd whole widths, whose edge weight is 0, skip the outer
// pixels altogether.
template <bool kEdge>
HWY_INLINE hn::Vec<D8> vectorOut(hn::Vec<D32> s, hn::Vec<D32> outer, hn::Vec<DF> edge, hn::Vec<DF> inv,
                                 hn::Vec<DF> half) {
  const D32 d32;
  const DF df;
  const D8 d8;
  // The conversion is exact: with boxes of at most 255 pixels the sum stays within 255 * 255 =
  // 65025, far below the 2^24 up to which a float holds every integer.
  hn::Vec<DF> acc = hn::ConvertTo(df, s);
  if (kEdge) acc = hn::Add(acc, hn::Mul(edge, hn::ConvertTo(df, outer)));
  (void)outer;
  (void)edge;
  // The result lies in 0..255, so dropping the upper bytes is exact and cheaper than a
  // saturating narrowing.
  const auto q = hn::ConvertTo(d32, hn::Add(hn::Mul(acc, inv), half));
  return hn::TruncateTo(d8, hn::BitCast(DU32(), q));
}

// Stands in for every row above or below the matrix. It is read from its start whatever c0 is, so
// a strip may be at most 4096 bytes wide; verticalPass cuts them to 1024 or less.
alignas(64) const std::uint8_t kZeros[4096] = {};

// Keeps one running sum per byte column and walks down the rows, so the cost does not grow with r.
// Each call primes its own sums, which lets blocks of rows run on different threads in any order.
template <bool kEdge>
void verticalT(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int h, int c0, int c1,
               int y0, int y1, const Box& k) {
  const D32 d32;
  const DF df;
  const D8 d8;
  const int L = int(hn::Lanes(d32));
  const int n = c1 - c0;
  thread_local std::vector<std::int32_t> sumBuf;
  // The buffer outlives the call on its thread, so the sums of the previous strip have to be
  // cleared here.
  sumBuf.assign(std::size_t(n), 0);
  std::int32_t* HWY_RESTRICT sum = sumBuf.data();
  const int r = k.r;
  auto row = [&](int y) -> const std::uint8_t* {
    return (y < 0 || y >= h) ? kZeros : src + std::ptrdiff_t(y) * stride + c0;
  };
  // Before row y the sum holds the 2r rows from y - r to y + r - 1. Rows outside the matrix would
  // add zero and are skipped: for y0 = 0 and r = 2 only rows 0 and 1 are added, and row 2 joins in
  // the main loop.
  for (int y = std::max(0, y0 - r); y < std::min(h, y0 + r); ++y) {
    const std::uint8_t* p = row(y);
    for (int i = 0; i < n; ++i) sum[i] += p[i];
  }
  const auto edge = hn::Set(df, k.edge);
  const auto inv = hn::Set(df, k.inv);
  const auto half = hn::Set(df, 0.5f);
  const auto zero = hn::Zero(d32);
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* HWY_RESTRICT add = row(y + r);
    const std::uint8_t* HWY_RESTRICT sub = row(y - r);
    // The rows just outside the full-weight window. For width 4 (r = 1) they are y - 2 and y + 2,
    // each counted by half.
    const std::uint8_t* HWY_RESTRICT e1 = row(y - r - 1);
    const std::uint8_t* HWY_RESTRICT e2 = row(y + r + 1);
    std::uint8_t* HWY_RESTRICT out = dst + std::ptrdiff_t(y) * stride + c0;
    int i = 0;
    for (; i + L <= n; i += L) {
      // The entering row is added before the output and the leaving row taken off after it, so s
      // covers all 2r+1 rows while the stored sum is again ready for the next row.
      const auto s = hn::Add(hn::LoadU(d32, sum + i), hn::PromoteTo(d32, hn::LoadU(d8, add + i)));
      auto outer = zero;
      if (kEdge) outer = hn::Add(hn::PromoteTo(d32, hn::LoadU(d8, e1 + i)), hn::PromoteTo(d32, hn::LoadU(d8, e2 + i)));
      hn::StoreU(vectorOut<kEdge>(s, outer, edge, inv, half), d8, out + i);
      hn::StoreU(hn::Sub(s, hn::PromoteTo(d32, hn::LoadU(d8, sub + i))), d32, sum + i);
    }
    for (; i < n; ++i) {
      const std::int32_t s = sum[i] + add[i];
      out[i] = scalarOut(s, kEdge ? std::int32_t(e1[i]) + e2[i] : 0, k);
      sum[i] = s - sub[i];
    }
  }
}

void Vertical(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int h, int c0, int c1, int y0,
              int y1, const Box& k) {
  if (k.edge256 > 0)
    verticalT<true>(src, dst, stride, h, c0, c1, y0, y1, k);
  else
    verticalT<false>(src, dst, stride, h, c0, c1, y0, y1, k);
}

// Eight 32-bit lanes take two rows of 4-byte pixels or eight alpha rows. The floor of 1 covers
// vectors with fewer lanes than channels, where Horizontal works row by row.
int RowsPerGroup(int channels) { return std::max(1, int(hn::Lanes(D32())) / channels); }

// One pass along interleaved lines: position x holds L bytes (the channels of G rows side
// by side), pad zero positions lie on both sides.
template <bool kEdge>
void lineT(const std::uint8_t* in, std::uint8_t* out, int w, const Box& k) {
  const D32 d32;
  const DF df;
  const D8 d8;
  const std::ptrdiff_t L = std::ptrdiff_t(hn::Lanes(d32));
  // Callers pass a pointer to pixel 0, so negative x reads the left pad. The edge terms reach from
  // -(r + 1) to w + r, which the pad of r + 2 positions covers.
  auto load = [&](int x) { return hn::PromoteTo(d32, hn::LoadU(d8, in + x * L)); };
  const auto edge = hn::Set(df, k.edge);
  const auto inv = hn::Set(df, k.inv);
  const auto half = hn::Set(df, 0.5f);
  const int r = k.r;
  auto sum = hn::Zero(d32);
  // Primes 2r positions as verticalT does, with the zero pad in place of a bounds test. Input and
  // output must be distinct, because x - r is still read after that position has been written.
  for (int x = -r; x < r; ++x) sum = hn::Add(sum, load(x));
  const auto zero = hn::Zero(d32);
  for (int x = 0; x < w; ++x) {
    const auto s = hn::Add(sum, load(x + r));
    const auto outer = kEdge ? hn::Add(load(x - r - 1), load(x + r + 1)) : zero;
    hn::StoreU(vectorOut<kEdge>(s, outer, edge, inv, half), d8, out + x * L);
    sum = hn::Sub(s, load(x - r));
  }
}

// Two rows of 4-byte pixels side by side, pixel by pixel (and back): the layout of the
// horizontal pass where a vector holds two pixels.
void interleavePair(const std::uint8_t* r0, const std::uint8_t* r1, std::uint8_t* out, int w) {
  int x = 0;
#if HWY_TARGET == HWY_AVX2
  // Eight pixels of each row at a time; the interleave works within 128-bit blocks.
  const hn::ScalableTag<std::uint32_t> du;
  constexpr int N = 8;
  for (; x + N <= w; x += N) {
    const auto a = hn::LoadU(du, reinterpret_cast<const std::uint32_t*>(r0 + std::size_t(x) * 4));
    const auto b = hn::LoadU(du, reinterpret_cast<const std::uint32_t*>(r1 + std::size_t(x) * 4));
    // With rows a and b, lo is a0 b0 a1 b1 | a4 b4 a5 b5 and hi is a2 b2 a3 b3 | a6 b6 a7 b7.
    // Joining the lower halves and then the upper halves restores pixel order.
    const auto lo = hn::InterleaveLower(du, a, b);
    const auto hi = hn::InterleaveUpper(du, a, b);
    auto* o = reinterpret_cast<std::uint32_t*>(out + std::size_t(x) * 8);
    hn::StoreU(hn::ConcatLowerLower(du, hi, lo), du, o);
    hn::StoreU(hn::ConcatUpperUpper(du, hi, lo), du, o + N);
  }
#endif
  // Takes the last w % 8 pixels on AVX2 and the whole row on other targets.
  for (; x < w; ++x) {
    std::memcpy(out + std::size_t(x) * 8, r0 + std::size_t(x) * 4, 4);
    std::memcpy(out + std::size_t(x) * 8 + 4, r1 + std::size_t(x) * 4, 4);
  }
}

void deinterleavePair(const std::uint8_t* in, std::uint8_t* r0, std::uint8_t* r1, int w) {
  int x = 0;
#if HWY_TARGET == HWY_AVX2
  const hn::ScalableTag<std::uint32_t> du;
  constexpr int N = 8;
  for (; x + N <= w; x += N) {
    const auto* p = reinterpret_cast<const std::uint32_t*>(in + std::size_t(x) * 8);
    const auto lo = hn::LoadU(du, p);
    const auto hi = hn::LoadU(du, p + N);
    // Row 0 sits in the even 32-bit lanes and row 1 in the odd ones; lo comes first, so the pixels
    // come out in order.
    hn::StoreU(hn::ConcatEven(du, hi, lo), du, reinterpret_cast<std::uint32_t*>(r0 + std::size_t(x) * 4));
    hn::StoreU(hn::ConcatOdd(du, hi, lo), du, reinterpret_cast<std::uint32_t*>(r1 + std::size_t(x) * 4));
  }
#endif
  for (; x < w; ++x) {
    std::memcpy(r0 + std::size_t(x) * 4, in + std::size_t(x) * 8, 4);
    std::memcpy(r1 + std::size_t(x) * 4, in + std::size_t(x) * 8 + 4, 4);
  }
}

// Row by row, for a vector unit too narrow to hold one pixel.
void horizontalScalar(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int w, int y0, int y1,
                      int C, const Box& k, int passes) {
  const int pad = k.r + 2;
  // Both buffers start as zeros and a pass writes only the w pixels between the pads, so the pads
  // stay zero through every swap and row.
  std::vector<std::uint8_t> a(std::size_t(w + 2 * pad) * std::size_t(C), 0), b = a;
  for (int y = y0; y < y1; ++y) {
    std::memcpy(a.data() + std::size_t(pad * C), src + std::ptrdiff_t(y) * stride, std::size_t(w * C));
    std::uint8_t* from = a.data() + std::size_t(pad * C);
    std::uint8_t* to = b.data() + std::size_t(pad * C);
    for (int p = 0; p < passes; ++p) {
      for (int c = 0; c < C; ++c) {
        auto at = [&](int x) { return std::int32_t(from[x * C + c]); };
        std::int32_t sum = 0;
        for (int x = -k.r; x < k.r; ++x) sum += at(x);
        for (int x = 0; x < w; ++x) {
          const std::int32_t s = sum + at(x + k.r);
          to[x * C + c] = scalarOut(s, k.edge256 > 0 ? at(x - k.r - 1) + at(x + k.r + 1) : 0, k);
          sum = s - at(x - k.r);
        }
      }
      std::swap(from, to);
    }
    // The swap leaves the latest output in `from`. The row was copied out before this write, so
    // dst may be src.
    std::memcpy(dst + std::ptrdiff_t(y) * stride, from, std::size_t(w * C));
  }
}

// Gathers G rows into one padded line, runs all passes between two line buffers and scatters the
// result. A group is read completely before it is written, which is what allows dst to be src.
void Horizontal(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int w, int y0, int y1,
                int channels, const Box& k, int passes) {
  const std::size_t L = hn::Lanes(D32());
  if (L < std::size_t(channels)) {
    horizontalScalar(src, dst, stride, w, y0, y1, channels, k, passes);
    return;
  }
  const int G = RowsPerGroup(channels);
  const int C = channels;
  const int pad = k.r + 2;
  const std::size_t lineBytes = std::size_t(w + 2 * pad) * L;
  thread_local hwy::AlignedFreeUniquePtr<std::uint8_t[]> bufA, bufB;
  thread_local std::size_t bufBytes = 0;
  // The buffers only grow; a shorter line uses the front of them.
  if (bufBytes < lineBytes) {
    bufA = hwy::AllocateAligned<std::uint8_t>(lineBytes);
    bufB = hwy::AllocateAligned<std::uint8_t>(lineBytes);
    bufBytes = lineBytes;
  }
  std::uint8_t* a = bufA.get();
  std::uint8_t* b = bufB.get();
  const std::size_t padBytes = std::size_t(pad) * L;
  // The right pad moves with w and r, so an earlier call may have left pixels there. Both buffers
  // need clearing because the passes read them in turn.
  for (std::uint8_t* p : {a, b}) {
    std::memset(p, 0, padBytes);
    std::memset(p + padBytes + std::size_t(w) * L, 0, padBytes);
  }
  for (int y = y0; y < y1; y += G) {
    const int rows = std::min(G, y1 - y);
    // Interleave the group's rows; missing rows of a short group stay zero.
    std::uint8_t* in = a + padBytes;
    if (rows < G) std::memset(in, 0, std::size_t(w) * L);
    // The pair routines assume 8 bytes per position, which is what two rows of 4-byte pixels fill.
    if (C == 4 && G == 2 && rows == 2) {
      interleavePair(src + std::ptrdiff_t(y) * stride, src + std::ptrdiff_t(y + 1) * stride, in, w);
    } else for (int g = 0; g < rows; ++g) {
      const std::uint8_t* s = src + std::ptrdiff_t(y + g) * stride;
      // Row g starts g * C bytes into each position: with one channel and L = 8, pixel 3 of row 2
      // lands at byte 3 * 8 + 2 = 26.
      std::uint8_t* d = in + std::size_t(g * C);
      if (C == 4) {
        for (int x = 0; x < w; ++x) std::memcpy(d + std::size_t(x) * L, s + std::size_t(x) * 4, 4);
      } else {
        for (int x = 0; x < w; ++x) d[std::size_t(x) * L] = s[x];
      }
    }
    std::uint8_t* from = a;
    std::uint8_t* to = b;
    for (int p = 0; p < passes; ++p) {
      if (k.edge256 > 0)
        lineT<true>(from + padBytes, to + padBytes, w, k);
      else
        lineT<false>(from + padBytes, to + padBytes, w, k);
      std::swap(from, to);
    }
    // Two passes end in a, one or three in b; `from` names the right one after the last swap.
    const std::uint8_t* res = from + padBytes;
    if (C == 4 && G == 2 && rows == 2) {
      deinterleavePair(res, dst + std::ptrdiff_t(y) * stride, dst + std::ptrdiff_t(y + 1) * stride, w);
    } else for (int g = 0; g < rows; ++g) {
      std::uint8_t* d = dst + std::ptrdiff_t(y + g) * stride;
      const std::uint8_t* s = res + std::size_t(g * C);
      if (C == 4) {
        for (int x = 0; x < w; ++x) std::memcpy(d + std::size_t(x) * 4, s + std::size_t(x) * L, 4);
      } else {
        for (int x = 0; x < w; ++x) d[x] = s[std::size_t(x) * L];
      }
    }
  }
}

}  // namespace HWY_NAMESPACE
}  // namespace stage::boxblur
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace stage::boxblur {

// Each export builds the table of per-target versions from which HWY_DYNAMIC_DISPATCH picks at run
// time.
HWY_EXPORT(Vertical);
HWY_EXPORT(Horizontal);
HWY_EXPORT(RowsPerGroup);

void vertical(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int h, int c0, int c1, int y0,
              int y1, const Box& k) {
  HWY_DYNAMIC_DISPATCH(Vertical)(src, dst, stride, h, c0, c1, y0, y1, k);
}

void horizontal(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int w, int y0, int y1,
                int channels, const Box& k, int passes) {
  HWY_DYNAMIC_DISPATCH(Horizontal)(src, dst, stride, w, y0, y1, channels, k, passes);
}

// Dispatched like horizontal(), so the caller splits rows by the group size of the vector width
// actually in use.
int rowsPerGroup(int channels) { return HWY_DYNAMIC_DISPATCH(RowsPerGroup)(channels); }

}  // namespace stage::boxblur
#endif
