/*
 * Makes a speech balloon with a movable tail and runs the panel that styles it. exe refuses while
 * a balloon of its kind is live; otherwise it resets the outline and has panel build the box, its
 * two handles and the controls. Colour and thickness changes both end in repaint1, which redraws
 * the outline with a curved tail. The anchor index set by chooseAnchor steers both drawing and
 * handle placement, so it must be chosen first. Stage nodes are held as references and looked up
 * again at each use, since they can go away before the tool does.
 */
#include "app/tools/BalloonTool.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "app/tools/Setting.h"
#include "app/tools/SliderClass.h"
#include "app/tools/Text.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/input/Event.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/TextField.h"

namespace {

const QString kTwoBalloons = QStringLiteral("吹き出しを同時に2つ作ることはできません");
constexpr double kParkedX = -1000;
constexpr unsigned kThicknessSlider = 8;

QPointF midpoint(QPointF a, QPointF b) { return (a + b) / 2; }

// A container, not a shape, so that a press finds the handle itself.
std::unique_ptr<stage::Container> makeHandle(const QString& name, double radius, std::uint32_t fill, double x,
                                             double y) {
  auto handle = std::make_unique<stage::Container>(name);
  auto& g = handle->graphics();
  g.lineStyle(1.5, 0x555555);
  g.beginFill(fill, 0.5);
  g.drawCircle(0, 0, radius);
  g.endFill();
  handle->setPosition(x, y);
  return handle;
}

}  // namespace

BalloonTool::BalloonTool(Main* root, std::unique_ptr<stage::Clip> button, const BalloonKind& kind)
    : Tools(root, std::move(button)), first_pt(kind.firstPoint), ary(kind.makeOutline()), kind_(kind) {}

// The listener captures this tool, so it must not outlive it; the picker may already be gone,
// hence the lookup.
BalloonTool::~BalloonTool() {
  if (auto* picker = pickerRef_.get(); picker && pickId_) picker->removeEventListener(pickId_);
}

bool BalloonTool::panelOpen() const { return panel_le && panel_le->open(); }

bool BalloonTool::hasParts() const { return sp.get() && sp1.get() && popOut_sp.get() && popOut1_sp.get(); }

// Live references are not enough: the box must also still stand in the movable list, or the tail
// is left alone.
bool BalloonTool::holdsBalloon() const {
  if (!mc || !hasParts()) return false;
  const stage::Node* box = sp.get();
  return std::find(mc->movable_arr.begin(), mc->movable_arr.end(), box) != mc->movable_arr.end();
}

// Needs a non-null mc, which exe checks first. The match is by prefix, so a name that carries more
// text after the kind number counts too.
bool BalloonTool::liveBalloonOfKind() const {
  const QString kindName = QString::number(kind_.number);
  return std::any_of(mc->movable_arr.begin(), mc->movable_arr.end(),
                     [&](const stage::Node* n) { return n->name().startsWith(kindName); });
}

QPointF BalloonTool::tip() const {
  const stage::Node* n = popOut_sp.get();
  return n ? QPointF(n->x(), n->y()) : QPointF();
}

QPointF BalloonTool::control() const {
  const stage::Node* n = popOut1_sp.get();
  return n ? QPointF(n->x(), n->y()) : QPointF();
}

// ---------------------------------------------------------------- making a balloon

void BalloonTool::exe() {
  Tools::exe();
  if (!mc) return;
  if (liveBalloonOfKind()) {
    mc->status(kTwoBalloons);
    // The tap has emptied the mark; a panel of ours that is still open keeps its gate.
    if (panelOpen()) mc->closePanel = QString::number(kind_.number);
    return;
  }
  // Clears the controls and listener of a panel whose balloon is no longer listed, before panel
  // builds new ones.
  if (panelOpen()) remove1();
  selectedColor = QStringLiteral("background");
  ary = kind_.makeOutline();
  first_pt = kind_.firstPoint;
  panel();
  // Set last because remove1 above clears this mark; colorPicTest ignores colour changes until it
  // is in place.
  mc->closePanel = QString::number(kind_.number);
}

void BalloonTool::panel() {
  if (!mc) return;
  const QString kindName = QString::number(kind_.number);
  auto tipHandle = makeHandle(QStringLiteral("popOut_sp"), 35, 0x0000FF, 250, 250);
  auto controlHandle = makeHandle(QStringLiteral("popOut1_sp"), 25, 0xFF0000, 175, 175);
  auto box = std::make_unique<stage::Container>(kindName);
  auto shape = std::make_unique<stage::Shape>(kindName);
  // References are taken while the pointers are still held here, because ownership passes to the
  // box and then to mc below.
  sp = box->ref();
  sp1 = shape->ref();
  popOut_sp = tipHandle->ref();
  popOut1_sp = controlHandle->ref();

  // The helpers are called directly: cal and repaint would do nothing yet, as the box joins the
  // movable list only through createMovable.
  chooseAnchor();
  drawStraightTail();
  buildPanel();

  box->add(std::move(shape));
  box->add(std::move(controlHandle));
  box->add(std::move(tipHandle));
  mc->createMovable(std::move(box));
  // Replaces the handle's starting point of (175, 175) with one worked out from the chosen anchor
  // and the tip.
  placeControlHandle();
}

void BalloonTool::buildPanel() {
  panel_le = std::make_unique<ToolPanel>(
      mc, [this] { remove1(); }, [this](const QString& name, stage::Event& e) { panelFunc(name, e); });
  stage::Container* sheet = panel_le->sheet();

  // The picker is never seen: the colour labels open its palette.
  if (Setting* s = mc->settingClass.get()) {
    // Without settings the panel still opens, but the colour labels then have no palette to open.
    s->addColorPicker(*sheet, 600, 300);
    if (stage::SwatchPicker* picker = s->cp1) {
      picker->setVisible(false);
      pickerRef_ = picker->ref();
      pickId_ = picker->addEventListener(stage::EventType::Change, [this](stage::Event& e) { colorPicTest(e); });
    }
  }

  auto light = std::make_unique<stage::Shape>(QStringLiteral("back_shape"));
  // Waits off to the left until chooseControl moves it behind a chosen label.
  light->setPosition(kParkedX, 0);
  light->setMouseEnabled(false);
  highlight = sheet->add(std::move(light))->ref();

  j_btn = std::make_unique<Text>(QStringLiteral("thickness"), sheet, QRectF(120, 50, 260, 80), 30,
                                 QStringLiteral("j_btn"));
  paste_myText = std::make_unique<Text>(QStringLiteral("paste"), sheet, QRectF(430, 50, 260, 80), 30,
                                        QStringLiteral("paste_myText"));
  lineColor_myText = std::make_unique<Text>(QStringLiteral("color of line"), sheet, QRectF(120, 180, 260, 80), 30,
                                            QStringLiteral("lineColor_myText"));
  BgColor_myText = std::make_unique<Text>(QStringLiteral("color of bg"), sheet, QRectF(430, 180, 260, 80), 30,
                                          QStringLiteral("BgColor_myText"));
}

// ---------------------------------------------------------------- the panel

void BalloonTool::panelFunc(const QString& name, stage::Event& e) {
  e.stopPropagation();
  // Every press in the panel first takes away the open slider, so two never stand at once.
  removeSlider();
  if (!mc) return;
  if (name == QLatin1String("remove_btn")) {
    remove1();
  } else if (name == QLatin1String("j_btn")) {
    if (j_btn) chooseControl(*j_btn);
    mc->swtchMode(QString());
    slider = std::make_unique<SliderClass>(mc, kThicknessSlider, 0, this);
    // Turns the present thickness into the slider's starting value: a thickness of 2 gives 2 * 45
    // + 200 = 290.
    slider->add(line * 45 + 200);
  } else if (name == QLatin1String("lineColor_myText")) {
    openPalette(QStringLiteral("line"));
    if (lineColor_myText) chooseControl(*lineColor_myText);
  } else if (name == QLatin1String("BgColor_myText")) {
    openPalette(QStringLiteral("bg"));
    if (BgColor_myText) chooseControl(*BgColor_myText);
  } else if (name == QLatin1String("paste_myText")) {
    // Pastes whatever select_movable returns, without checking that it is this tool's own balloon.
    mc->pasteMC(mc->select_movable());
    remove1();
  }
}

void BalloonTool::chooseControl(const Text& label) {
  auto* light = highlight.as<stage::Shape>();
  stage::Node* sheet = panel_le ? panel_le->sheet() : nullptr;
  if (!light || !label.shape || !sheet) return;
  // Measured in the sheet's coordinates, so the corner can serve directly as the marker's position
  // while the rectangle itself is drawn from (0, 0).
  const QRectF r = label.shape->getBounds(sheet);
  auto& g = light->graphics();
  g.clear();
  g.beginFill(0xFFFF00);
  g.drawRoundRect(0, 0, r.width(), r.height(), 10, 10);
  g.endFill();
  light->setPosition(r.x(), r.y());
}

void BalloonTool::openPalette(const QString& target) {
  selectedColor = target;
  if (auto* picker = pickerRef_.as<stage::SwatchPicker>()) picker->open();
}

void BalloonTool::colorPicTest(stage::Event& e) {
  // A change made while another tool holds the mark must not recolour this balloon.
  if (!mc || mc->closePanel != QString::number(kind_.number)) return;
  auto* picker = pickerRef_.as<stage::SwatchPicker>();
  // The mask keeps the low 24 bits, so 0xFF336699 becomes 0x336699. The event's own colour stands
  // in when the picker is gone.
  const std::uint32_t picked = (picker ? picker->selectedColor() : e.color) & 0xFFFFFF;
  if (selectedColor == QLatin1String("line")) {
    lineColor = picked;
  } else {
    // Any target but "line" fills the balloon, including the "background" that exe sets before a
    // label is pressed.
    color = picked;
  }
  repaint1();
}

void BalloonTool::releaseSlider(const QString& name, double value) {
  // An infinite or NaN value is dropped and the last thickness stays; the repaint follows either
  // way.
  if (name == QLatin1String("line_thickness") && std::isfinite(value)) line = value;
  repaint1();
}

void BalloonTool::removeSlider() {
  if (slider) slider->remove();
  slider.reset();
}

// Must run while panel_le still exists, since the sheet to clear comes from it. The reference and
// id are reset so that a second call finds no listener to remove.
void BalloonTool::dropPicker() {
  if (auto* picker = pickerRef_.get(); picker && pickId_) picker->removeEventListener(pickId_);
  pickerRef_ = stage::NodeRef();
  pickId_ = 0;
  stage::Container* sheet = panel_le ? panel_le->sheet() : nullptr;
  if (sheet && mc && mc->settingClass) mc->settingClass->removeColorPicker(*sheet);
}

// Takes down the panel but leaves the balloon: sp and the handle references stay set, so the tail
// can still be redrawn. Parts are taken off the sheet before the panel is closed and freed. Each
// step checks for null, so a repeated call does no harm.
void BalloonTool::remove1() {
  removeSlider();
  for (auto* label : {&j_btn, &lineColor_myText, &BgColor_myText, &paste_myText}) {
    if (*label) (*label)->remove();
    label->reset();
  }
  if (stage::Node* light = highlight.get(); light && light->parent()) light->parent()->remove(light);
  highlight = stage::NodeRef();
  dropPicker();
  if (panel_le) panel_le->close();
  panel_le.reset();
  if (!mc) return;
  // Another tool's panel opened over ours keeps its mark.
  if (mc->closePanel == QString::number(kind_.number)) mc->closePanel.clear();
  mc->swtchMode(QStringLiteral("move"));
}

void BalloonTool::remove() {
  if (panelOpen()) remove1();
}

// ---------------------------------------------------------------- the tail

void BalloonTool::cal() {
  // This and the next three are the guarded entry points; they do nothing once the balloon has
  // left the movable list.
  if (holdsBalloon()) chooseAnchor();
}
void BalloonTool::repaint() {
  if (holdsBalloon()) drawStraightTail();
}
void BalloonTool::repaint1() {
  if (holdsBalloon()) drawCurvedTail();
}
void BalloonTool::move_center_popOut1_sp() {
  if (holdsBalloon()) placeControlHandle();
}

// Picks the outline entry nearest the tip. The strict comparison lets the earlier entry win a tie,
// and if no point lies within 10000 the former index stays.
void BalloonTool::chooseAnchor() {
  const QPointF t = tip();
  double best = 10000;
  for (int k = 0; k < int(ary.size()); ++k) {
    const QPointF p = kind_.measureAtEnd ? BalloonKind::endPoint(ary[k]) : BalloonKind::firstPointOf(ary[k]);
    const double d = std::hypot(p.x() - t.x(), p.y() - t.y());
    if (d < best) {
      best = d;
      index = k;
    }
  }
}

stage::Graphics* BalloonTool::beginOutline() {
  stage::Node* shape = sp1.get();
  // An empty outline must be turned away before the clamp, whose upper bound would otherwise be
  // -1.
  if (!shape || ary.empty()) return nullptr;
  index = std::clamp(index, 0, int(ary.size()) - 1);
  stage::Graphics& g = shape->graphics();
  g.clear();
  g.lineStyle(line, lineColor, 1);
  g.beginFill(color, 1);
  g.moveTo(first_pt.x(), first_pt.y());
  return &g;
}

void BalloonTool::endOutline(stage::Graphics& g) {
  g.lineTo(first_pt.x(), first_pt.y());
  g.endFill();
}

void BalloonTool::drawEntry(stage::Graphics& g, const BalloonKind::Entry& e) {
  if (BalloonKind::isCurve(e)) {
    g.curveTo(e[0], e[1], e[2], e[3]);
  } else if (e.size() >= 2) {
    g.lineTo(e[0], e[1]);
  }
}

// Visits the tip as a detour in the outline. With index 2 the order is entries 0, 1, tip, 2 when
// tailBeforeAnchor is set, and 0, 1, 2, tip, 3 otherwise.
void BalloonTool::drawStraightTail() {
  stage::Graphics* g = beginOutline();
  if (!g) return;
  const QPointF t = tip();
  for (int k = 0; k < int(ary.size()); ++k) {
    if (k == index && kind_.tailBeforeAnchor) g->lineTo(t.x(), t.y());
    drawEntry(*g, ary[k]);
    if (k == index && !kind_.tailBeforeAnchor) g->lineTo(t.x(), t.y());
  }
  endOutline(*g);
}

void BalloonTool::drawCurvedTail() {
  stage::Graphics* g = beginOutline();
  if (!g) return;
  const QPointF t = tip();
  const QPointF c = control();
  // For anchor 0 the tail comes back to a point of entry 1, if there is one; any other anchor uses
  // its own entry.
  const BalloonKind::Entry& back = ary[index == 0 && ary.size() > 1 ? 1 : index];
  const QPointF home = kind_.returnToControl ? BalloonKind::firstPointOf(back) : BalloonKind::endPoint(back);
  for (int k = 0; k < int(ary.size()); ++k) {
    if (k == index) {
      // These two curves take the place of the anchor entry: out to the tip and back to the
      // outline, both bent by the same control handle.
      g->curveTo(c.x(), c.y(), t.x(), t.y());
      g->curveTo(c.x(), c.y(), home.x(), home.y());
    } else {
      drawEntry(*g, ary[k]);
    }
  }
  endOutline(*g);
}

void BalloonTool::placeControlHandle() {
  stage::Node* handle = popOut1_sp.get();
  if (!handle || ary.empty()) return;
  index = std::clamp(index, 0, int(ary.size()) - 1);
  const QPointF t = tip();
  // The outline is closed, so the entry before the first is the last.
  const BalloonKind::Entry& before = ary[index == 0 ? ary.size() - 1 : index - 1];
  const QPointF a = BalloonKind::endPoint(before);
  const QPointF anchorEnd = BalloonKind::endPoint(ary[index]);
  const QPointF b = kind_.baseHalfwayToTip ? midpoint(anchorEnd, t) : anchorEnd;
  // Halfway between the tip and the middle of the tail's base. With a = (100, 100), b = (140, 100)
  // and the tip at (120, 200), the base middle is (120, 100) and the handle lands on (120, 150).
  const QPointF home = midpoint(t, midpoint(a, b));
  handle->setPosition(home.x(), home.y());
}
