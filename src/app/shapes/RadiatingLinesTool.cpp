/*
 * Draws a ring of thin triangles around a hole and runs the panel that styles it. A tap closes any
 * panel still open, then builds a fresh ring and panel. The ring's ownership passes to the editor;
 * the tool keeps plain pointers, plus NodeRefs that tell whether the ring still exists. Colour
 * picks and slider releases store a value in the tool and call repaint, which redraws the whole
 * ring from the stored values. closePanel cuts the tool off from the ring, and the stored values
 * go on to style the next one.
 */
#include "app/shapes/RadiatingLinesTool.h"

#include <cmath>
#include <numbers>

#include "app/controls/CaptionButton.h"
#include "app/editor/Editor.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/input/Dispatcher.h"
#include "stage/input/Event.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/kit/SwatchPicker.h"

namespace {

constexpr double kCentre = 300;  // O, the ring's centre in its drawing

// One choice of the radio group: its caption, value and slider kind.
struct Choice {
  const char* caption;
  const char* value;
  // Handed to PanelSlider, and picks the knob formula in showSlider.
  unsigned kind;
};
constexpr Choice kChoices[] = {
    {"thickness", "line_btn", 8},
    {"hole size", "start_line", 23},
    {"number of line", "angle", 15},
    {"transparent", "line_alpha", 6},
};

}  // namespace

RadiatingLinesTool::RadiatingLinesTool(Editor* root, std::unique_ptr<stage::Clip> button) : Tool(root, named(std::move(button), kNumber)) {}

RadiatingLinesTool::~RadiatingLinesTool() {
  if (slider) slider->remove();
}

bool RadiatingLinesTool::panelOpen() const { return toolPanel && toolPanel->open(); }

void RadiatingLinesTool::onButtonTap() {
  if (!editor) return;
  // Closing comes first because it takes the listeners off the old ring through refs and ids that
  // makeRingAndPanel overwrites.
  if (panelOpen()) closePanel();
  makeRingAndPanel();
  // Set last, because closePanel clears it and onColorPicked ignores picks unless it reads "50".
  editor->openPanel = QString::number(kNumber);
}

void RadiatingLinesTool::repaint() {
  // The ring may have gone meanwhile (deleted or burnt in) and its drawing with it.
  if (!ringDrawing || !ringBoxRef_.get() || !ringDrawingRef_.get()) return;
  auto& g = ringDrawing->graphics();
  g.clear();
  // The hit disc makes the whole ring touchable. It is drawn fully transparent, so it takes
  // touches but never shows, neither on the screen nor in the picture it is burnt into.
  g.beginFill(0x888888, 0);
  g.drawCircle(kCentre, kCentre, holeSize + 200);
  g.endFill();

  const double step = 35 - lineDensity;
  // At a density of 35 the step is 0 and 360 / step has no int value. Such a ring keeps its hit
  // disc but gets no lines.
  if (!(step > 0) || !std::isfinite(step)) return;
  // The default density 5 gives a step of 30 and 12 lines; density 30 gives a step of 5 and 72
  // lines.
  const int lineCount = int(360 / step);
  // More lines mean narrower bases: at thickness 3, 12 lines reach about 6.3 to either side and 72
  // lines about 3.6.
  const double halfBase = 40.0 / lineCount + thickness;
  for (int i = 1; i <= lineCount; ++i) {
    // The angle runs on from the previous repaint. 12 steps of 30 end on a full turn, so the next
    // repaint lands on the same angles; 14 steps of 25 end at 350, so it lands 10 degrees back.
    sweep += step;
    const double r = sweep * std::numbers::pi / 180;
    const double c = std::cos(r), s = std::sin(r);
    // Turns the point (holeSize, holeSize) by r, then shifts it to the centre. The tip's distance
    // from the centre is holeSize times the root of 2, about 71 for 50.
    const QPointF tip(holeSize * c - holeSize * s + kCentre, holeSize * s + holeSize * c + kCentre);
    const QPointF base(kBaseXY * c - kBaseXY * s + kCentre, kBaseXY * s + kBaseXY * c + kCentre);
    g.beginFill(color, lineAlpha);
    g.moveTo(tip.x(), tip.y());
    // The base stays horizontal at every angle; only its middle is turned.
    g.lineTo(base.x() - halfBase, base.y());
    g.lineTo(base.x() + halfBase, base.y());
    g.lineTo(tip.x(), tip.y());
    g.endFill();
  }
}

void RadiatingLinesTool::makeRingAndPanel() {
  // The ring of this opening.
  auto ring = std::make_unique<stage::Container>(QStringLiteral("50"));
  auto drawing = std::make_unique<stage::Shape>(QStringLiteral("50"));
  // Pointers and refs must all be set before repaint, which returns early without them.
  ringBox = ring.get();
  ringDrawing = drawing.get();
  ringBoxRef_ = ringBox->ref();
  ringDrawingRef_ = ringDrawing->ref();
  sweep = 0;
  repaint();

  // The panel over the lane.
  toolPanel = std::make_unique<ToolPanel>(
      editor, [this] { closePanel(); },
      [this](const QString& name, stage::Event& e) {
        if (name == QLatin1String("paste_btn")) {
          e.stopPropagation();
          pasteRing();
        }
      });
  stage::Container* sheet = toolPanel->sheet();
  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34);
  paste->setSize(120, 80);
  paste->setPosition(580, 10);
  sheet->add(std::move(paste));

  // Its own picker with the shared palette, swatch shown, no cover.
  auto picker = std::make_unique<stage::SwatchPicker>(QStringLiteral("cp1"));
  const auto& colours = CurrentTextStyle::palette();
  picker->setColors(std::vector<std::uint32_t>(colours.begin(), colours.end()));
  picker->setColumns(CurrentTextStyle::kColumns);
  picker->setSwatchSize(CurrentTextStyle::kSwatchWidth, CurrentTextStyle::kSwatchHeight);
  picker->setPadding(CurrentTextStyle::kPadding);
  picker->setCached(true);
  picker->setSelectedColor(color);
  picker->setPosition(130, 28);
  colorPicker = sheet->add(std::move(picker));
  pickId_ = colorPicker->addEventListener(stage::EventType::Change, [this](stage::Event& e) { onColorPicked(e); });

  group = std::make_unique<stage::RadioGroup>(QStringLiteral("halo_group"));
  stage::TextFormat f;
  f.fontSize = 28;
  f.color = 0x333333;
  const QPointF places[] = {{30, 120}, {370, 120}, {30, 200}, {370, 200}};
  // places is read with the same index, so a new choice needs a place of its own.
  for (std::size_t i = 0; i < std::size(kChoices); ++i) {
    auto b = std::make_unique<stage::RadioButton>(QString::fromLatin1(kChoices[i].value),
                                                  QString::fromLatin1(kChoices[i].caption),
                                                  QString::fromLatin1(kChoices[i].value));
    b->setCaptionFormat(f);
    b->setSize(320, 60);
    b->setPosition(places[i].x(), places[i].y());
    b->setGroup(group.get());
    stage::RadioButton* placed = sheet->add(std::move(b));
    if (QLatin1String(kChoices[i].value) == QLatin1String("line_alpha")) group->setSelection(placed);
  }
  clickId_ = group->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onChoiceClicked(e); });

  // The ring goes under the panel, at the place its drawing's origin decides.
  pressId_ = ringBox->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onRingPress(e); });
  releaseId_ = ringBox->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onRingRelease(e); });
  leaveId_ = ringBox->addEventListener(stage::EventType::Leave, [this](stage::Event& e) {
    if (e.leftCurrentTarget) onRingRelease(e);  // off the ring, not from one of its parts onto another
  });
  // Measured after repaint has filled the drawing; the position below depends on this size.
  const QRectF extent = ringDrawing->getBounds(ringDrawing);
  ring->add(std::move(drawing));
  ring->setPosition(360 - extent.width() / 2, 475 - extent.height() / 2);
  editor->createMovable(std::move(ring));
}

void RadiatingLinesTool::onColorPicked(stage::Event&) {
  if (!editor || !colorPicker || editor->openPanel != QString::number(kNumber)) return;
  color = colorPicker->selectedColor();
  repaint();
}

void RadiatingLinesTool::onChoiceClicked(stage::Event& e) {
  auto* b = dynamic_cast<stage::RadioButton*>(e.target);
  if (!b) return;
  showSlider(b->value().toString());
}

void RadiatingLinesTool::showSlider(const QString& choice) {
  // The old slider goes even when the choice matches no entry, so there is at most one.
  if (slider) {
    slider->remove();
    slider.reset();
  }
  for (const Choice& c : kChoices) {
    if (choice != QLatin1String(c.value)) continue;
    double knob = 0;
    // Each formula gives 200 for a value of 0, and 650 for thickness 10, hole size 200, density 30
    // or alpha 1. The default hole size of 50 gives 312.5.
    if (c.kind == 8) knob = thickness * 45 + 200;
    if (c.kind == 23) knob = holeSize * 450 / 200 + 200;
    if (c.kind == 15) knob = lineDensity * 450 / 30 + 200;
    if (c.kind == 6) knob = lineAlpha * 450 + 200;
    slider = std::make_unique<PanelSlider>(editor, c.kind, 0, this);
    slider->add(knob);
    return;
  }
}

void RadiatingLinesTool::onSliderReleased(const QString& name, double value) {
  // A NaN or infinite value would spread into the coordinates, so the old setting stays.
  if (!std::isfinite(value)) return;
  // Two of these names differ from the radio values: "line_btn" there is "line_thickness" here,
  // and "angle" is "r_spacing".
  if (name == QLatin1String("line_thickness")) thickness = value;
  else if (name == QLatin1String("start_line")) holeSize = value;
  else if (name == QLatin1String("r_spacing")) lineDensity = value;
  else if (name == QLatin1String("line_alpha")) lineAlpha = value;
  else return;
  repaint();
}

void RadiatingLinesTool::pasteRing() {
  if (!editor) return;
  // Burns in whichever object the editor has selected.
  const QString selected = editor->selectedName();
  editor->burnInSelected(selected);
  closePanel();
}

void RadiatingLinesTool::onRingPress(stage::Event& e) {
  e.stopPropagation();
  stage::Node* ring = ringBoxRef_.get();
  if (!editor || !ring || !editor->services.input) return;
  double w = 720, h = 960;
  if (editor->pictureContainer) {
    // The picture as it stands on the screen: its extent already follows a quarter turn.
    w = editor->pictureContainer->width();
    h = editor->pictureContainer->height();
  }
  // The drag rectangle reaches 500 past the picture on each side: for 720 by 960, x runs from -500
  // to 1220 and y from -500 to 1460.
  editor->services.input->startDrag(ring, false, QRectF(-500, -500, w + 1000, h + 1000));
}

void RadiatingLinesTool::onRingRelease(stage::Event&) {
  stage::Node* ring = ringBoxRef_.get();
  if (!editor || !ring || !editor->services.input) return;
  // A drag of some other object must not end because of a release over this ring.
  if (editor->services.input->dragNode() == ring) editor->services.input->stopDrag();
}

void RadiatingLinesTool::closePanel() {
  // Each part is checked first, so this also runs with nothing open or with the ring already
  // deleted.
  if (colorPicker) {
    colorPicker->removeEventListener(pickId_);
    if (colorPicker->isOpen()) colorPicker->close();
  }
  if (group) group->removeEventListener(clickId_);
  if (slider) {
    slider->remove();
    slider.reset();
  }
  if (toolPanel) toolPanel->close();
  // The panel goes before the group, whose plain pointer its buttons were given.
  toolPanel.reset();
  group.reset();
  if (stage::Node* ring = ringBoxRef_.get()) {
    // The ring can outlive the panel, and with its listeners left on, onRingPress would still
    // swallow presses on it.
    ring->removeEventListener(pressId_);
    ring->removeEventListener(releaseId_);
    ring->removeEventListener(leaveId_);
  }
  ringBox = nullptr;
  ringDrawing = nullptr;
  colorPicker = nullptr;
  ringBoxRef_ = stage::NodeRef();
  ringDrawingRef_ = stage::NodeRef();
  if (editor) {
    editor->openPanel.clear();
    editor->setModeName(QStringLiteral("move"));
  }
}
