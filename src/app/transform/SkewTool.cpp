/*
 * Slants the editor's selected object through a panel with two labels and one slider. A tap builds
 * the panel, choosing a label puts up the slider for that axis, and each release of the knob adds
 * its reading to the angle held in the object's matrix. The matrix is the only store of the skew,
 * so nothing has to be applied when the panel closes. Paste closes the panel first and then has
 * the editor burn the object in.
 */
#include "app/transform/SkewTool.h"

#include <cmath>

#include "app/controls/CaptionButton.h"
#include "app/controls/CaptionText.h"
#include "app/editor/Editor.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/LabelButton.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/geom/Matrix.h"
#include "stage/input/Event.h"
#include "stage/text/TextField.h"

namespace {

// The highlight waits here, left of the panel, until a label is chosen.
constexpr double kParkedX = -1000;
constexpr double kKnobStart = 400;  // reads -8 1/3 degrees, not 0 (which is at 425)

}  // namespace

SkewTool::SkewTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

SkewTool::~SkewTool() = default;

bool SkewTool::panelOpen() const { return panel && panel->open(); }

// The selection counts only while the selection frame is a child of the selected object. It is
// tested again at each label choice, because the selection can change while the panel is open.
bool SkewTool::usableSelection() const {
  return editor && editor->selectedObject && editor->selectionFrame.parent() == editor->selectedObject;
}

void SkewTool::onButtonTap() {
  if (!editor) return;
  if (panelOpen()) closePanel();
  editor->switchDrawingMode(QStringLiteral("22"));
  panel = std::make_unique<ToolPanel>(
      editor, [this] { closePanel(); }, [this](const QString& name, stage::Event& e) { onPanelTap(name, e); });
  stage::Container* sheet = panel->sheet();
  editor->openPanel = QString::number(kNumber);

  auto light = std::make_unique<stage::Shape>(QStringLiteral("skew_highlight"));
  light->graphics().beginFill(0xFFFF00);
  light->graphics().drawRoundRect(0, 0, 100, 100, 10, 10);
  light->graphics().endFill();
  light->setPosition(kParkedX, 0);
  light->setMouseEnabled(false);
  // The sheet owns the shape and highlight only points at it, so closePanel nulls the pointer
  // before it drops the panel.
  highlight = sheet->add(std::move(light));

  skewXLabel = std::make_unique<LabelButton>(QStringLiteral("skew width"), sheet, QRectF(120, 40, 210, 80), 30,
                                             QStringLiteral("blurX_myText"));
  skewYLabel = std::make_unique<LabelButton>(QStringLiteral("skew height"), sheet, QRectF(360, 40, 210, 80), 30,
                                             QStringLiteral("blurY_myText"));
  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34);
  paste->setSize(110, 80);
  paste->setPosition(595, 40);
  sheet->add(std::move(paste));

  if (!usableSelection()) {
    editor->status(QStringLiteral("please create text"), 0xFF0000);
    CaptionStyle red;
    red.size = 30;
    red.color = 0xFF0000;
    auto why = captionText(QStringLiteral("skew_hint"), QRectF(20, 160, 680, 50),
                           QStringLiteral("you can use this tool aftre creating text"), red);
    sheet->add(std::move(why));
  }
}

void SkewTool::onPanelTap(const QString& name, stage::Event& e) {
  e.stopPropagation();
  if (name == QLatin1String("blurX_myText")) {
    if (skewXLabel) chooseLabel(*skewXLabel, 103);
  } else if (name == QLatin1String("blurY_myText")) {
    if (skewYLabel) chooseLabel(*skewYLabel, 104);
  } else if (name == QLatin1String("paste_btn")) {
    stage::Node* selected = editor ? editor->selectedObject : nullptr;
    // The name is read before closePanel; afterwards the pointer is only tested for null.
    const QString objectName = selected ? selected->name() : QString();
    closePanel();
    if (selected) editor->burnInSelected(objectName);
  }
}

void SkewTool::chooseLabel(LabelButton& label, unsigned kind) {
  if (!usableSelection()) return;
  if (highlight && label.captionField) {
    // The plate reaches 3 left of and 13 above the field and ends at its right and bottom edges: a
    // field at x 120, 210 wide, gets a plate from 117 to 330.
    highlight->setPosition(label.captionField->x() - 3, label.captionField->y() - 13);
    highlight->setWidth(label.captionField->width() + 3);
    highlight->setHeight(label.captionField->height() + 13);
  }
  showSlider(kind);
}

void SkewTool::showSlider(unsigned kind) {
  if (slider) slider->remove();
  // Two sliders can have the same press count, so the serial tells them apart. The first slider
  // gets 1 and cannot match the initial 0 in takenSlider_.
  ++sliderSerial_;
  slider = std::make_unique<PanelSlider>(editor, kind, 0, this);
  slider->add(kKnobStart);
}

void SkewTool::onSliderReleased(const QString& name, double value) {
  if (!editor) return;
  stage::Node* object = editor->selectedObject;
  if (!object) return;
  // Every release adds its angle once: only a second report of the release just taken
  // (no press on the knob between them) is absorbed.
  if (slider) {
    if (takenSlider_ == sliderSerial_ && takenPress_ == slider->pressCount()) return;
    takenSlider_ = sliderSerial_;
    takenPress_ = slider->pressCount();
  }

  // The sums are made on a copy, so the returns below leave the object as it was. An object at 5
  // degrees and a release of 10 give 15.
  stage::Matrix m = object->matrix();
  if (name == QLatin1String("skewX")) {
    m.setSkewXDegrees(m.skewXDegrees() + value);
  } else if (name == QLatin1String("skewY")) {
    m.setSkewYDegrees(m.skewYDegrees() + value);
  } else {
    return;
  }
  // A slant that folds the object onto a line could never be drawn or picked again.
  if (!m.isInvertible() || !std::isfinite(m.a + m.b + m.c + m.d)) return;
  object->setMatrix(m);
}

void SkewTool::closePanel() {
  if (slider) {
    slider->remove();
    slider.reset();
  }
  if (skewXLabel) skewXLabel->remove();
  if (skewYLabel) skewYLabel->remove();
  skewXLabel.reset();
  skewYLabel.reset();
  highlight = nullptr;
  if (panel) panel->close();
  panel.reset();
  // The mark is cleared only if it still names this tool, so another tool's entry survives.
  if (editor && editor->openPanel == QString::number(kNumber)) editor->openPanel.clear();
}
