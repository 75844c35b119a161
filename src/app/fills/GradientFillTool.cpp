/*
 * Fills the selected text or shape with a gradient that a panel edits. Opening has LetterFill
 * prepare the object with a plain fill, and buildFill keeps the resulting group, its paint area
 * and a starting matrix. After that the bar's stops come in through handOver, while angle, scale
 * and type changes go through applyAngleAndScale; both ways end in paint, which redraws the group
 * and the bar. The matrix is changed step by step and not rebuilt, so the angle and scale flags
 * must be used up once per change.
 */
#include "app/controls/CaptionText.h"
#include "app/fills/GradientFillTool.h"

#include <algorithm>
#include <cmath>

#include "app/controls/CaptionButton.h"
#include "app/fills/LetterFill.h"
#include "app/editor/Editor.h"
#include "app/controls/TwoStateSwitch.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/display/Graphics.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/TextField.h"

namespace {

constexpr std::uint32_t kSheetColor = 0xF4F1EA;
constexpr std::uint32_t kBarOutline = 0xF80000;

std::unique_ptr<stage::TextField> plainText(const QString& name, QRectF r, double size, std::uint32_t color,
                                            const QString& text) {
  CaptionStyle style;
  style.family = QStringLiteral("Vera");
  style.size = size;
  style.color = color;
  style.wordWrap = true;
  return captionText(name, r, text, style);
}

stage::PushButton* addButton(stage::Container& sheet, const QString& name, const QString& caption, double size,
                             QRectF r) {
  auto b = captionButton(name, caption, size, QStringLiteral("Vera"));
  b->setSize(r.width(), r.height());
  b->setPosition(r.x(), r.y());
  return sheet.add(std::move(b));
}

}  // namespace

// The hooks let the bar ask about the present selection, hand over its stops and have the angle
// slider taken down.
GradientFillTool::GradientFillTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)),
      bar(root, ColorPointBar::Variant::gradientFill(),
          ColorPointBar::Hooks{[this] { return usable(); }, [this] { return editor && editor->selectedObject; },
                               [this](const ColorPointBar::Stops& s) { handOver(s); },
                               [this] { removeSlider(); }}) {}

// The colour picker's listener captures this, so an open panel is closed before the members go.
GradientFillTool::~GradientFillTool() {
  if (panelSheet) closePanel();
}

bool GradientFillTool::usable() const {
  return editor && editor->selectedObject && editor->selectionFrame && editor->selectionFrame->parent() == editor->selectedObject;
}

// ---------------------------------------------------------------- opening

void GradientFillTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  // An object that already holds the plain copy is refused. This comes before closePanel, so a
  // panel already open stays as it is.
  if (editor->selectedObject && editor->selectedObject->byName(LetterFill::kPlainCopyName)) {
    editor->status(QStringLiteral("gradation, texture is only once"), 0xFF0000);
    return;
  }
  // Before the assignment below, because closePanel empties openPanel when it holds this tool's
  // number.
  if (panelSheet) closePanel();
  editor->openPanel = QString::number(kNumber);
  editor->switchDrawingMode(QStringLiteral("22"));
  bar.resetSlots();
  buildPanel();
}

void GradientFillTool::buildPanel() {
  ToolPanel::Options options;
  options.color = kSheetColor;
  sheet_ = std::make_unique<ToolPanel>(editor, options, [this] { closePanel(); });
  panelSheet = sheet_->sheet();
  closeButton = sheet_->closeButton();
  panelSheet->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onPanelPress(e); });
  panelSheet->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onPanelRelease(e); });
  panelSheet->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { onPanelRelease(e); });

  // The bar's points hang their 70 x 70 swatches below it (panel y 180 to 250, from a point's
  // x to 70 right of it, so up to x 600): the message and the controls keep out of that band,
  // the message between the switch and the right-hand column, the controls in that column,
  // right of x 600 where it meets the band and above the slider's knob (panel y 300) below it.
  hintText = panelSheet->add(plainText(QStringLiteral("b_txt"), QRectF(296, 8, 266, 76), 20, 0xEE0000,
                                       QStringLiteral("バーをタップすると、ポイントが出る")));
  if (!usable()) {
    hintText->setText(QStringLiteral("notice!  Please choose text"));
    // Leaves a panel with the hint but no tool controls, and no fill is made.
    panelUsable = false;
    return;
  }
  panelUsable = true;
  bar.make(*panelSheet);

  pasteButton = addButton(*panelSheet, QStringLiteral("paste_btn"), QStringLiteral("paste"), 34, QRectF(574, 8, 134, 64));
  transparencyButton = addButton(*panelSheet, QStringLiteral("alpha_btn"), QStringLiteral("transparent"), 17,
                                 QRectF(574, 80, 134, 42));
  angleButton = addButton(*panelSheet, QStringLiteral("angle_btn"), QStringLiteral("angle"), 24, QRectF(574, 130, 134, 42));
  halveButton = addButton(*panelSheet, QStringLiteral("scale_btn"), QStringLiteral("½"), 24, QRectF(606, 180, 49, 42));
  doubleButton = addButton(*panelSheet, QStringLiteral("scale1_btn"), QStringLiteral("x２"), 24, QRectF(659, 180, 49, 42));

  auto toggle = std::make_unique<TwoStateSwitch>(QStringLiteral("toggle_btn"), QStringLiteral("circle   line"));
  toggle->setPosition(110, 10);
  linearRadialSwitch = panelSheet->add(std::move(toggle));
  // Frame 1 stands for linear, matching the type buildFill sets.
  linearRadialSwitch->gotoAndStop(1);

  colorCaption = panelSheet->add(plainText(QStringLiteral("color_txt"), QRectF(566, 258, 80, 32), 22, 0x333333,
                                           QStringLiteral("color")));
  if (CurrentTextStyle* s = editor->textStyle.get()) {
    s->addColorPicker(*panelSheet, 652, 250);
    if (stage::SwatchPicker* sharedPicker = s->colorPicker) {
      // The picker is shared through the editor's text style. Stopping the event here keeps
      // listeners added later from acting on a colour meant for a gradient point.
      pickId_ = sharedPicker->addEventListener(stage::EventType::Change, [this](stage::Event& e) {
        e.stopImmediatePropagation();
        stage::SwatchPicker* picker = editor && editor->textStyle ? editor->textStyle->colorPicker : nullptr;
        bar.onColorPicked(picker ? picker->selectedColor() : e.color);
      });
    }
  }
  // Dereferences the selected object without a test, which the usable() check above makes
  // possible.
  buildFill();
}

// Fits the gradient to a square of the longer side. A 300 x 100 box gives scale 300 / 1638.4,
// about 0.183, and a shift of 150, 150; a 100 x 300 box gives the same plus a quarter turn. Equal
// sides get no turn.
stage::Matrix GradientFillTool::openingMatrix(double w, double h) {
  const double side = w > h ? w : h;
  stage::Matrix m;
  m.scale(side / 1638.4, side / 1638.4);
  m.translate(side / 2, side / 2);
  if (w < h) m.rotate(90);
  return m;
}

void GradientFillTool::buildFill() {
  stage::Node* object = editor->selectedObject;
  // One opaque white stop to begin with. The three lists run in parallel, one entry per stop, and
  // must keep equal lengths.
  gradient_colors = {0xFFFFFF};
  gradient_alphas = {1};
  gradient_ratios = {0};
  gradientType = QStringLiteral("linear");
  radialChosen = false;
  angleChanged = scaleChanged = false;
  fillGroup = {};
  filledLetters = drawingCopy = {};
  const bool isText = LetterFill::isText(*object);
  const std::uint32_t plain = isText ? 0x000000 : 0x00FF00;
  // Captures the colour by value, so the painter does not depend on this function's locals: black
  // for text, green for a shape.
  auto paintPlain = [plain](stage::Graphics& g, const QRectF& r) {
    g.beginFill(plain, 1);
    g.drawRect(r.x(), r.y(), r.width(), r.height());
    g.endFill();
  };
  LetterFill::Result made;
  if (isText) {
    // Noted as child 0 before fillText gets the object, so whatever that does to the children
    // can't change which node is meant.
    filledLetters = object->at(0)->ref();
    style_sheet = stage::StyleSheet();
    made = LetterFill::fillText(*editor, *object, LetterFill::By::Gradient, paintPlain, style_sheet);
  } else if (LetterFill::isShape(*object)) {
    made = LetterFill::fillShape(*editor, *object, LetterFill::By::Gradient, paintPlain);
    // The last child of the group is taken as the drawing copy, and an empty group leaves it
    // unset.
    if (made.group && made.group->numChildren() > 0) drawingCopy = made.group->at(made.group->numChildren() - 1)->ref();
  }
  // Reached without a group for an object that is neither text nor shape; fillGroup stays empty
  // and paint then redraws the bar alone.
  if (!made.group) return;
  fillGroup = made.group->ref();
  paintRect = made.paintRect;
  // The box the gradient spans: the letters' (or the drawing copy's) own size.
  stage::Node* inner = filledLetters ? filledLetters.get() : drawingCopy.get();
  // Measured in the node's own coordinates; with no inner node the paint area stands in. For text
  // the node's width and height are used instead.
  const QRectF box = inner ? inner->getBounds(inner) : paintRect;
  const double w = isText && inner ? inner->width() : box.width();
  const double h = isText && inner ? inner->height() : box.height();
  gradientMatrix = openingMatrix(w, h);
  // Matches the quarter turn openingMatrix makes for tall boxes. Starting at 0 there would turn
  // the gradient by 90 degrees too much at the first angle change.
  angle = appliedAngle = lastRotation = w < h ? 90 : 0;
}

// ---------------------------------------------------------------- presses

QString GradientFillTool::pressedName(stage::Node* n) const {
  for (; n; n = n->parent()) {
    stage::Node* parent = n->parent();
    if (parent == panelSheet || (bar.barNode && parent == bar.barNode)) return n->name();
    if (n == panelSheet) return n->name();
  }
  return {};
}

void GradientFillTool::onPanelPress(stage::Event& e) {
  if (!panelSheet) return;
  const QString name = pressedName(e.target);
  if (panelUsable) bar.takeDownSliders();
  // Any press takes the angle slider down; pressing the angle button again therefore builds a new
  // one at the current angle.
  removeSlider();
  if (name == QLatin1String("paste_btn")) {
    stage::Node* selected = editor->selectedObject;
    // Copied before closing, as burnInSelected needs the name afterwards; the node pointer is then
    // just tested for null.
    const QString objectName = selected ? selected->name() : QString();
    closePanel();
    if (selected) editor->burnInSelected(objectName);
    return;
  }
  if (name == QLatin1String("remove_btn")) {
    closePanel();
    return;
  }
  if (!panelUsable) return;
  if (name == QLatin1String("angle_btn")) {
    if (!angleSlider && !bar.focusName.isEmpty()) {
      angleSlider = std::make_unique<PanelSlider>(editor, 12, 0, this);
      // Spreads 360 degrees over 450 pixels from x 200: 90 degrees puts the knob at 312.5 and 360
      // at 650.
      angleSlider->add(angle * 450.0 / 360.0 + 200);
    }
  } else if (name == QLatin1String("scale_btn") || name == QLatin1String("scale1_btn")) {
    // Scaling, like the angle slider, needs a focused point on the bar.
    if (bar.focusName.isEmpty()) return;
    scaleChanged = true;
    // A factor on the present matrix, not an absolute size: two presses of the half button leave a
    // quarter, and one half and one double cancel out.
    gradientScale = name == QLatin1String("scale_btn") ? 0.5 : 2;
    applyAngleAndScale();
  } else if (name == QLatin1String("toggle_btn")) {
    radialChosen = !radialChosen;
    if (linearRadialSwitch) linearRadialSwitch->gotoAndStop(radialChosen ? 2 : 1);
    gradientType = gradientType == QLatin1String("linear") ? QStringLiteral("radial") : QStringLiteral("linear");
    // With neither flag raised this leaves the matrix alone and just repaints with the new type.
    applyAngleAndScale();
  } else {
    bar.press(name, e);
  }
}

void GradientFillTool::onPanelRelease(stage::Event& e) {
  if (!panelSheet || !panelUsable) return;
  bar.release(pressedName(e.target));
}

void GradientFillTool::removeSlider() {
  if (angleSlider) angleSlider->remove();
  angleSlider.reset();
}

void GradientFillTool::onSliderReleased(const QString& name, double value) {
  if (!panelSheet || !panelUsable || !usable()) return;
  if (name == QLatin1String("font_alpha")) {
    bar.onSliderReleased(name, value);
  } else if (name == QLatin1String("angle")) {
    angleChanged = true;
    // Rounded to whole degrees, so 44.6 becomes 45.
    angle = int(std::lround(value));
    applyAngleAndScale();
  }
}

void GradientFillTool::applyAngleAndScale() {
  if (!panelSheet || !panelUsable || !usable()) return;
  if (angleChanged) {
    angleChanged = false;
    // The matrix already holds appliedAngle, so just the difference is turned: from 90 to 120 it
    // rotates by 30. Rotating by the full angle would add up with each release.
    lastRotation = angle - appliedAngle;
    appliedAngle = angle;
    if (lastRotation != 0) gradientMatrix.rotate(lastRotation);
  }
  if (scaleChanged) {
    // Lowered before the repaint, so a later call for the angle or type does not scale again.
    scaleChanged = false;
    gradientMatrix.scale(gradientScale, gradientScale);
  }
  paint();
}

// ---------------------------------------------------------------- stops and paint

void GradientFillTool::handOver(const ColorPointBar::Stops& s) {
  // The stops are stored even when the panel can't paint.
  gradient_colors = s.colors;
  gradient_alphas = s.alphas;
  gradient_ratios = s.ratios;
  if (panelSheet && panelUsable && usable()) paint();
}

void GradientFillTool::paint() {
  auto* group = dynamic_cast<stage::Container*>(fillGroup.get());
  if (group) {
    auto& g = group->graphics();
    // Cleared first, so the old gradient does not show through stops with low alpha. With no stops
    // the group's own drawing stays empty.
    g.clear();
    if (!gradient_colors.empty()) {
      g.beginGradientFill(gradientType == QLatin1String("radial") ? stage::GradientType::Radial
                                                                  : stage::GradientType::Linear,
                          gradient_colors, gradient_alphas, gradient_ratios, gradientMatrix,
                          stage::SpreadMethod::Repeat);
      g.drawRect(paintRect.x(), paintRect.y(), paintRect.width(), paintRect.height());
      g.endFill();
    }
  }
  if (bar.barNode) {
    auto& barGraphics = bar.barNode->graphics();
    barGraphics.clear();
    barGraphics.lineStyle(3, kBarOutline);
    if (!gradient_colors.empty()) {
      // The bar shows the stops as a linear run with its own matrix and padded ends, whatever
      // type, angle or scale the object's fill has.
      barGraphics.beginGradientFill(stage::GradientType::Linear, gradient_colors, gradient_alphas, gradient_ratios,
                                    bar.barMatrix, stage::SpreadMethod::Pad);
    } else {
      // Without stops the bar is outlined around a fill of alpha 0.
      barGraphics.beginFill(0, 0);
    }
    barGraphics.drawRoundRect(0, 0, ColorPointBar::kBarWidth, ColorPointBar::kBarHeight, 30, 30);
    barGraphics.endFill();
  }
}

// ---------------------------------------------------------------- closing

void GradientFillTool::closePanel() {
  // Runs for a usable panel alone, since otherwise neither bar nor picker was attached. The
  // picker's listener and the picker itself come off before the sheet is dropped.
  if (panelSheet && panelUsable) {
    if (CurrentTextStyle* s = editor ? editor->textStyle.get() : nullptr) {
      if (s->colorPicker) s->colorPicker->removeEventListener(pickId_);
      s->removeColorPicker(*panelSheet);
    }
    bar.remove();
    bar.pointCount = 0;
    removeSlider();
  }
  sheet_.reset();
  pickId_ = 0;
  panelSheet = nullptr;
  closeButton = nullptr;
  hintText = nullptr;
  pasteButton = transparencyButton = angleButton = halveButton = doubleButton = nullptr;
  linearRadialSwitch = nullptr;
  colorCaption = nullptr;
  panelUsable = false;
  // Reset together with gradientType: a press on the switch flips the two separately, so they must
  // start in step. The painted group is not touched, and the object keeps its gradient.
  radialChosen = false;
  gradientType = QStringLiteral("linear");
  if (editor && editor->openPanel == QString::number(kNumber)) editor->openPanel.clear();
}
