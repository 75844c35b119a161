/*
 * Lets the user build a linear gradient by dropping draggable points on a bar, each with a colour
 * and a transparency. press and release turn control names into actions, a point's x becomes its
 * ratio, and stops() gathers the points into sorted lists that preview() hands on through a hook
 * and paints on the bar. The focused point, named by focus_str, is the one that colour picks and
 * transparency releases change. Slots and points share one index. The Variant sets how the two
 * gradient tools differ, and presses do nothing until make() has run.
 */
#include "app/tools/ColorPointBar.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "app/tools/Setting.h"
#include "app/tools/SliderClass.h"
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
  // The length of 6 allows exactly one digit, so "point05" and "point10" are refused.
  if (!ok || name.size() != 6 || i < 0 || i >= ColorPointBar::kPoints) return -1;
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

ColorPointBar::ColorPointBar(Main* mc, Variant variant, Hooks hooks)
    : color(variant.startColor), mc_(mc), variant_(std::move(variant)), hooks_(std::move(hooks)) {}

ColorPointBar::~ColorPointBar() { remove(); }

// remove() leaves the slots alone, so colours and transparencies outlast a rebuilt bar until this
// clears them.
void ColorPointBar::resetSlots() { color_alpha_ary.fill(Slot{}); }

// Two bar pixels make one ratio step: x 301 gives 150. The end of the bar at 512 gives 256, which
// stops() clamps to 255.
int ColorPointBar::ratioAt(double x) { return static_cast<int>(std::floor(x / 2)); }

stage::Container* ColorPointBar::point(int i) const {
  if (i < 0 || i >= kPoints) return nullptr;
  return static_cast<stage::Container*>(pointRefs_[static_cast<std::size_t>(i)].get());
}

int ColorPointBar::focusSlot() const { return slotOf(focus_str); }

// ---------------------------------------------------------------- making and removing

void ColorPointBar::make(stage::Container& panel) {
  remove();
  auto bar = std::make_unique<stage::Container>(QStringLiteral("bar_sp"));
  bar->setPosition(kBarX, kBarY);
  // Ratio 0 at bar x 0, ratio 255 at bar x 512, running across.
  gradient1_mtx = stage::Matrix(512 / 1638.4, 0, 0, 512 / 1638.4, 256, 256);
  bar_sp = panel.add(std::move(bar));
  barRef_ = bar_sp->ref();
  auto& g = bar_sp->graphics();
  if (variant_.openOutline) g.lineStyle(3, kBarOutline);
  g.beginFill(variant_.openFill);
  g.drawRoundRect(0, 0, kBarWidth, kBarHeight, 30, 30);
  g.endFill();
}

void ColorPointBar::remove() {
  // The reference is asked, not the bare pointer: the panel may already have taken the bar with
  // it.
  if (auto* bar = static_cast<stage::Container*>(barRef_.get())) {
    for (stage::NodeRef& r : pointRefs_) {
      if (stage::Node* p = r.get()) bar->remove(p);
    }
  }
  for (stage::NodeRef& r : pointRefs_) r = {};
  points.fill(nullptr);
  if (barRef_) point_cnt = 0;
  if (alphaSlider) alphaSlider->remove();
  alphaSlider.reset();
  // The caption lies on the root, not in the panel, so closing the panel does not take it away.
  dropCaption();
  // The bar itself goes with the panel it lies in.
  barRef_ = {};
  bar_sp = nullptr;
}

// ---------------------------------------------------------------- presses

void ColorPointBar::clearing() {
  if (hooks_.takeDownToolSlider) hooks_.takeDownToolSlider();
  if (alphaSlider) alphaSlider->remove();
  alphaSlider.reset();
  dropCaption();
}

// True means the press was meant for this bar, even when nothing could be done with it, such as a
// transparency press without a selected object; false leaves it to the caller.
bool ColorPointBar::press(const QString& name, stage::Event& e) {
  if (!bar_sp) return false;
  if (name == QLatin1String("bar_sp")) {
    // The palette opened by this press must not hear the press as one off the palette.
    e.stopPropagation();
    createPoint(bar_sp->globalToLocal(e.stagePos).x());
    return true;
  }
  if (name == QLatin1String("alpha_btn")) {
    if (variant_.alphaByFocus) {
      const bool selected = hooks_.selected && hooks_.selected();
      if (!selected || focus_str.isEmpty()) return true;
      const int i = focusSlot();
      // Without a live focused point i may be -1, so this test must come before the slot is
      // indexed.
      if (!point(i)) {
        showCaption();
        return true;
      }
      // The knob runs from 200 at transparent to 650 at opaque; 0.5 stands at 425.
      showSlider(color_alpha_ary[static_cast<std::size_t>(i)].alpha * 450 + 200);
    } else {
      if (!hooks_.usable || !hooks_.usable()) return true;
      showSlider(font_alpha * 450 + 200);
    }
    showCaption();
    return true;
  }
  const int i = slotOf(name);
  if (i < 0) return false;
  stage::Container* p = point(i);
  if (!p) return true;
  if (variant_.raiseOnPress) {
    // Taking the point off and adding it again puts it on top of its neighbours. The same node
    // goes back, so p still serves for the drag.
    if (std::unique_ptr<stage::Node> owned = bar_sp->remove(p)) bar_sp->add(std::move(owned));
  }
  focus_str = name;
  if (mc_ && mc_->services.input) mc_->services.input->startDrag(p, false, QRectF(0, 0, kBarWidth, 3));
  return true;
}

bool ColorPointBar::release(const QString& name) {
  const int i = slotOf(name);
  if (i < 0 || !point(i)) return false;
  if (mc_ && mc_->services.input) mc_->services.input->stopDrag();
  // Ratios are read afresh from each point's x, so dropping a point in a new place is enough to
  // move its stop.
  preview();
  return true;
}

// ---------------------------------------------------------------- points and colours

void ColorPointBar::createPoint(double x) {
  if (mc_ && mc_->settingClass && mc_->settingClass->cp1) mc_->settingClass->cp1->open();
  if (!bar_sp) return;
  // A new point is grey and 3 wide until repaintPoint gives it a colour and a width of 5.
  if (point_cnt < static_cast<unsigned>(kPoints)) {
    auto p = std::make_unique<stage::Container>(pointName(point_cnt));
    p->setPosition(x, 0);
    p->setMouseChildren(false);
    paintPoint(*p, kUncoloured, 1, 3);
    stage::Container* made = bar_sp->add(std::move(p));
    points[point_cnt] = made;
    pointRefs_[point_cnt] = made->ref();
  }
  // The focus is named before the count goes up: with two points there, the third is point2 and
  // the count becomes 3.
  focus_str = pointName(point_cnt);
  ++point_cnt;
}

void ColorPointBar::colorPicTest(std::uint32_t picked) {
  // The palette belongs to the settings and serves other tools too, so a pick counts only while
  // this tool's panel is the open one.
  if (!mc_ || mc_->closePanel != QString::number(variant_.tool)) return;
  color = picked;
  const int i = focusSlot();
  if (i >= 0) color_alpha_ary[static_cast<std::size_t>(i)].color = picked;
  repaintPoint(QStringLiteral("color"));
  if (variant_.closeCoverAfterPick && mc_->settingClass) mc_->settingClass->closeUnderCP();
}

void ColorPointBar::repaintPoint(const QString& cause) {
  const int i = focusSlot();
  const bool byAlpha = cause == QLatin1String("alpha");
  if (stage::Container* p = point(i)) {
    Slot& slot = color_alpha_ary[static_cast<std::size_t>(i)];
    if (slot.color) {
      paintPoint(*p, *slot.color, byAlpha ? font_alpha : slot.alpha, 5);
    } else {
      paintPoint(*p, color, font_alpha, 5);
    }
    // Each point keeps its own transparency: only a transparency release changes it, so
    // colouring a point never hands it the transparency last set on another one.
    if (byAlpha) slot.alpha = font_alpha;
  }
  if (variant_.alphaByFocus) {
    const bool selected = hooks_.selected && hooks_.selected();
    if (selected && !alphaSlider && !focus_str.isEmpty()) {
      if (stage::Container* p = point(i)) {
        (void)p;
        showSlider(color_alpha_ary[static_cast<std::size_t>(i)].alpha * 450 + 200);
      }
      showCaption();
    }
  } else {
    // The knob shows the transparency the focused point has, which is what a release
    // where it stands keeps; without a focused point, the current one.
    const stage::Container* p = point(i);
    if (!alphaSlider) showSlider((p ? color_alpha_ary[static_cast<std::size_t>(i)].alpha : font_alpha) * 450 + 200);
    if (!captionRef_) showCaption();
  }
  preview();
}

void ColorPointBar::releaseSlider(const QString& name, double value) {
  if (name != QLatin1String("font_alpha")) return;
  // A missing usable hook counts as not usable, so the release is then dropped.
  if (!hooks_.usable || !hooks_.usable()) return;
  font_alpha = value;
  repaintPoint(QStringLiteral("alpha"));
}

// ---------------------------------------------------------------- stops

ColorPointBar::Stops ColorPointBar::stops() const {
  struct Entry {
    std::uint32_t color;
    double alpha;
    int ratio;
  };
  // Entries come in slot order, which is the order the points were made, not their order on the
  // bar. Points made at x 300 and then 100 give ratios 150 and 50, and come out as 50, 150.
  std::vector<Entry> entries;
  std::vector<int> ratios;
  for (int i = 0; i < kPoints; ++i) {
    const stage::Container* p = point(i);
    if (!p) continue;
    const Slot& s = color_alpha_ary[static_cast<std::size_t>(i)];
    // A tap on the bar's outline can lie a little outside it; the stop keeps to 0 .. 255
    // so the list stays in order.
    const int r = std::clamp(ratioAt(p->x()), 0, 255);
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
  // Transparent white is put at both ends, around the user's stops: 50, 150 becomes 0, 50, 150,
  // 255. With no points the two ends remain, so the extended list is never empty.
  if (!variant_.extendStops) return s;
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
  // The hook gets the stops whether or not there is a usable object; only the painting depends on
  // it.
  if (hooks_.handOver) hooks_.handOver(s);
  const bool usable = hooks_.usable && hooks_.usable();
  if (variant_.repaintAlways || usable) paintBar(&s);
}

// ---------------------------------------------------------------- drawing

void ColorPointBar::paintBar(const Stops* s) {
  if (!bar_sp) return;
  auto& g = bar_sp->graphics();
  g.clear();
  g.lineStyle(3, kBarOutline);
  if (s && !s->colors.empty()) {
    g.beginGradientFill(stage::GradientType::Linear, s->colors, s->alphas, s->ratios, gradient1_mtx,
                        stage::SpreadMethod::Pad);
  } else {
    // No stops draw nothing inside the outline.
    g.beginFill(0, 0);
  }
  g.drawRoundRect(0, 0, kBarWidth, kBarHeight, 30, 30);
  g.endFill();
}

// The origin is the needle's top left corner, whose x is what the ratio is read from; the swatch
// hangs below, from y 80 to 150.
void ColorPointBar::paintPoint(stage::Container& p, std::uint32_t rgb, double alpha, double needleWidth) {
  auto& g = p.graphics();
  g.clear();
  g.lineStyle(3.5, kOutline);
  g.beginFill(rgb, alpha);
  g.drawRect(0, 0, needleWidth, kNeedleHeight);
  g.drawRoundRect(0, kSwatchY, kSwatchSide, kSwatchSide, kSwatchCorner * 2, kSwatchCorner * 2);
  g.endFill();
}

void ColorPointBar::showSlider(double knobX) {
  if (!mc_) return;
  alphaSlider = std::make_unique<SliderClass>(mc_, 5, 0, this);
  alphaSlider->add(knobX);
}

void ColorPointBar::showCaption() {
  if (!mc_ || captionRef_) return;
  auto t = std::make_unique<stage::TextField>(QStringLiteral("g_txt"));
  t->setSelectable(false);
  t->setMouseEnabled(false);
  t->setBackground(true);
  t->setBackgroundColor(0xCCCCCC);
  stage::TextFormat f;
  f.fontSize = 22;
  f.color = 0x333333;
  f.align = stage::TextAlign::Center;
  t->setDefaultTextFormat(f);
  t->setText(variant_.caption);
  // Over the panel's hint in the corner left of the slider, which it names while it is up.
  t->setPosition(6, 1206);
  t->setSize(160, 54);  // left of the knob, which reaches x 170 at the left end of its travel
  g_txt = mc_->add(std::move(t));
  captionRef_ = g_txt->ref();
}

void ColorPointBar::dropCaption() {
  if (stage::Node* c = captionRef_.get()) {
    // Removed through its present parent, and only if it still exists, so calling this twice does
    // no harm.
    if (stage::Node* parent = c->parent()) parent->remove(c);
  }
  captionRef_ = {};
  g_txt = nullptr;
}
