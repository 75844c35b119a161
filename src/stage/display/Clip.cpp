/*
 * Moves a playhead over a list of frames and shows whatever the current frame holds. Goto calls,
 * single steps and advance end in enter, which announces the change, switches frame and then runs
 * the new frame's action. Drawing, bounds, hit testing and contentNode read only the current
 * frame, so changing another frame asks for no repaint. Frame numbers start at 1 and the list at
 * 0; frame() converts and returns null when out of range.
 */
#include "stage/display/Clip.h"

#include <algorithm>

#include "stage/display/SvgArt.h"

namespace stage {

Clip::Clip() : Clip(1) {}

Clip::Clip(int totalFrames) { frames_.resize(static_cast<std::size_t>(std::max(1, totalFrames))); }

Clip::~Clip() = default;

std::unique_ptr<Clip> Clip::fromSvg(const QString& path) {
  auto r = SvgArt::load(path);
  if (!r) return nullptr;
  // Counting stops at the first gap: groups frame1, frame2 and frame4 give 2 frames.
  int n = 0;
  while (r->elementExists(QStringLiteral("frame%1").arg(n + 1))) ++n;
  auto clip = std::make_unique<Clip>(std::max(1, n));
  for (int k = 1; k <= clip->totalFrames(); ++k) {
    const QString id = n ? QStringLiteral("frame%1").arg(k) : QString();
    const QRectF at = SvgArt::elementRect(*r, id);
    clip->setFrameDraw(k, [r, id, at](QPainter& p) { SvgArt::drawElement(p, *r, id, at); }, at);
  }
  return clip;
}

Clip::Frame* Clip::frame(int n) {
  return n >= 1 && n <= totalFrames() ? &frames_[static_cast<std::size_t>(n - 1)] : nullptr;
}
const Clip::Frame* Clip::frame(int n) const {
  return n >= 1 && n <= totalFrames() ? &frames_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void Clip::setTotalFrames(int n) {
  n = std::max(1, n);
  contentWillChange();
  frames_.resize(static_cast<std::size_t>(n));
  // A playhead past the new end lands on the last frame without running its action: at 5 of 8, a
  // total of 3 leaves it at 3.
  current_ = std::min(current_, n);
}

void Clip::setFrameContent(int n, std::unique_ptr<Node> content) {
  Frame* f = frame(n);
  if (!f) return;
  if (n == current_) contentWillChange();
  f->content = std::move(content);
  setContentParent(f->content.get());
}

Node* Clip::frameContent(int n) const {
  const Frame* f = frame(n);
  return f ? f->content.get() : nullptr;
}

void Clip::setFrameDraw(int n, std::function<void(QPainter&)> draw, QRectF bounds) {
  Frame* f = frame(n);
  if (!f) return;
  if (n == current_) contentWillChange();
  f->draw = std::move(draw);
  f->drawBounds = bounds;
}

void Clip::setFrameAction(int n, FrameAction action) {
  if (Frame* f = frame(n)) f->action = std::move(action);
}

void Clip::enter(int n) {
  n = std::clamp(n, 1, totalFrames());
  // Going to the frame already showing does not run its action again.
  if (n == current_) return;
  contentWillChange();
  current_ = n;
  const FrameAction action = frames_[static_cast<std::size_t>(n - 1)].action;  // may replace frames
  if (action.stop) playing_ = false;
  if (action.rename) setName(*action.rename);
  if (action.callback) action.callback(*this);
}

void Clip::gotoAndStop(int n) {
  playing_ = false;
  enter(n);
}

void Clip::gotoAndPlay(int n) {
  // Set before enter, so a stop action on the target frame still wins.
  playing_ = true;
  enter(n);
}

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }

void Clip::nextFrame() {
  playing_ = false;
  if (current_ < totalFrames()) enter(current_ + 1);
}

void Clip::prevFrame() {
  playing_ = false;
  if (current_ > 1) enter(current_ - 1);
}

void Clip::advance() {
  if (!playing_ || totalFrames() < 2) return;
  enter(current_ == totalFrames() ? 1 : current_ + 1);
}

void Clip::drawContent(QPainter& p, RenderQuality) const {
  const Frame* f = frame(current_);
  if (f && f->draw) f->draw(p);
}

QRectF Clip::contentBounds() const {
  const Frame* f = frame(current_);
  return f && f->draw ? f->drawBounds : QRectF();
}

bool Clip::hitTestContent(const QPointF& local) const {
  const Frame* f = frame(current_);
  return f && f->draw && f->drawBounds.contains(local);
}

const Node* Clip::contentNode() const {
  const Frame* f = frame(current_);
  return f ? f->content.get() : nullptr;
}

}  // namespace stage
