/*
 * Builds a speech balloon from an outline table, wires a panel to it and redraws it with a
 * straight or a curved tail. A tap on the lane button resets the table, chooses the entry the tail
 * grows from, draws the straight tail, fills the panel and only then hands the box to the editor.
 * After that, redraws requested by handles, slider or colours pass through holdsBalloon(), so a
 * box that has left the editor's movables is not touched. Anchor index, outline and handle
 * positions are shared by the tail methods, so the anchor must be chosen before a tail is drawn or
 * the control handle placed.
 */
#include "app/shapes/BalloonTool.h"

#include <algorithm>
#include <cmath>

#include "app/editor/Editor.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/LabelButton.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/input/Event.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/TextField.h"

namespace {

// Tells the user that two balloons cannot be made at the same time.
const QString kTwoBalloons = QStringLiteral("吹き出しを同時に2つ作ることはできません");
// The highlight waits at this x, left of the sheet's origin, until a label is first tapped.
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
  // Drawn about the handle's own origin, so the node's position is the circle's centre and tip()
  // and control() can use it directly as a point of the outline.
  g.drawCircle(0, 0, radius);
  g.endFill();
  handle->setPosition(x, y);
  return handle;
}

}  // namespace

// The kind is kept by reference and must outlive the tool, as the static kinds of BalloonKind do.
BalloonTool::BalloonTool(Editor* root, std::unique_ptr<stage::Clip> button, const BalloonKind& kind)
    : Tool(root, std::move(button)), startPoint(kind.firstPoint), outline(kind.makeOutline()), kind_(kind) {}

BalloonTool::~BalloonTool() {
  // The listener captures this tool, while the picker belongs to the editor's text style and may
  // live longer; left in place, it would call into a destroyed tool.
  if (auto* picker = pickerRef_.get(); picker && pickId_) picker->removeEventListener(pickId_);
}

bool BalloonTool::panelOpen() const { return toolPanel && toolPanel->open(); }

bool BalloonTool::hasParts() const { return balloonRef.get() && shapeRef.get() && tipHandleRef.get() && controlHandleRef.get(); }

bool BalloonTool::holdsBalloon() const {
  if (!editor || !hasParts()) return false;
  const stage::Node* box = balloonRef.get();
  // Live parts are not enough: the box must also be registered with the editor, which is not yet
  // so while makeBalloonAndPanel() is running.
  return std::find(editor->movables.begin(), editor->movables.end(), box) != editor->movables.end();
}

bool BalloonTool::liveBalloonOfKind() const {
  const QString kindName = QString::number(kind_.number);
  // A prefix match, so a name that carries more characters after the kind number counts as well.
  return std::any_of(editor->movables.begin(), editor->movables.end(),
                     [&](const stage::Node* n) { return n->name().startsWith(kindName); });
}

QPointF BalloonTool::tip() const {
  const stage::Node* n = tipHandleRef.get();
  return n ? QPointF(n->x(), n->y()) : QPointF();
}

QPointF BalloonTool::control() const {
  const stage::Node* n = controlHandleRef.get();
  return n ? QPointF(n->x(), n->y()) : QPointF();
}

// ---------------------------------------------------------------- making a balloon

void BalloonTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  if (liveBalloonOfKind()) {
    editor->status(kTwoBalloons);
    // The tap has emptied the mark; a panel of ours that is still open keeps its gate.
    if (panelOpen()) editor->openPanel = QString::number(kind_.number);
    return;
  }
  // Reached when the earlier balloon is gone but its panel still stands; the new panel replaces
  // it.
  if (panelOpen()) closePanel();
  colorRole = QStringLiteral("background");
  // Each balloon starts from a fresh table, while colours and thickness carry over from the last
  // one.
  outline = kind_.makeOutline();
  startPoint = kind_.firstPoint;
  makeBalloonAndPanel();
  editor->openPanel = QString::number(kind_.number);
}

void BalloonTool::makeBalloonAndPanel() {
  if (!editor) return;
  const QString kindName = QString::number(kind_.number);
  auto tipHandle = makeHandle(QStringLiteral("popOut_sp"), 35, 0x0000FF, 250, 250);
  auto controlHandle = makeHandle(QStringLiteral("popOut1_sp"), 25, 0xFF0000, 175, 175);
  auto box = std::make_unique<stage::Container>(kindName);
  auto shape = std::make_unique<stage::Shape>(kindName);
  // The references are taken before ownership moves into the box and the editor; the tail methods
  // find the parts through them.
  balloonRef = box->ref();
  shapeRef = shape->ref();
  tipHandleRef = tipHandle->ref();
  controlHandleRef = controlHandle->ref();

  // The unguarded versions are called here because the box is not among the movables yet, so the
  // public ones would do nothing.
  chooseAnchor();
  drawStraightTail();
  buildPanel();

  box->add(std::move(shape));
  box->add(std::move(controlHandle));
  box->add(std::move(tipHandle));
  editor->createMovable(std::move(box));
  placeControlHandle();
}

void BalloonTool::buildPanel() {
  toolPanel = std::make_unique<ToolPanel>(
      editor, [this] { closePanel(); }, [this](const QString& name, stage::Event& e) { onPanelTap(name, e); });
  stage::Container* sheet = toolPanel->sheet();

  // The picker is never seen: the colour labels open its palette.
  if (CurrentTextStyle* s = editor->textStyle.get()) {
    s->addColorPicker(*sheet, 600, 300);
    if (stage::SwatchPicker* picker = s->colorPicker) {
      picker->setVisible(false);
      pickerRef_ = picker->ref();
      pickId_ = picker->addEventListener(stage::EventType::Change, [this](stage::Event& e) { onColorPicked(e); });
    }
  }

  auto light = std::make_unique<stage::Shape>(QStringLiteral("back_shape"));
  light->setPosition(kParkedX, 0);
  // Without this the highlight could catch taps meant for the labels.
  light->setMouseEnabled(false);
  highlight = sheet->add(std::move(light))->ref();

  thicknessLabel = std::make_unique<LabelButton>(QStringLiteral("thickness"), sheet, QRectF(120, 50, 260, 80), 30,
                                                 QStringLiteral("j_btn"));
  pasteLabel = std::make_unique<LabelButton>(QStringLiteral("paste"), sheet, QRectF(430, 50, 260, 80), 30,
                                             QStringLiteral("paste_myText"));
  lineColorLabel = std::make_unique<LabelButton>(QStringLiteral("color of line"), sheet, QRectF(120, 180, 260, 80), 30,
                                                 QStringLiteral("lineColor_myText"));
  fillColorLabel = std::make_unique<LabelButton>(QStringLiteral("color of bg"), sheet, QRectF(430, 180, 260, 80), 30,
                                                 QStringLiteral("BgColor_myText"));
}

// ---------------------------------------------------------------- the panel

void BalloonTool::onPanelTap(const QString& name, stage::Event& e) {
  e.stopPropagation();
  // Whatever was tapped, an open slider goes first, so there is at most one at a time.
  removeSlider();
  if (!editor) return;
  if (name == QLatin1String("remove_btn")) {
    closePanel();
  } else if (name == QLatin1String("j_btn")) {
    if (thicknessLabel) moveHighlight(*thicknessLabel);
    editor->setModeName(QString());
    slider = std::make_unique<PanelSlider>(editor, kThicknessSlider, 0, this);
    // Maps thickness to the slider's start value: the default 3 gives 3 * 45 + 200 = 335.
    slider->add(lineThickness * 45 + 200);
  } else if (name == QLatin1String("lineColor_myText")) {
    openPalette(QStringLiteral("line"));
    if (lineColorLabel) moveHighlight(*lineColorLabel);
  } else if (name == QLatin1String("BgColor_myText")) {
    openPalette(QStringLiteral("bg"));
    if (fillColorLabel) moveHighlight(*fillColorLabel);
  } else if (name == QLatin1String("paste_myText")) {
    editor->burnInSelected(editor->selectedName());
    closePanel();
  }
}

void BalloonTool::moveHighlight(const LabelButton& label) {
  auto* light = highlight.as<stage::Shape>();
  stage::Node* sheet = toolPanel ? toolPanel->sheet() : nullptr;
  if (!light || !label.plateShape || !sheet) return;
  // Measured in the sheet's coordinates, because the highlight is a child of the sheet and not of
  // the label.
  const QRectF r = label.plateShape->getBounds(sheet);
  auto& g = light->graphics();
  g.clear();
  g.beginFill(0xFFFF00);
  g.drawRoundRect(0, 0, r.width(), r.height(), 10, 10);
  g.endFill();
  light->setPosition(r.x(), r.y());
}

void BalloonTool::openPalette(const QString& target) {
  // Only "line" leads to the outline colour; "bg" and the initial "background" both end in the
  // fill branch of onColorPicked().
  colorRole = target;
  if (auto* picker = pickerRef_.as<stage::SwatchPicker>()) picker->open();
}

void BalloonTool::onColorPicked(stage::Event& e) {
  // The picker comes from the shared text style, so a change counts only while the open-panel mark
  // is ours.
  if (!editor || editor->openPanel != QString::number(kind_.number)) return;
  auto* picker = pickerRef_.as<stage::SwatchPicker>();
  const std::uint32_t picked = (picker ? picker->selectedColor() : e.color) & 0xFFFFFF;
  if (colorRole == QLatin1String("line")) {
    lineColor = picked;
  } else {
    fillColor = picked;
  }
  // Redraws with the curved tail even if the balloon still had its first, straight one.
  redrawCurvedTail();
}

void BalloonTool::onSliderReleased(const QString& name, double value) {
  // A value that is not finite leaves the old thickness, but the redraw still happens.
  if (name == QLatin1String("line_thickness") && std::isfinite(value)) lineThickness = value;
  redrawCurvedTail();
}

void BalloonTool::removeSlider() {
  if (slider) slider->remove();
  slider.reset();
}

void BalloonTool::dropPicker() {
  if (auto* picker = pickerRef_.get(); picker && pickId_) picker->removeEventListener(pickId_);
  pickerRef_ = stage::NodeRef();
  pickId_ = 0;
  // The sheet is needed to take the picker off, so this must run before closePanel() resets
  // toolPanel.
  stage::Container* sheet = toolPanel ? toolPanel->sheet() : nullptr;
  if (sheet && editor && editor->textStyle) editor->textStyle->removeColorPicker(*sheet);
}

void BalloonTool::closePanel() {
  removeSlider();
  for (auto* label : {&thicknessLabel, &lineColorLabel, &fillColorLabel, &pasteLabel}) {
    if (*label) (*label)->remove();
    label->reset();
  }
  if (stage::Node* light = highlight.get(); light && light->parent()) light->parent()->remove(light);
  highlight = stage::NodeRef();
  dropPicker();
  if (toolPanel) toolPanel->close();
  toolPanel.reset();
  // The panel's own parts are already cleared by now, so closing also works without an editor.
  if (!editor) return;
  // Another tool's panel opened over ours keeps its mark.
  if (editor->openPanel == QString::number(kind_.number)) editor->openPanel.clear();
  editor->setModeName(QStringLiteral("move"));
}

void BalloonTool::onTakenOffLane() {
  if (panelOpen()) closePanel();
}

// ---------------------------------------------------------------- the tail

void BalloonTool::refreshAnchor() {
  if (holdsBalloon()) chooseAnchor();
}
void BalloonTool::redrawStraightTail() {
  if (holdsBalloon()) drawStraightTail();
}
void BalloonTool::redrawCurvedTail() {
  if (holdsBalloon()) drawCurvedTail();
}
void BalloonTool::recentreControlHandle() {
  if (holdsBalloon()) placeControlHandle();
}

void BalloonTool::chooseAnchor() {
  const QPointF t = tip();
  // A tip at least this far from every entry leaves the previous anchor in place.
  double best = 10000;
  for (int k = 0; k < int(outline.size()); ++k) {
    const QPointF p = kind_.measureAtEnd ? BalloonKind::endPoint(outline[k]) : BalloonKind::firstPointOf(outline[k]);
    const double d = std::hypot(p.x() - t.x(), p.y() - t.y());
    // Strictly less, so the first of equal distances wins. For the round balloon with the tip at
    // (250, 250), entries 0 and 1 both end about 118.4 away, and entry 0 becomes the anchor.
    if (d < best) {
      best = d;
      anchorIndex = k;
    }
  }
}

stage::Graphics* BalloonTool::beginOutline() {
  stage::Node* shape = shapeRef.get();
  if (!shape || outline.empty()) return nullptr;
  // The index is public and may not fit the table; the empty check above also keeps the upper
  // bound from falling below zero.
  anchorIndex = std::clamp(anchorIndex, 0, int(outline.size()) - 1);
  stage::Graphics& g = shape->graphics();
  g.clear();
  g.lineStyle(lineThickness, lineColor, 1);
  g.beginFill(fillColor, 1);
  g.moveTo(startPoint.x(), startPoint.y());
  return &g;
}

void BalloonTool::endOutline(stage::Graphics& g) {
  // The rectangular table ends at (30, 0), so this line draws the rest of the top edge to (80, 0);
  // the round one already ends at its start point.
  g.lineTo(startPoint.x(), startPoint.y());
  g.endFill();
}

void BalloonTool::drawEntry(stage::Graphics& g, const BalloonKind::Entry& e) {
  if (BalloonKind::isCurve(e)) {
    g.curveTo(e[0], e[1], e[2], e[3]);
  } else if (e.size() >= 2) {
    g.lineTo(e[0], e[1]);
  }
}

void BalloonTool::drawStraightTail() {
  stage::Graphics* g = beginOutline();
  if (!g) return;
  const QPointF t = tip();
  for (int k = 0; k < int(outline.size()); ++k) {
    // Before the anchor, the line runs from the previous entry's end to the tip and the anchor
    // entry is then drawn from the tip. After it, the next entry, or the closing line, starts at
    // the tip.
    if (k == anchorIndex && kind_.tailBeforeAnchor) g->lineTo(t.x(), t.y());
    drawEntry(*g, outline[k]);
    if (k == anchorIndex && !kind_.tailBeforeAnchor) g->lineTo(t.x(), t.y());
  }
  endOutline(*g);
}

void BalloonTool::drawCurvedTail() {
  stage::Graphics* g = beginOutline();
  if (!g) return;
  const QPointF t = tip();
  const QPointF c = control();
  // The tail replaces the anchor entry and normally returns to a point of that same entry. For
  // anchor 0 it returns to a point of entry 1 instead: on the round balloon that is (173.2051,
  // 173.2051), from where entry 1's own curve goes on.
  const BalloonKind::Entry& back = outline[anchorIndex == 0 && outline.size() > 1 ? 1 : anchorIndex];
  const QPointF home = kind_.returnToControl ? BalloonKind::firstPointOf(back) : BalloonKind::endPoint(back);
  for (int k = 0; k < int(outline.size()); ++k) {
    if (k == anchorIndex) {
      // Both sides of the tail bend through the same control point, out to the tip and back.
      g->curveTo(c.x(), c.y(), t.x(), t.y());
      g->curveTo(c.x(), c.y(), home.x(), home.y());
    } else {
      drawEntry(*g, outline[k]);
    }
  }
  endOutline(*g);
}

void BalloonTool::placeControlHandle() {
  stage::Node* handle = controlHandleRef.get();
  if (!handle || outline.empty()) return;
  anchorIndex = std::clamp(anchorIndex, 0, int(outline.size()) - 1);
  const QPointF t = tip();
  // The outline is closed, so the entry before the first is the last.
  const BalloonKind::Entry& before = outline[anchorIndex == 0 ? outline.size() - 1 : anchorIndex - 1];
  const QPointF firstBase = BalloonKind::endPoint(before);
  const QPointF anchorEnd = BalloonKind::endPoint(outline[anchorIndex]);
  const QPointF secondBase = kind_.baseHalfwayToTip ? midpoint(anchorEnd, t) : anchorEnd;
  // Halfway between the tip and the middle of the tail's base. Round balloon, anchor 0, tip (250,
  // 250): the bases are (200, 100) and about (218.3, 200), their middle is (209.15, 150), and the
  // handle lands near (229.6, 200).
  const QPointF home = midpoint(t, midpoint(firstBase, secondBase));
  handle->setPosition(home.x(), home.y());
}
