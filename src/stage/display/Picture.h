#pragma once
// A node that shows a raster at its natural size (one design unit per pixel).
#include <memory>

#include "stage/display/Node.h"
#include "stage/raster/Raster.h"

namespace stage {

class Picture : public Node {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<Raster> raster, bool smoothing = false);
  ~Picture() override;

  const std::shared_ptr<Raster>& raster() const { return raster_; }
  void setRaster(std::shared_ptr<Raster> r);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s);

  void drawContent(QPainter& p, RenderQuality quality) const override;
  QRectF contentBounds() const override;
  bool hitTestContent(const QPointF& local) const override;
  bool interactive() const override { return false; }

 private:
  std::shared_ptr<Raster> raster_;
  bool smoothing_ = false;
};

}  // namespace stage
