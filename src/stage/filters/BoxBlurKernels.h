#pragma once
// The vector loops of the box blur, compiled for every instruction set the machine may
// have (SSE4, AVX2, AVX-512, NEON, SVE...) and picked at run time. They give the same
// bytes on every one of them and in whatever pieces the work is split.
#include <cstddef>
#include <cstdint>

namespace stage::boxblur {

// One pass: 2r+1 pixels of full weight and, for fractional widths, one more pixel on each
// side weighing `edge` (edge256 / 256); the sum is scaled by `inv` and rounded.
struct Box {
  int r = 0;
  int edge256 = 0;
  float edge = 0.0f;
  float inv = 1.0f;
};

// One vertical pass over the byte columns [c0, c1) and rows [y0, y1) of an h-row matrix,
// from src into dst (distinct buffers of the same stride). Rows outside count as zero.
void vertical(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int h, int c0, int c1, int y0,
              int y1, const Box& k);

// `passes` horizontal passes over rows [y0, y1) of `channels`-channel pixels (1 or 4),
// read from src and written to dst (which may be src). Pixels outside count as zero.
void horizontal(const std::uint8_t* src, std::uint8_t* dst, std::ptrdiff_t stride, int w, int y0, int y1,
                int channels, const Box& k, int passes);

// How many rows the horizontal pass handles side by side; a split of the rows into
// multiples of this keeps every group whole.
int rowsPerGroup(int channels);

}  // namespace stage::boxblur
