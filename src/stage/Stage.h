#pragma once
// The root of the display tree: the 720 x 1280 design, frame rate, render quality, the
// frame tick (enter-frame events, playing clips) and damage-tracked rendering.
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <vector>

#include "stage/Clock.h"
#include "stage/display/Node.h"

namespace stage {

class Stage : public Node {
 public:
  static constexpr int kDesignWidth = 720;
  static constexpr int kDesignHeight = 1280;

  Stage();
  ~Stage() override;
  Stage* asStage() override { return this; }

  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);  // clamped to 1..60
  RenderQuality quality() const { return quality_; }
  void setQuality(RenderQuality q);
  QColor backgroundColor() const { return background_; }
  void setBackgroundColor(const QColor& c);

  // One frame: EnterFrame to every attached node listening for it, then playing clips
  // advance; asks for a repaint when anything changed.
  void tick();
  // Ticks by themselves at the frame rate on `clock` until stopTicking().
  void startTicking(Clock& clock);
  void stopTicking();

  // The shell is told through this when the picture changed and a render is due.
  void setRepaintRequest(std::function<void()> fn) { repaintRequest_ = std::move(fn); }
  bool needsRender() const { return needsRender_; }
  // Asks for that repaint now, when something changed, instead of at the next tick: for a
  // change the user waits for (a picture that has just arrived).
  void renderSoon() {
    if (needsRender_ && repaintRequest_) repaintRequest_();
  }

  // Renders into `target`. When target still holds this stage's previous frame (same
  // image, size and transform) only the damaged region is repainted. Returns the device
  // region that was repainted.
  QRegion render(QImage& target, const QTransform& stageToDevice);
  // Repaints everything on the next render.
  void invalidateAll();
  // A fresh image of the whole stage at `scale` device pixels per design unit.
  QImage renderToImage(double scale = 1.0);

  // Called by nodes before they change (damage bookkeeping).
  void noteChange(const Node& node);
  // A change of `node` confined to `stageArea` (stage units).
  void noteChangeIn(const Node& node, const QRectF& stageArea);

 private:
  void scheduleTick();
  QRectF stageVisualBounds(const Node& n) const;

  double frameRate_ = 24;
  RenderQuality quality_ = RenderQuality::Best;
  QColor background_ = Qt::white;
  std::function<void()> repaintRequest_;
  bool needsRender_ = true;
  bool fullRepaint_ = true;
  std::vector<QRectF> damage_;  // stage units
  std::vector<NodeRef> pending_;
  std::uint64_t frame_ = 1;
  const uchar* lastTargetBits_ = nullptr;
  QSize lastTargetSize_;
  QTransform lastTransform_;
  Clock* clock_ = nullptr;
  TimerId tickTimer_ = 0;
};

}  // namespace stage
