/*
 * Shows the selected colour on a small square and lends a palette node to the stage while open.
 * paletteOwned_ holds that node when closed; open() moves it into the host and close() takes it
 * back, while paletteRef_ finds it in either state. The palette keeps no colours of its own: it
 * draws and hit-tests from the picker's fields, and a tap returns through picked(), which sends
 * Change and then closes.
 */
#include "stage/kit/SwatchPicker.h"

#include <cmath>

#include "stage/Stage.h"
#include "stage/kit/KitLook.h"

namespace stage {

// The grid of swatches: one node that draws every swatch and finds the tapped one.
class SwatchPalette : public Node {
 public:
  explicit SwatchPalette(SwatchPicker& owner) : Node(QStringLiteral("palette")), owner_(owner.ref()) {
    addEventListener(EventType::Click, [this](Event& e) {
      auto* picker = owner_.as<SwatchPicker>();
      if (!picker) return;
      const int i = indexAt(*picker, e.localPos);
      if (i >= 0) picker->picked(i);
    });
  }

  // With the default grid, a tap at (160, 90) gives cx = 2.13 and cy = 1.10, so row 1 and column 2
  // make index 11.
  static int indexAt(const SwatchPicker& picker, const QPointF& local) {
    const double cx = (local.x() - picker.padding_) / picker.swatchW_;
    const double cy = (local.y() - picker.padding_) / picker.swatchH_;
    // The right-hand padding must be refused here, or its column number would wrap to the first
    // swatch of the next row. The bottom padding and empty cells fall out through the size test.
    if (cx < 0 || cy < 0 || cx >= picker.columns_) return -1;
    const int i = int(std::floor(cy)) * picker.columns_ + int(std::floor(cx));
    return i < int(picker.colors_.size()) ? i : -1;
  }

  void drawContent(QPainter& p, RenderQuality) const override {
    auto* picker = owner_.as<SwatchPicker>();
    if (!picker) return;
    const QSizeF size = picker->paletteSize();
    p.setPen(QPen(QColor::fromRgb(kit::kOutline), 2));
    p.setBrush(QColor::fromRgb(kit::kPlate));
    p.drawRect(QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1));
    for (int i = 0; i < int(picker->colors_.size()); ++i) {
      p.setBrush(QColor::fromRgb(picker->colors_[i] & 0xFFFFFFu));
      p.drawRect(picker->swatchRect(i).adjusted(1.5, 1.5, -1.5, -1.5));
    }
  }
  QRectF contentBounds() const override {
    auto* picker = owner_.as<SwatchPicker>();
    return picker ? QRectF(QPointF(0, 0), picker->paletteSize()) : QRectF();
  }
  bool hitTestContent(const QPointF& local) const override { return contentBounds().contains(local); }

 private:
  NodeRef owner_;
};

SwatchPicker::SwatchPicker(QString name) : Node(std::move(name)) {
  setMouseChildren(false);
  paletteOwned_ = std::make_unique<SwatchPalette>(*this);
  paletteRef_ = paletteOwned_->ref();
  addEventListener(EventType::Click, [this](Event&) {
    if (open_) close();
    else open();
  });
}

SwatchPicker::~SwatchPicker() {
  // The listener captures this, so it must not outlive the picker.
  if (Node* stage = stageRef_.get(); stage && stagePress_) stage->removeEventListener(stagePress_);
  // While open the host owns the palette, so it is removed here and the returned pointer dropped.
  if (Node* pal = paletteRef_.get(); pal && !paletteOwned_ && pal->parent()) pal->parent()->remove(pal);
}

void SwatchPicker::setColors(std::vector<std::uint32_t> colors) {
  contentWillChange();
  if (Node* pal = palette()) pal->contentWillChange();
  colors_ = std::move(colors);
}
// At least one column keeps the divisions in rows() and swatchRect() defined.
void SwatchPicker::setColumns(int n) { columns_ = std::max(1, n); }
void SwatchPicker::setSwatchSize(double w, double h) {
  swatchW_ = std::max(1.0, w);
  swatchH_ = std::max(1.0, h);
}
void SwatchPicker::setPadding(double p) { padding_ = std::max(0.0, p); }

void SwatchPicker::setSelectedColor(std::uint32_t rgb) {
  contentWillChange();
  selected_ = rgb & 0xFFFFFFu;
}

Node* SwatchPicker::palette() const { return paletteRef_.get(); }

// Rounds up: 20 colours in 9 columns give (20 + 8) / 9 = 3 rows, and no colours give 0.
int SwatchPicker::rows() const { return (int(colors_.size()) + columns_ - 1) / columns_; }

QRectF SwatchPicker::swatchRect(int i) const {
  return QRectF(padding_ + (i % columns_) * swatchW_, padding_ + (i / columns_) * swatchH_, swatchW_, swatchH_);
}

QSizeF SwatchPicker::paletteSize() const {
  return QSizeF(2 * padding_ + columns_ * swatchW_, 2 * padding_ + rows() * swatchH_);
}

void SwatchPicker::send(EventType type, int index) {
  Event e;
  e.type = type;
  e.target = this;
  e.color = selected_;
  e.index = index;
  dispatchEvent(e);
}

void SwatchPicker::placePalette() {
  Node* pal = palette();
  if (!pal) return;
  const QSizeF size = paletteSize();
  Stage* st = stage();
  if (!st || pal->parent() == this) {
    pal->setPosition(0, kButton);
    return;
  }
  // Below the swatch where it fits, else above it, always within the design area.
  const QPointF at = localToGlobal(QPointF(0, kButton));
  const QPointF top = localToGlobal(QPointF(0, 0));
  double y = at.y();
  if (y + size.height() > Stage::kDesignHeight) y = top.y() - size.height();
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires; an oversized
  // palette then starts at 0.
  y = std::clamp(y, 0.0, std::max(0.0, Stage::kDesignHeight - size.height()));
  const double x = std::clamp(at.x(), 0.0, std::max(0.0, Stage::kDesignWidth - size.width()));
  pal->setPosition(x, y);
}

void SwatchPicker::open() {
  if (open_ || !paletteOwned_) return;
  open_ = true;
  // Open goes out first: whatever its listeners lay over the stage stays under the palette.
  send(EventType::Open);
  // A listener that closed and reopened the picker has already moved the palette out, which the
  // second test catches.
  if (!open_ || !paletteOwned_) return;  // closed again by a listener
  Stage* st = stage();
  Node* host = st ? static_cast<Node*>(st) : this;
  host->add(std::move(paletteOwned_));
  placePalette();
  if (st) {
    stageRef_ = st->ref();
    // A press anywhere off the palette and the swatch dismisses it.
    stagePress_ = st->addEventListener(EventType::Press, [this](Event& e) {
      Node* pal = palette();
      // A press on the swatch is left alone, as closing here would let the following Click open
      // the palette again.
      if (!e.target || (pal && pal->contains(e.target)) || contains(e.target)) return;
      close();
    });
  }
}

void SwatchPicker::close() {
  if (!open_) return;
  open_ = false;
  if (Node* stage = stageRef_.get(); stage && stagePress_) stage->removeEventListener(stagePress_);
  stagePress_ = 0;
  // If an Open listener closes the picker, the palette was not handed over yet and there is
  // nothing to take back.
  if (Node* pal = palette(); pal && !paletteOwned_ && pal->parent()) paletteOwned_ = pal->parent()->remove(pal);
  send(EventType::Close);
}

void SwatchPicker::picked(int index) {
  if (index < 0 || index >= int(colors_.size())) return;
  setSelectedColor(colors_[index]);
  // Change listeners may destroy the picker, so close() runs only if it still exists.
  NodeRef alive = ref();
  send(EventType::Change, index);
  if (alive) close();
}

void SwatchPicker::onStageChanged() {
  // stage() is already null here, so close() relies on stageRef_ to drop the press listener.
  if (!stage() && open_) close();
}

void SwatchPicker::drawContent(QPainter& p, RenderQuality) const {
  kit::drawPlate(p, contentBounds(), 0xFFFFFF, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(selected_));
  p.drawRect(contentBounds().adjusted(7, 7, -7, -7));
}

}  // namespace stage
