#pragma once
// 256 premultiplied ARGB colours indexed by an effect's strength at a pixel: a single
// colour faded in for glows and shadows, gradient stops for the gradient filters.
#include <QtGlobal>
#include <array>
#include <vector>

namespace stage {

class ColorTable {
 public:
  std::array<quint32, 256> entries{};

  // Entry i: `rgb` at alpha * i / 255.
  static ColorTable ramp(quint32 rgb, double alpha);
  // Entry 0 transparent; shadow below the middle index 128, highlight above it, each
  // growing towards its end of the table.
  static ColorTable bevel(quint32 highlightRgb, double highlightAlpha, quint32 shadowRgb,
                          double shadowAlpha);
  // Gradient stops (24-bit colours, alphas 0..1, ratios 0..255) interpolated by ratio,
  // the end stops continued beyond the end ratios. The three lists are cut to the shortest;
  // empty lists give no table.
  static bool gradient(const std::vector<quint32>& colors, const std::vector<double>& alphas,
                       const std::vector<double>& ratios, ColorTable& out);
};

}  // namespace stage
