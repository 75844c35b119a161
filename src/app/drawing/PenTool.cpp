// The pen's panel: label buttons for the colour, the three sliders and clearing, the
// stroke undo and redo, and the pen sample; the shared picker lies under the sheet.
#include "app/drawing/PenTool.h"

#include "app/controls/ArtClip.h"
#include "app/editor/Editor.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/LabelButton.h"
#include "stage/display/Container.h"
#include "stage/kit/SwatchPicker.h"

namespace {

// Off the panel until a label is tapped.
constexpr double kParkedX = -1000;

std::unique_ptr<stage::Clip> stepButton(const QString& art, const QString& name, double x, double y) {
  auto b = ArtClip::clip(art, QRectF(0, 0, 80, 100));
  b->setName(name);
  b->setPosition(x, y);
  // Keeps the clip itself as the tapped control, since onPanelTap recognises it by this name.
  b->setMouseChildren(false);
  b->gotoAndStop(1);
  return b;
}

}  // namespace

PenTool::PenTool(Editor* root, std::unique_ptr<stage::Clip> button) : PenToolBase(root, named(std::move(button), kNumber)) {}

// The labels are this class's own; the base destructor sees to the sliders and the picker
// listener.
PenTool::~PenTool() { removeLabels(); }

void PenTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  // Tapping the button while open runs the full close first, which ends the drawing mode before a
  // new one begins.
  if (isOpen()) closePanel();
  editor->openPanel = QString::number(kNumber);
  // Must be set before addSample, which draws its circle from this width.
  editor->penWidth = kOpeningWidth;

  // The picker goes on the root first, where the sheet will cover its swatch: only "Color"
  // opens its palette.
  if (editor->textStyle) {
    editor->textStyle->addColorPicker(*editor, 620, 1150);
    hookPicker();
  }
  openSheet([this](const QString& name, stage::Event&) { onPanelTap(name); });
  stage::Container* s = sheet();

  auto highlight = std::make_unique<stage::Shape>(QStringLiteral("back_shape"));
  highlight->setPosition(kParkedX, 0);
  highlight->setMouseEnabled(false);
  // Added before the labels so that it lies beneath them. The sheet owns it, and closePanel clears
  // this pointer.
  highlightShape = s->add(std::move(highlight));

  // The last argument is the name onPanelTap compares, so the two must change together.
  colorLabel = std::make_unique<LabelButton>(QStringLiteral("Color"), s, QRectF(100, 12, 120, 70), 30,
                                             QStringLiteral("color_myText"));
  sizeLabel = std::make_unique<LabelButton>(QStringLiteral("Size"), s, QRectF(240, 12, 120, 70), 30,
                                            QStringLiteral("size_myText"));
  transparencyLabel = std::make_unique<LabelButton>(QStringLiteral("Transparent"), s, QRectF(380, 12, 200, 70), 30,
                                                    QStringLiteral("alpha_myText"));
  touchLabel = std::make_unique<LabelButton>(QStringLiteral("Touch"), s, QRectF(100, 102, 120, 70), 30,
                                             QStringLiteral("touch_myText"));
  clearAllLabel = std::make_unique<LabelButton>(QStringLiteral("AC"), s, QRectF(240, 102, 120, 70), 30,
                                                QStringLiteral("ac_myText"));
  undoButton = s->add(stepButton(QStringLiteral("tool_6"), QStringLiteral("undo_btn"), 390, 92));
  redoButton = s->add(stepButton(QStringLiteral("tool_7"), QStringLiteral("redo_btn"), 490, 92));
  addSample();

  // Drawing starts only once the sheet and its controls are in place.
  editor->switchDrawingMode(QStringLiteral("write"));
  editor->setModeName(QString());
}

void PenTool::onPanelTap(const QString& name) {
  if (!editor || !isOpen()) return;
  if (name == QLatin1String("undo_btn")) {
    // Undo and redo share one call and differ only in sign; neither moves the highlight.
    editor->showHistoryStep(-10);
  } else if (name == QLatin1String("redo_btn")) {
    editor->showHistoryStep(10);
  } else if (name == QLatin1String("color_myText")) {
    moveHighlight(*colorLabel);
    if (editor->textStyle && editor->textStyle->colorPicker) editor->textStyle->colorPicker->open();
  } else if (name == QLatin1String("size_myText")) {
    moveHighlight(*sizeLabel);
    showSlider(kSize);
  } else if (name == QLatin1String("alpha_myText")) {
    moveHighlight(*transparencyLabel);
    showSlider(kAlpha);
  } else if (name == QLatin1String("touch_myText")) {
    moveHighlight(*touchLabel);
    showSlider(kTouch);
  } else if (name == QLatin1String("ac_myText")) {
    moveHighlight(*clearAllLabel);
    editor->clearPenSheet();
  }
}

void PenTool::moveHighlight(const LabelButton& label) {
  if (!highlightShape || !label.plateShape || !sheet()) return;
  // Measured in the sheet's coordinates because the highlight is the sheet's child. It is redrawn
  // for each tap since the labels differ in width, 120 for Size but 200 for Transparent.
  const QRectF r = label.plateShape->getBounds(sheet());
  auto& g = highlightShape->graphics();
  g.clear();
  g.beginFill(0xFFFF00);
  g.drawRoundRect(0, 0, r.width(), r.height(), 10, 10);
  g.endFill();
  highlightShape->setPosition(r.x(), r.y());
}

void PenTool::removeLabels() {
  for (auto* label : {&colorLabel, &sizeLabel, &transparencyLabel, &clearAllLabel, &touchLabel}) {
    // Empty slots are skipped, so the destructor can run this again after closePanel has done so.
    if (*label) (*label)->remove();
    label->reset();
  }
}

void PenTool::closePanel() {
  if (!editor) return;
  // With no open sheet only the panel mark is cleared; the drawing mode is not switched, so a
  // repeated close does not end it twice.
  if (!isOpen()) {
    editor->openPanel.clear();
    return;
  }
  // The container must be the one addColorPicker was given, here the root.
  dropPicker(*editor);
  // The labels were built on the sheet, so they go while it still exists.
  removeLabels();
  closeSheet();
  // These nodes belonged to the sheet that has just gone, so the bare pointers must not outlive
  // it.
  highlightShape = nullptr;
  undoButton = redoButton = nullptr;
  removeSliders();
  editor->openPanel.clear();
  // Closing always ends the drawing mode: the strokes go into the picture as one entry.
  editor->switchDrawingMode(QStringLiteral("else"));
}
