/*
 * Builds the tables that turn an effect strength of 0 to 255 straight into a premultiplied pixel.
 * Each builder works out a plain colour and an alpha per index, and all of them finish in
 * premultiply. Alphas are limited to 0..1 on the way, with non-finite ones read as 0.
 */
#include "stage/filters/ColorTable.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

quint32 premultiply(quint32 rgb, double alpha) {
  const int a = int(std::lround(clamp01(alpha) * 255.0));
  // A channel of 255 gives (255 * a + 127) / 255 = a, so no channel exceeds the alpha, as
  // premultiplied pixels require.
  auto ch = [&](int shift) { return quint32((int((rgb >> shift) & 0xFF) * a + 127) / 255); };
  return (quint32(a) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

struct Stop {
  double ratio;
  double r, g, b, a;
};

}  // namespace

ColorTable ColorTable::ramp(quint32 rgb, double alpha) {
  ColorTable t;
  const double a = clamp01(alpha);
  for (int i = 0; i < 256; ++i) t.entries[std::size_t(i)] = premultiply(rgb, a * i / 255.0);
  return t;
}

ColorTable ColorTable::bevel(quint32 highlightRgb, double highlightAlpha, quint32 shadowRgb,
                             double shadowAlpha) {
  ColorTable t;
  const double ha = clamp01(highlightAlpha);
  const double sa = clamp01(shadowAlpha);
  for (int i = 0; i < 256; ++i) {
    if (i < 128) {
      // Index 0 has the full shadow, 64 half of it, 128 is transparent and 255 has the full
      // highlight. The sides divide by 128 and 127 because they have different numbers of steps.
      t.entries[std::size_t(i)] = premultiply(shadowRgb, sa * (128 - i) / 128.0);
    } else {
      t.entries[std::size_t(i)] = premultiply(highlightRgb, ha * (i - 128) / 127.0);
    }
  }
  return t;
}

bool ColorTable::gradient(const std::vector<quint32>& colors, const std::vector<double>& alphas,
                          const std::vector<double>& ratios, ColorTable& out) {
  const std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
  if (n == 0) return false;
  std::vector<Stop> stops;
  stops.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double ratio = std::isfinite(ratios[i]) ? std::clamp(ratios[i], 0.0, 255.0) : 0.0;
    const quint32 c = colors[i];
    stops.push_back({ratio, double((c >> 16) & 0xFF), double((c >> 8) & 0xFF), double(c & 0xFF),
                     clamp01(alphas[i])});
  }
  // Stops come in ratio order; a stray one is put in place, stops of equal ratio keep
  // their order so a colour switches sharply there.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.ratio < b.ratio; });
  std::size_t right = 0;  // first stop with a ratio above i
  for (int i = 0; i < 256; ++i) {
    while (right < n && stops[right].ratio <= i) ++right;
    const Stop* s;
    Stop mix;
    if (right == 0) {
      s = &stops.front();
    } else if (right == n) {
      s = &stops.back();
    } else {
      const Stop& l = stops[right - 1];
      const Stop& r = stops[right];
      // The left ratio is at most i and the right one above it, so the divisor is positive even
      // among equal stops. Between ratios 100 and 200, index 150 gives 0.5.
      const double f = (i - l.ratio) / (r.ratio - l.ratio);
      mix = {double(i), l.r + (r.r - l.r) * f, l.g + (r.g - l.g) * f, l.b + (r.b - l.b) * f,
             l.a + (r.a - l.a) * f};
      s = &mix;
    }
    const quint32 rgb = (quint32(std::lround(s->r)) << 16) | (quint32(std::lround(s->g)) << 8) |
                        quint32(std::lround(s->b));
    out.entries[std::size_t(i)] = premultiply(rgb, s->a);
  }
  return true;
}

}  // namespace stage
