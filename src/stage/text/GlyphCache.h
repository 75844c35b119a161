#pragma once
// Rasterised glyphs at device scale, kept for reuse: the raster engine draws glyphs above
// 64 px as paths on every paint, which is far too slow for 65 px texts, so text drawn
// under a plain scale-and-translate transform is blitted from here instead.
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRawFont>

namespace stage {

class GlyphCache {
 public:
  struct Glyph {
    QImage image;  // ARGB32 premultiplied, already in the glyph's colour
    QPoint offset; // from the glyph's whole-pixel origin to the image's top left
  };

  // The glyph of `font` at device scale (sx, sy), its origin `subpixel` quarters of a pixel
  // right of a whole pixel, filled in `rgb`.
  const Glyph& get(const QRawFont& font, quint32 glyph, double sx, double sy, int subpixel, QRgb rgb);
  void clear() { glyphs_.clear(); }
  qsizetype size() const { return glyphs_.size(); }

 private:
  // Keyed by the font itself: the fallback engine for scripts no font covers has no
  // family name, and asking it for one crashes.
  struct Key {
    QRawFont font;
    double sx, sy;
    quint32 glyph;
    int subpixel;
    QRgb rgb;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& k, size_t seed) {
    return qHashMulti(seed, k.font, k.sx, k.sy, k.glyph, k.subpixel, k.rgb);
  }
  QHash<Key, Glyph> glyphs_;
};

}  // namespace stage
