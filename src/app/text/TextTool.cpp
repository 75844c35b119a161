// The text tool's text objects: building one from the input sheet's text, restyling the
// selected one and redrawing its background box and selection frame.
#include "app/text/TextTool.h"

#include "app/editor/Editor.h"
#include "app/text/TextBoxDefaults.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/LabelButton.h"
#include "app/controls/TwoStateSwitch.h"
#include "stage/display/Container.h"
#include "stage/text/Markup.h"
#include "stage/text/TextField.h"

namespace {

// The box around a text measuring w by h, in the object's own coordinates.
QRectF boxRect(double w, double h) {
  const double pad = TextBoxDefaults::padding;
  return QRectF(-pad / 2 + 7.5, -pad / 2 - 5, w + 5 + pad, h + 10 + pad);
}

}  // namespace

TextTool::TextTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {
  // The word book waits for both its file's text and this tool.
  if (editor) editor->buildWordBook();
}

TextTool::~TextTool() {
  if (panelSheet) closePanel();
}

stage::TextField* TextTool::selectedField() const {
  if (!editor || !editor->selectedObject) return nullptr;
  return dynamic_cast<stage::TextField*>(editor->selectedObject->at(0));
}

bool TextTool::boxSwitchOn() const { return boxSwitch && boxSwitch->currentFrame() == 2; }

void TextTool::drawBox(stage::Node& object, double w, double h) {
  auto& g = object.graphics();
  g.clear();
  g.lineStyle(TextBoxDefaults::outlineWidth, boxOutlineColor, boxOutlineAlpha);
  g.beginFill(boxFillColor, boxFillAlpha);
  const QRectF r = boxRect(w, h);
  g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), TextBoxDefaults::cornerEllipse, TextBoxDefaults::cornerEllipse);
  g.endFill();
}

void TextTool::makeTextObject() {
  if (!editor) return;
  auto field = std::make_unique<stage::TextField>(QStringLiteral("text"));
  field->setSelectable(false);
  if (stage::TextField* sample = editor->sampleTextField()) {
    if (auto div = sample->styleSheet().style(QStringLiteral("div"))) style_sheet.setStyle(QStringLiteral("div"), *div);
  }
  field->setStyleSheet(style_sheet);
  field->setMultiline(true);
  field->setWordWrap(false);
  // No fixed size: the field grows with its text.
  field->setAutoSize(stage::AutoSize::Left);
  // Typed text is text, never markup: "<" and "&" show as typed.
  const QString typed = inputField ? inputField->text() : QString();
  field->setHtmlText(QStringLiteral("<div>") + stage::escapeMarkup(typed) + QStringLiteral("</div>"));
  field->setType(stage::TextFieldType::Dynamic);
  field->setEmbedFonts(true);
  field->setBorder(false);
  field->setRightMargin(20);

  auto object = std::make_unique<stage::Container>();
  stage::TextField* letters = object->add(std::move(field));

  // A new text's box is all there or not at all, whatever the sliders set before.
  boxOutlineAlpha = boxFillAlpha = boxSwitchOn() ? 1 : 0;
  // Provisional box: it sizes the object for its placement and is redrawn below.
  drawBox(*object, letters->width(), letters->height());
  object->setName(QStringLiteral("16"));

  if (editing) {
    if (hasEditLetterFilters) letters->setFilters(editLetterFilters);
    if (hasEditObjectFilters) object->setFilters(editObjectFilters);
    editing = false;
  }

  lastText = object->ref();
  lastTextField = letters->ref();
  editor->createMovable(std::move(object));
  repaint();
}

void TextTool::repaint() {
  stage::TextField* field = selectedField();
  if (!field) return;
  stage::Node* object = editor->selectedObject;
  if (boxSwitch && !boxSwitchOn()) boxOutlineAlpha = boxFillAlpha = 0;
  const double w = field->textWidth();
  const double h = field->textHeight();
  drawBox(*object, w, h);
  if (editor->selectionFrame && editor->selectionFrame->parent() == object) {
    auto& g = editor->selectionFrame->graphics();
    g.clear();
    g.lineStyle(3, 0xFF0000);
    g.drawRect(0, -TextBoxDefaults::padding / 2, w + TextBoxDefaults::padding, h + TextBoxDefaults::padding);
  }
}

void TextTool::applyStyleToSelected() {
  stage::TextField* field = selectedField();
  if (!field) return;
  if (stage::TextField* sample = editor->sampleTextField()) {
    if (auto div = sample->styleSheet().style(QStringLiteral("div"))) style_sheet.setStyle(QStringLiteral("div"), *div);
  }
  field->setStyleSheet(style_sheet);
  repaint();
}
