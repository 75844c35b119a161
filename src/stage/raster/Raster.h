#pragma once
// Bitmap data: a premultiplied ARGB32 pixel buffer of whole-pixel size that display trees
// can be drawn into. Pictures showing a raster are repainted when it changes.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "stage/display/BlendMode.h"
#include "stage/geom/Matrix.h"

namespace stage {

class Node;

class Raster {
 public:
  static constexpr int kMaxSide = 8190;
  static constexpr long long kMaxPixels = 16'777'215;

  // Whether a raster of this size may be made (1 px to kMaxSide a side, kMaxPixels in all).
  static bool sizeAllowed(long long width, long long height);
  // A raster filled with `fill` (0xAARRGGBB, unpremultiplied); null when the size is
  // refused, without allocating anything. An opaque raster ignores the fill's alpha.
  static std::shared_ptr<Raster> create(int width, int height, bool transparent = true,
                                        std::uint32_t fill = 0xFFFFFFFF);
  // Takes over an image (converted to premultiplied ARGB32); null when refused or empty.
  static std::shared_ptr<Raster> fromImage(const QImage& image, bool transparent = true);

  ~Raster();
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  QRect rect() const { return image_.rect(); }
  bool transparent() const { return transparent_; }
  std::shared_ptr<Raster> clone() const;

  // Draws `source` and everything below it through `m`, ignoring the source's own
  // transform but applying its filters. Erase clears by the drawn alpha. The clip is in
  // this raster's pixels.
  void draw(const Node& source, const Matrix& m = {}, BlendMode blend = BlendMode::Normal,
            std::optional<QRectF> clip = std::nullopt, bool smoothing = false,
            RenderQuality quality = RenderQuality::Best);
  void draw(const Raster& source, const Matrix& m = {}, BlendMode blend = BlendMode::Normal,
            std::optional<QRectF> clip = std::nullopt, bool smoothing = false);

  // Copies the part of srcRect that lies inside the source to destPoint; pixels whose
  // source would fall outside the source are left untouched.
  void copyPixels(const Raster& source, const QRect& srcRect, const QPoint& destPoint);
  void fillRect(const QRect& r, std::uint32_t argb);
  // Unpremultiplied 0xAARRGGBB; 0 outside the raster.
  std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t argb);

  const QImage& image() const { return image_; }
  // Direct pixel access; call changed() after writing so pictures showing it repaint.
  QImage& image() { return image_; }
  void changed();
  // Called before the pixels change (used by the pictures that show this raster).
  void willChange();

  // Bookkeeping of the pictures that show this raster (Picture calls these).
  void attachViewer(Node* viewer);
  void detachViewer(Node* viewer);

 private:
  Raster(QImage img, bool transparent) : image_(std::move(img)), transparent_(transparent) {}
  void forceOpaque(const QRect& r);
  QImage image_;
  bool transparent_ = true;
  std::vector<Node*> viewers_;
};

}  // namespace stage
