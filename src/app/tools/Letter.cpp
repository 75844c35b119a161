// The text tool's text objects: building one from the input sheet's text, restyling the
// selected one and redrawing its background box and selection frame.
#include "app/tools/Letter.h"

#include "app/Main.h"
#include "app/tools/Setting1.h"
#include "app/tools/SliderClass.h"
#include "app/tools/Text.h"
#include "app/ToggleI.h"
#include "stage/display/Container.h"
#include "stage/text/Markup.h"
#include "stage/text/TextField.h"

namespace {

// The box around a text measuring w by h, in the object's own coordinates.
QRectF boxRect(double w, double h) {
  const double pad = Setting1::bg_num;
  return QRectF(-pad / 2 + 7.5, -pad / 2 - 5, w + 5 + pad, h + 10 + pad);
}

}  // namespace

Letter::Letter(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {
  // The word book waits for both its file's text and this tool.
  if (mc) mc->buildWordBook();
}

Letter::~Letter() {
  if (panel_sp) remove1();
}

stage::TextField* Letter::selectedField() const {
  if (!mc || !mc->currentSP) return nullptr;
  return dynamic_cast<stage::TextField*>(mc->currentSP->at(0));
}

bool Letter::switchOn() const { return toggle_btn && toggle_btn->currentFrame() == 2; }

void Letter::drawBox(stage::Node& object, double w, double h) {
  auto& g = object.graphics();
  g.clear();
  g.lineStyle(Setting1::line_thickness, line, line_alpha);
  g.beginFill(bg, bg_alpha);
  const QRectF r = boxRect(w, h);
  g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), Setting1::round_num, Setting1::round_num);
  g.endFill();
}

void Letter::makeSP() {
  if (!mc) return;
  auto field = std::make_unique<stage::TextField>(QStringLiteral("text"));
  field->setSelectable(false);
  if (stage::TextField* sample = mc->getLetterValue()) {
    if (auto div = sample->styleSheet().style(QStringLiteral("div"))) style_sheet.setStyle(QStringLiteral("div"), *div);
  }
  field->setStyleSheet(style_sheet);
  field->setMultiline(true);
  field->setWordWrap(false);
  // No fixed size: the field grows with its text.
  field->setAutoSize(stage::AutoSize::Left);
  // Typed text is text, never markup: "<" and "&" show as typed.
  const QString typed = tmp_textField ? tmp_textField->text() : QString();
  field->setHtmlText(QStringLiteral("<div>") + stage::escapeMarkup(typed) + QStringLiteral("</div>"));
  field->setType(stage::TextFieldType::Dynamic);
  field->setEmbedFonts(true);
  field->setBorder(false);
  field->setRightMargin(20);

  auto object = std::make_unique<stage::Container>();
  stage::TextField* letters = object->add(std::move(field));

  // A new text's box is all there or not at all, whatever the sliders set before.
  line_alpha = bg_alpha = switchOn() ? 1 : 0;
  // Provisional box: it sizes the object for its placement and is redrawn below.
  drawBox(*object, letters->width(), letters->height());
  object->setName(QStringLiteral("16"));

  if (editor_btn_bl) {
    if (effect_ary_set) letters->setFilters(effect_ary);
    if (effect_bg_ary_set) object->setFilters(effect_bg_ary);
    editor_btn_bl = false;
  }

  sp = object->ref();
  txt = letters->ref();
  mc->createMovable(std::move(object));
  repaint();
}

void Letter::repaint() {
  stage::TextField* field = selectedField();
  if (!field) return;
  stage::Node* object = mc->currentSP;
  if (toggle_btn && !switchOn()) line_alpha = bg_alpha = 0;
  const double w = field->textWidth();
  const double h = field->textHeight();
  drawBox(*object, w, h);
  if (mc->focus1_sp && mc->focus1_sp->parent() == object) {
    auto& g = mc->focus1_sp->graphics();
    g.clear();
    g.lineStyle(3, 0xFF0000);
    g.drawRect(0, -Setting1::bg_num / 2, w + Setting1::bg_num, h + Setting1::bg_num);
  }
}

void Letter::changeFont() {
  stage::TextField* field = selectedField();
  if (!field) return;
  if (stage::TextField* sample = mc->getLetterValue()) {
    if (auto div = sample->styleSheet().style(QStringLiteral("div"))) style_sheet.setStyle(QStringLiteral("div"), *div);
  }
  field->setStyleSheet(style_sheet);
  repaint();
}
