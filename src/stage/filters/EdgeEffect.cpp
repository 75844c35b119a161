#include "stage/filters/EdgeEffect.h"

#include "stage/filters/AlphaPlane.h"
#include "stage/filters/BoxBlur.h"
#include "stage/filters/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace stage {

namespace {

// x * a / 255, rounded.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t a) {
  const std::uint32_t t = x * a + 128;
  return (t + (t >> 8)) >> 8;
}

// How effect and object mix: out = effect * m1 + object * m2, with
// m1 = c1 + s1 * objectAlpha and m2 = keep * (255 - t2 * effectAlpha).
struct Mix {
  int c1, s1;
  std::uint32_t keep, t2;
};

Mix mixFor(EffectType type, bool knockout, bool hideObject) {
  Mix m{};
  switch (type) {
    case EffectType::Inner: m = {0, 1, 1, 1}; break;    // over the object, inside it
    case EffectType::Outer: m = {255, -1, 1, 0}; break;  // behind the object
    case EffectType::Full: m = {255, 0, 1, 1}; break;    // over everything
  }
  if (hideObject && type == EffectType::Outer) m.c1 = 255, m.s1 = 0;
  if (knockout || hideObject) m.keep = 0;
  return m;
}

// One pixel of effect fx over object pixel s.
inline std::uint32_t mixPixel(std::uint32_t s, std::uint32_t fx, const Mix& mix) {
  const std::uint32_t sa = s >> 24;
  const std::uint32_t ea = fx >> 24;
  const std::uint32_t m1 = std::uint32_t(mix.c1 + mix.s1 * int(sa));
  const std::uint32_t m2 = mix.keep * (255 - mix.t2 * ea);
  const std::uint32_t a = std::min<std::uint32_t>(255, mul255(ea, m1) + mul255(sa, m2));
  std::uint32_t out = a << 24;
  for (int sh = 0; sh < 24; sh += 8) {
    const std::uint32_t c = mul255((fx >> sh) & 0xFF, m1) + mul255((s >> sh) & 0xFF, m2);
    out |= std::min(c, a) << sh;
  }
  return out;
}

// Rows of a small layer are not worth handing to other threads: waking them costs more
// than the work.
constexpr int kPixelsPerTask = 1 << 17;

// Composites `effect[index]` per pixel into img; index comes from the plane.
void composite(QImage& img, const AlphaPlane& plane, const std::array<quint32, 256>& effect,
               const Mix& mix) {
  const int w = img.width();
  // Most of a glow lies where the object is transparent: there the result depends on the
  // effect alone, so it is looked up.
  std::array<std::uint32_t, 256> overClear{};
  for (std::size_t i = 0; i < 256; ++i) overClear[i] = effect[i] ? mixPixel(0, effect[i], mix) : 0;
  // An effect behind the object leaves its opaque pixels as they are.
  const bool opaqueStays = mix.c1 + mix.s1 * 255 == 0 && mix.keep == 1 && mix.t2 == 0;
  const int rowsPerTask = std::max(1, kPixelsPerTask / std::max(1, w));
  parallelFor(img.height(), rowsPerTask, [&](int b, int e) {
    for (int y = b; y < e; ++y) {
      auto* px = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
      const std::uint8_t* idx = plane.row(y);
      for (int x = 0; x < w; ++x) {
        const std::uint32_t s = px[x];
        if (s == 0) {
          px[x] = overClear[idx[x]];
          continue;
        }
        if (opaqueStays && (s >> 24) == 255) continue;
        const std::uint32_t fx = effect[idx[x]];
        if (fx == 0) {  // no effect here: the object as it is or cut out
          px[x] = s * mix.keep;
          continue;
        }
        px[x] = mixPixel(s, fx, mix);
      }
    }
  });
}

}  // namespace

void EdgeEffect::glow(QImage& img, QPoint shift, EdgeBlur blur, double strength, bool invert,
                      const ColorTable& table, EffectType type, bool knockout, bool hideObject) {
  if (img.isNull()) return;
  if (img.format() != QImage::Format_ARGB32_Premultiplied)
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  AlphaPlane plane = AlphaPlane::fromImage(img, shift.x(), shift.y());
  BoxBlur::blur(plane, blur.x, blur.y, blur.passes);
  std::array<quint32, 256> effect{};
  for (int v = 0; v < 256; ++v) {
    const double base = invert ? 255 - v : v;
    const int i = int(std::clamp(std::lround(base * strength), 0L, 255L));
    effect[std::size_t(v)] = table.entries[std::size_t(i)];
  }
  composite(img, plane, effect, mixFor(type, knockout, hideObject));
}

void EdgeEffect::bevel(QImage& img, QPoint shift, EdgeBlur blur, double strength,
                       const ColorTable& table, EffectType type, bool knockout) {
  if (img.isNull()) return;
  if (img.format() != QImage::Format_ARGB32_Premultiplied)
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Split the offset between the two copies so that their distance is the whole offset.
  const QPoint along(int(std::lround(shift.x() / 2.0)), int(std::lround(shift.y() / 2.0)));
  const QPoint against = along - shift;
  AlphaPlane lit = AlphaPlane::fromImage(img, against.x(), against.y());
  AlphaPlane dark = AlphaPlane::fromImage(img, along.x(), along.y());
  BoxBlur::blur(lit, blur.x, blur.y, blur.passes);
  BoxBlur::blur(dark, blur.x, blur.y, blur.passes);
  std::array<std::uint8_t, 511> lut{};
  for (int d = -255; d <= 255; ++d) {
    const double v = std::clamp(d * strength, -255.0, 255.0);
    lut[std::size_t(d + 255)] = std::uint8_t(std::clamp(std::lround((v + 255.0) / 2.0), 0L, 255L));
  }
  // Where both copies agree the index is 128, the table's flat middle.
  for (std::size_t i = 0; i < lit.data.size(); ++i)
    lit.data[i] = lut[std::size_t(int(lit.data[i]) - int(dark.data[i]) + 255)];
  composite(img, lit, table.entries, mixFor(type, knockout, false));
}

}  // namespace stage
