/*
 * Turns taps on a bar into gradient points and the points into sorted stops for the owning tool. A
 * tap creates and focuses a point and opens the colour picker; picked colours and slider releases
 * go to the focused point through repaintPoint(), and dragging changes its place. Each of these
 * ends in preview(), which hands the stops over and may repaint the bar. The focus is kept as a
 * name and resolved to a slot on use, so it can outlive the nodes. The hooks supply the tool's
 * selection state.
 */
#include "app/effects/ColorPointBar.h"

#include <algorithm>
#include <cmath>

#include "app/editor/Editor.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "stage/display/Container.h"
#include "stage/input/Dispatcher.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/TextField.h"

namespace {

constexpr std::uint32_t kOutline = 0xFF0000;
constexpr std::uint32_t kBarOutline = 0xF80000;
constexpr std::uint32_t kUncoloured = 0xDDDDDD;
constexpr double kNeedleHeight = 90, kSwatchY = 80, kSwatchSide = 70, kSwatchCorner = 18;

QString pointName(unsigned i) { return QStringLiteral("point") + QString::number(i); }

// The slot a name "point0" .. "point5" names, or -1.
int slotOf(const QString& name) {
  if (!name.startsWith(QLatin1String("point"))) return -1;
  bool ok = false;
  const int i = name.mid(5).toInt(&ok);
  // The length test admits exactly one digit: "point3" gives 3, while "point03" would also parse
  // as 3 but is refused. "point6" fails the range test.
  if (!ok || name.size() != 6 || i < 0 || i >= ColorPointBar::kMaxPoints) return -1;
  return i;
}

}  // namespace

ColorPointBar::Variant ColorPointBar::Variant::gradientFill() {
  Variant v;
  v.tool = 33;
  v.startColor = 0x555555;
  v.openFill = 0x000000;
  v.openOutline = true;
  v.alphaByFocus = true;
  v.caption = QStringLiteral(" 透明度を変更");
  return v;
}

ColorPointBar::Variant ColorPointBar::Variant::gradientGlow() {
  Variant v;
  v.tool = 28;
  v.startColor = 0xFF0000;
  v.openFill = 0xFFFF00;
  v.openOutline = false;
  v.extendStops = true;
  v.repaintAlways = true;
  v.closeCoverAfterPick = true;
  v.raiseOnPress = true;
  v.caption = QStringLiteral("transparency");
  return v;
}

// `color` is declared before variant_ and so is initialised first, while the parameter still holds
// its values; variant is moved from only afterwards.
ColorPointBar::ColorPointBar(Editor* editor, Variant variant, Hooks hooks)
    : color(variant.startColor), editor_(editor), variant_(std::move(variant)), hooks_(std::move(hooks)) {}

// The slider and caption are not children of the bar, so they have to be taken down explicitly.
ColorPointBar::~ColorPointBar() { remove(); }

void ColorPointBar::resetSlots() { pointSlots.fill(Slot{}); }

// Two bar units make one ratio step, so the 510 wide bar spans 0 to 255; x 301 gives 150.
int ColorPointBar::ratioAt(double x) { return static_cast<int>(std::floor(x / 2)); }

stage::Container* ColorPointBar::point(int i) const {
  // Accepts the -1 of focusSlot(), so callers can pass it unchecked and test the result. They must
  // do so before indexing pointSlots with the same number.
  if (i < 0 || i >= kMaxPoints) return nullptr;
  return static_cast<stage::Container*>(pointRefs_[static_cast<std::size_t>(i)].get());
}

int ColorPointBar::focusSlot() const { return slotOf(focusName); }

// ---------------------------------------------------------------- making and removing

void ColorPointBar::make(stage::Container& panel) {
  // A bar left from an earlier opening is dropped first, so its points, slider and caption do not
  // mix with the new ones.
  remove();
  auto bar = std::make_unique<stage::Container>(QStringLiteral("bar_sp"));
  bar->setPosition(kBarX, kBarY);
  // Ratio 0 at bar x 0, ratio 255 at bar x 512, running across.
  barMatrix = stage::Matrix(512 / 1638.4, 0, 0, 512 / 1638.4, 256, 256);
  barNode = panel.add(std::move(bar));
  barRef_ = barNode->ref();
  auto& g = barNode->graphics();
  if (variant_.openOutline) g.lineStyle(3, kBarOutline);
  g.beginFill(variant_.openFill);
  g.drawRoundRect(0, 0, kBarWidth, kBarHeight, 30, 30);
  g.endFill();
}

void ColorPointBar::remove() {
  if (auto* bar = static_cast<stage::Container*>(barRef_.get())) {
    for (stage::NodeRef& r : pointRefs_) {
      if (stage::Node* p = r.get()) bar->remove(p);
    }
  }
  for (stage::NodeRef& r : pointRefs_) r = {};
  points.fill(nullptr);
  // Has to run before barRef_ is cleared below. The count restarts with the nodes, so the next
  // point made is "point0" again.
  if (barRef_) pointCount = 0;
  if (alphaSlider) alphaSlider->remove();
  alphaSlider.reset();
  dropCaption();
  // The bar itself goes with the panel it lies in.
  barRef_ = {};
  barNode = nullptr;
}

// ---------------------------------------------------------------- presses

void ColorPointBar::takeDownSliders() {
  if (hooks_.takeDownToolSlider) hooks_.takeDownToolSlider();
  if (alphaSlider) alphaSlider->remove();
  alphaSlider.reset();
  dropCaption();
}

// True means the name belongs to the bar, even when the press has no effect, for instance without
// a usable selection; false leaves the name to the caller.
bool ColorPointBar::press(const QString& name, stage::Event& e) {
  if (!barNode) return false;
  if (name == QLatin1String("bar_sp")) {
    // The palette opened by this press must not hear the press as one off the palette.
    e.stopPropagation();
    createPoint(barNode->globalToLocal(e.stagePos).x());
    return true;
  }
  if (name == QLatin1String("alpha_btn")) {
    if (variant_.alphaByFocus) {
      const bool selected = hooks_.selected && hooks_.selected();
      if (!selected || focusName.isEmpty()) return true;
      const int i = focusSlot();
      // The focus name survives remove(), so it can name a point that the present bar does not
      // have. Then only the caption appears, and the slot is not read.
      if (!point(i)) {
        showCaption();
        return true;
      }
      // Maps alpha 0 to 1 onto knob x 200 to 650; alpha 0.5 puts the knob at 425. The same formula
      // is used wherever the slider is opened.
      showSlider(pointSlots[static_cast<std::size_t>(i)].alpha * 450 + 200);
    } else {
      if (!hooks_.usable || !hooks_.usable()) return true;
      showSlider(transparency * 450 + 200);
    }
    showCaption();
    return true;
  }
  const int i = slotOf(name);
  if (i < 0) return false;
  stage::Container* p = point(i);
  if (!p) return true;
  if (variant_.raiseOnPress) {
    // Ownership passes through `owned` and back to the bar, so the node is never destroyed and p
    // stays valid for the drag below.
    if (std::unique_ptr<stage::Node> owned = barNode->remove(p)) barNode->add(std::move(owned));
  }
  focusName = name;
  // The bounds keep x within 0 to 510, hence ratios 0 to 255, and let the point move only 3 down.
  if (editor_ && editor_->services.input) editor_->services.input->startDrag(p, false, QRectF(0, 0, kBarWidth, 3));
  return true;
}

bool ColorPointBar::release(const QString& name) {
  const int i = slotOf(name);
  if (i < 0 || !point(i)) return false;
  if (editor_ && editor_->services.input) editor_->services.input->stopDrag();
  // The drag moved only the node; the stops are worked out afresh from its new x here.
  preview();
  return true;
}

// ---------------------------------------------------------------- points and colours

void ColorPointBar::createPoint(double x) {
  if (editor_ && editor_->textStyle && editor_->textStyle->colorPicker) editor_->textStyle->colorPicker->open();
  if (!barNode) return;
  // With six points present no node is made, but the focus still moves on: the seventh tap names
  // "point6", which resolves to no slot, so a colour picked next recolours no point. A new point
  // is not previewed here; it enters the stops at the next pick or release.
  if (pointCount < static_cast<unsigned>(kMaxPoints)) {
    auto p = std::make_unique<stage::Container>(pointName(pointCount));
    p->setPosition(x, 0);
    p->setMouseChildren(false);
    paintPoint(*p, kUncoloured, 1, 3);
    stage::Container* made = barNode->add(std::move(p));
    points[pointCount] = made;
    pointRefs_[pointCount] = made->ref();
  }
  focusName = pointName(pointCount);
  ++pointCount;
}

void ColorPointBar::onColorPicked(std::uint32_t picked) {
  // Picks count only while this tool's own panel is the open one, since openPanel holds the tool
  // number as text.
  if (!editor_ || editor_->openPanel != QString::number(variant_.tool)) return;
  color = picked;
  const int i = focusSlot();
  // The slot must have its colour before repaintPoint(), which paints from the slot and then
  // builds the stops from it.
  if (i >= 0) pointSlots[static_cast<std::size_t>(i)].color = picked;
  repaintPoint(QStringLiteral("color"));
  if (variant_.closeCoverAfterPick && editor_->textStyle) editor_->textStyle->removePaletteCover();
}

void ColorPointBar::repaintPoint(const QString& cause) {
  const int i = focusSlot();
  const bool byAlpha = cause == QLatin1String("alpha");
  if (stage::Container* p = point(i)) {
    Slot& slot = pointSlots[static_cast<std::size_t>(i)];
    // Tests whether a colour was chosen, not its value, so black (0x000000) counts as chosen. An
    // uncoloured point is painted with the current colour, but its slot stays empty.
    if (slot.color) {
      paintPoint(*p, *slot.color, byAlpha ? transparency : slot.alpha, 5);
    } else {
      paintPoint(*p, color, transparency, 5);
    }
    // Each point keeps its own transparency: only a transparency release changes it, so
    // colouring a point never hands it the transparency last set on another one.
    if (byAlpha) slot.alpha = transparency;
  }
  if (variant_.alphaByFocus) {
    const bool selected = hooks_.selected && hooks_.selected();
    // An open slider is left alone, so repainting after a release does not replace it. With the
    // focus on no existing point, only the caption is shown.
    if (selected && !alphaSlider && !focusName.isEmpty()) {
      if (stage::Container* p = point(i)) {
        (void)p;
        showSlider(pointSlots[static_cast<std::size_t>(i)].alpha * 450 + 200);
      }
      showCaption();
    }
  } else {
    // The knob shows the transparency the focused point has, which is what a release
    // where it stands keeps; without a focused point, the current one.
    const stage::Container* p = point(i);
    if (!alphaSlider) showSlider((p ? pointSlots[static_cast<std::size_t>(i)].alpha : transparency) * 450 + 200);
    if (!captionRef_) showCaption();
  }
  preview();
}

void ColorPointBar::onSliderReleased(const QString& name, double value) {
  if (name != QLatin1String("font_alpha")) return;
  if (!hooks_.usable || !hooks_.usable()) return;
  // Set before the repaint, which reads it as the focused point's new transparency.
  transparency = value;
  repaintPoint(QStringLiteral("alpha"));
}

// ---------------------------------------------------------------- stops

ColorPointBar::Stops ColorPointBar::stops() const {
  struct Entry {
    std::uint32_t color;
    double alpha;
    int ratio;
  };
  // Points are gathered in slot order, which is the order they were made, but a gradient needs
  // rising ratios. Points made at x 400 and then x 100 give ratios 200 and 50, and the sorted list
  // puts 50 first.
  std::vector<Entry> entries;
  std::vector<int> ratios;
  for (int i = 0; i < kMaxPoints; ++i) {
    const stage::Container* p = point(i);
    if (!p) continue;
    const Slot& s = pointSlots[static_cast<std::size_t>(i)];
    // A tap on the bar's outline can lie a little outside it; the stop keeps to 0 .. 255
    // so the list stays in order.
    const int r = std::clamp(ratioAt(p->x()), 0, 255);
    // A point without a colour counts as black in the gradient, although the point itself is drawn
    // grey.
    entries.push_back({s.color.value_or(0x000000), s.alpha, r});
    ratios.push_back(r);
  }
  std::sort(ratios.begin(), ratios.end());
  Stops out;
  for (int r : ratios) {
    for (const Entry& e : entries) {
      if (e.ratio != r) continue;
      out.colors.push_back(e.color);
      out.alphas.push_back(e.alpha);
      out.ratios.push_back(e.ratio);
    }
  }
  return out;
}

ColorPointBar::Stops ColorPointBar::shownStops() const {
  Stops s = stops();
  if (!variant_.extendStops) return s;
  // All three lists grow together at both ends to keep one length. A single point at ratio 100
  // gives 0, 100, 255; with no points the two transparent ends remain, so the extended list is
  // never empty.
  s.colors.insert(s.colors.begin(), 0xFFFFFF);
  s.alphas.insert(s.alphas.begin(), 0);
  s.ratios.insert(s.ratios.begin(), 0);
  s.colors.push_back(0xFFFFFF);
  s.alphas.push_back(0);
  s.ratios.push_back(255);
  return s;
}

void ColorPointBar::preview() {
  const Stops s = shownStops();
  // The tool receives the stops even when the selection is not usable; only the repainting of the
  // bar depends on that or on repaintAlways.
  if (hooks_.handOver) hooks_.handOver(s);
  const bool usable = hooks_.usable && hooks_.usable();
  if (variant_.repaintAlways || usable) paintBar(&s);
}

// ---------------------------------------------------------------- drawing

void ColorPointBar::paintBar(const Stops* s) {
  if (!barNode) return;
  auto& g = barNode->graphics();
  g.clear();
  // Every repaint draws the outline, so a bar that opened without one gains it at its first
  // preview.
  g.lineStyle(3, kBarOutline);
  if (s && !s->colors.empty()) {
    g.beginGradientFill(stage::GradientType::Linear, s->colors, s->alphas, s->ratios, barMatrix,
                        stage::SpreadMethod::Pad);
  } else {
    // No stops draw nothing inside the outline.
    g.beginFill(0, 0);
  }
  g.drawRoundRect(0, 0, kBarWidth, kBarHeight, 30, 30);
  g.endFill();
}

void ColorPointBar::paintPoint(stage::Container& p, std::uint32_t rgb, double alpha, double needleWidth) {
  auto& g = p.graphics();
  g.clear();
  g.lineStyle(3.5, kOutline);
  g.beginFill(rgb, alpha);
  // The needle's left edge is the point's own x, the value ratioAt() reads. The swatch starts at y
  // 80, overlapping the 90 high needle by 10 so the two look joined.
  g.drawRect(0, 0, needleWidth, kNeedleHeight);
  g.drawRoundRect(0, kSwatchY, kSwatchSide, kSwatchSide, kSwatchCorner * 2, kSwatchCorner * 2);
  g.endFill();
}

void ColorPointBar::showSlider(double knobX) {
  if (!editor_) return;
  // Passing `this` as the receiver brings the release back to onSliderReleased(). Assigning here
  // destroys any slider still held.
  alphaSlider = std::make_unique<PanelSlider>(editor_, 5, 0, this);
  alphaSlider->add(knobX);
}

void ColorPointBar::showCaption() {
  // A caption already up is kept, so callers may ask for it repeatedly without stacking copies.
  if (!editor_ || captionRef_) return;
  auto caption = std::make_unique<stage::TextField>(QStringLiteral("g_txt"));
  caption->setSelectable(false);
  caption->setMouseEnabled(false);
  caption->setBackground(true);
  caption->setBackgroundColor(0xCCCCCC);
  stage::TextFormat f;
  f.fontSize = 22;
  f.color = 0x333333;
  f.align = stage::TextAlign::Center;
  caption->setDefaultTextFormat(f);
  caption->setText(variant_.caption);
  // Over the panel's hint in the corner left of the slider, which it names while it is up.
  caption->setPosition(6, 1206);
  caption->setSize(160, 54);  // left of the knob, which reaches x 170 at the left end of its travel
  // Added to the editor, not to the panel, so it does not go away with the panel; dropCaption()
  // must remove it.
  transparencyCaption = editor_->add(std::move(caption));
  captionRef_ = transparencyCaption->ref();
}

void ColorPointBar::dropCaption() {
  if (stage::Node* c = captionRef_.get()) {
    if (stage::Node* parent = c->parent()) parent->remove(c);
  }
  // Clearing the reference is what lets showCaption() put up a new caption later.
  captionRef_ = {};
  transparencyCaption = nullptr;
}
