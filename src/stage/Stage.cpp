/*
 * Collects changes between frames as damaged areas and repaints just those when it can.
 * noteChange() and noteChangeIn() gather areas in stage units, tick() runs frame listeners and
 * clips and requests a repaint, and render() turns the areas into a device region, draws it and
 * starts the next frame's collection. fullRepaint_ overrides the list, and frame_ lets a node be
 * noted once per frame. Partial repaints rely on the caller passing the same image, with its
 * pixels intact, each time.
 */
#include "stage/Stage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "stage/display/Clip.h"
#include "stage/render/Renderer.h"

namespace stage {

Stage::Stage() : Node(QStringLiteral("stage")) {}

Stage::~Stage() { stopTicking(); }

void Stage::setFrameRate(double fps) {
  if (!std::isfinite(fps)) return;
  // A rate of 0 becomes 1, so the division that turns it into a delay stays valid.
  frameRate_ = std::clamp(fps, 1.0, 60.0);
}

void Stage::setQuality(RenderQuality q) {
  if (q == quality_) return;
  quality_ = q;
  invalidateAll();
}

void Stage::setBackgroundColor(const QColor& c) {
  background_ = c;
  invalidateAll();
}

void Stage::invalidateAll() {
  fullRepaint_ = true;
  needsRender_ = true;
}

void Stage::noteChangeIn(const Node& node, const QRectF& stageArea) {
  // Filters and 3D reach beyond the area: those changes repaint the whole node.
  for (const Node* a = &node; a; a = a->parent()) {
    if (a->has3D() || !a->filters().empty()) {
      noteChange(node);
      return;
    }
  }
  needsRender_ = true;
  // An empty area still leaves a render due, and a pending full repaint already covers any area.
  if (fullRepaint_ || stageArea.isEmpty()) return;
  damage_.push_back(stageArea);
}

QRectF Stage::stageVisualBounds(const Node& n) const {
  // Without a parent the node counts as the whole design area. For 3D content the plain bounds do
  // not hold, so a huge rectangle stands in, which render() cuts to the image.
  if (!n.parent()) return QRectF(0, 0, kDesignWidth, kDesignHeight);
  const Matrix toStage = n.parent()->concatenatedMatrix();
  for (const Node* a = &n; a; a = a->parent())
    if (a->has3D()) return QRectF(-1e7, -1e7, 2e7, 2e7);
  return Renderer::visualBounds(n, toStage.toTransform(), 1, 1);
}

void Stage::noteChange(const Node& node) {
  needsRender_ = true;
  if (fullRepaint_) return;
  auto note = [&](const Node& n) {
    // The first note in a frame records the bounds as they are at that moment, and render() adds
    // the bounds at drawing time. A node moved in between thus has both its old and its new place
    // repainted.
    if (n.damageFrame() == frame_) return;
    n.setDamageFrame(frame_);
    const QRectF b = stageVisualBounds(n);
    if (!b.isEmpty()) damage_.push_back(b);
    pending_.push_back(n.ref());
  };
  note(node);
  // A filter on an ancestor (a glow around a group) changes with anything inside it.
  for (const Node* a = node.parent(); a; a = a->parent())
    if (!a->filters().empty()) note(*a);
}

void Stage::tick() {
  // Listeners may add, remove or destroy nodes, so the walk gathers references first, and each is
  // checked again before use. Nodes added by a listener wait for the next tick.
  std::vector<NodeRef> listening;
  std::vector<NodeRef> clips;
  std::function<void(const Node&)> walk = [&](const Node& n) {
    if (n.hasEventListener(EventType::EnterFrame)) listening.push_back(n.ref());
    if (dynamic_cast<const Clip*>(&n)) clips.push_back(n.ref());
    if (const Node* cn = n.contentNode()) walk(*cn);
    for (const auto& c : n.children()) walk(*c);
  };
  walk(*this);
  for (auto& r : listening) {
    Node* n = r.get();
    if (!n || n->stage() != this) continue;
    Event e;
    e.type = EventType::EnterFrame;
    e.target = n;
    if (clock_) e.timeMs = clock_->nowMs();
    n->dispatchEvent(e);
  }
  // Clips advance after the EnterFrame listeners, so a listener sees the frame from before this
  // tick's step.
  for (auto& r : clips) {
    auto* c = r.as<Clip>();
    if (c && c->stage() == this) c->advance();
  }
  if (needsRender_ && repaintRequest_) repaintRequest_();
}

void Stage::startTicking(Clock& clock) {
  stopTicking();
  clock_ = &clock;
  scheduleTick();
}

void Stage::stopTicking() {
  if (clock_ && tickTimer_) clock_->cancelTimer(tickTimer_);
  tickTimer_ = 0;
}

void Stage::scheduleTick() {
  if (!clock_) return;
  const auto delay = static_cast<std::int64_t>(std::lround(1000.0 / frameRate_));
  tickTimer_ = clock_->startTimer(delay, [this] {
    tickTimer_ = 0;
    // The next timer is started before the tick runs, so a listener that calls stopTicking()
    // cancels it; the other order would start ticking again.
    scheduleTick();
    tick();
  });
}

QRegion Stage::render(QImage& target, const QTransform& stageToDevice) {
  if (target.isNull()) return {};
  // Old pixels can be reused only in the same buffer, at the same size and under the same
  // transform.
  const bool full = fullRepaint_ || target.size() != lastTargetSize_ || target.constBits() != lastTargetBits_ ||
                    stageToDevice != lastTransform_;
  QRegion region;
  if (full) {
    region = QRegion(target.rect());
  } else {
    for (auto& r : pending_) {
      Node* n = r.get();
      if (!n || n->stage() != this) continue;
      const QRectF b = stageVisualBounds(*n);
      if (!b.isEmpty()) damage_.push_back(b);
    }
    for (const QRectF& d : damage_) {
      // Rounds outwards and adds a pixel for soft edges: a span from 10 to 21 at half scale maps
      // to 5 to 10.5, grows to 5 to 11 and ends as 4 to 12.
      const QRect dev = stageToDevice.mapRect(d).toAlignedRect().adjusted(-1, -1, 1, 1) & target.rect();
      if (!dev.isEmpty()) region += dev;
    }
    // Many small pieces cost more to clip than one box around them.
    if (region.rectCount() > 8) region = QRegion(region.boundingRect());
  }
  // Cleared before drawing, so a change noted while drawing counts towards the next frame.
  damage_.clear();
  pending_.clear();
  ++frame_;
  fullRepaint_ = false;
  needsRender_ = false;
  if (!region.isEmpty()) {
    if (full) target.fill(background_);
    QPainter p(&target);
    if (!full) {
      p.setClipRegion(region);
      // Source mode replaces the old pixels; blending a translucent background would leave the
      // previous frame showing through.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      for (const QRect& r : region) p.fillRect(r, background_);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    RenderOptions o;
    o.quality = quality_;
    // The length of each transformed axis gives the scale even when the transform also rotates.
    o.deviceScaleX = std::hypot(stageToDevice.m11(), stageToDevice.m12());
    o.deviceScaleY = std::hypot(stageToDevice.m21(), stageToDevice.m22());
    o.cullRect = full ? QRectF() : QRectF(region.boundingRect());
    Renderer::renderTree(*this, p, stageToDevice, o);
  }
  lastTargetSize_ = target.size();
  // Read after drawing, because painting on a shared image can move its pixels to a new buffer.
  lastTargetBits_ = target.constBits();
  lastTransform_ = stageToDevice;
  return region;
}

// Draws the whole tree into a new image and leaves the damage lists and flags alone, so the next
// render() is unaffected. Sizes round up to whole pixels.
QImage Stage::renderToImage(double scale) {
  QImage img(static_cast<int>(std::ceil(kDesignWidth * scale)), static_cast<int>(std::ceil(kDesignHeight * scale)),
             QImage::Format_ARGB32_Premultiplied);
  img.fill(background_);
  QPainter p(&img);
  RenderOptions o;
  o.quality = quality_;
  o.deviceScaleX = o.deviceScaleY = scale;
  Renderer::renderTree(*this, p, QTransform::fromScale(scale, scale), o);
  return img;
}

}  // namespace stage
