/*
 * Paints a repeating gradient behind the selected text or shape and runs the panel that edits it.
 * exe() opens the panel, and buildFill() puts a plain-coloured fill group in the object and sets
 * the starting matrix. From then on the bar delivers stops through handOver(), while the buttons
 * and the angle slider change the matrix or type through changeAngle(); both routes end in
 * paint(), which redraws the object's fill and the bar. text_bl tells the handlers whether the
 * panel has its full controls, and remove1() undoes the opening.
 */
#include "app/CaptionText.h"
#include "app/tools/Gradation.h"

#include <algorithm>
#include <cmath>

#include "app/CaptionButton.h"
#include "app/LetterFill.h"
#include "app/Main.h"
#include "app/ToggleI.h"
#include "app/tools/Setting.h"
#include "app/tools/SliderClass.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/display/Graphics.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/TextField.h"

namespace {

constexpr std::uint32_t kSheetColor = 0xF4F1EA;
constexpr std::uint32_t kBarOutline = 0xF80000;

std::unique_ptr<stage::TextField> label(const QString& name, QRectF r, double size, std::uint32_t color,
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

// The bar calls back through these hooks, which capture this. It is the first data member, so the
// gradient fields that handOver() writes do not exist yet while the bar's constructor runs; the
// hooks may be called only after that.
Gradation::Gradation(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)),
      bar(root, ColorPointBar::Variant::gradientFill(),
          ColorPointBar::Hooks{[this] { return usable(); }, [this] { return mc && mc->currentSP; },
                               [this](const ColorPointBar::Stops& s) { handOver(s); },
                               [this] { removeSlider(); }}) {}

Gradation::~Gradation() {
  if (panel_sp) remove1();
}

// The focus node must also be a direct child of the selected object; a focus left on another
// object makes the selection unusable.
bool Gradation::usable() const {
  return mc && mc->currentSP && mc->focus1_sp && mc->focus1_sp->parent() == mc->currentSP;
}

// ---------------------------------------------------------------- opening

void Gradation::exe() {
  Tools::exe();
  if (!mc) return;
  // An object that already holds a kCopy child is refused, so a second fill is never stacked on
  // the first.
  if (mc->currentSP && mc->currentSP->byName(LetterFill::kCopy)) {
    mc->status(QStringLiteral("gradation, texture is only once"), 0xFF0000);
    return;
  }
  // The old panel goes first because remove1() clears closePanel when it holds this tool's number;
  // run after the next line, it would wipe the new entry.
  if (panel_sp) remove1();
  mc->closePanel = QString::number(kNumber);
  mc->switchTool(QStringLiteral("22"));
  bar.resetSlots();
  panel();
}

void Gradation::panel() {
  ToolPanel::Options options;
  options.color = kSheetColor;
  sheet_ = std::make_unique<ToolPanel>(mc, options, [this] { remove1(); });
  panel_sp = sheet_->sheet();
  remove_btn = sheet_->closeButton();
  panel_sp->addEventListener(stage::EventType::Press, [this](stage::Event& e) { mouseDown(e); });
  panel_sp->addEventListener(stage::EventType::Release, [this](stage::Event& e) { mouseUp(e); });
  // Leaving the panel counts as a release, so the bar still gets its release when the pointer
  // moves off during a press.
  panel_sp->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { mouseUp(e); });

  // The bar's points hang their 70 x 70 swatches below it (panel y 180 to 250, from a point's
  // x to 70 right of it, so up to x 600): the message and the controls keep out of that band,
  // the message between the switch and the right-hand column, the controls in that column,
  // right of x 600 where it meets the band and above the slider's knob (panel y 300) below it.
  b_txt = panel_sp->add(label(QStringLiteral("b_txt"), QRectF(296, 8, 266, 76), 20, 0xEE0000,
                              QStringLiteral("バーをタップすると、ポイントが出る")));
  // Without a usable selection the sheet keeps only the message and its close button. text_bl
  // stays false, which stops the other handlers from reaching for the bar and controls that were
  // not made.
  if (!usable()) {
    b_txt->setText(QStringLiteral("notice!  Please choose text"));
    text_bl = false;
    return;
  }
  text_bl = true;
  bar.make(*panel_sp);

  paste_btn = addButton(*panel_sp, QStringLiteral("paste_btn"), QStringLiteral("paste"), 34, QRectF(574, 8, 134, 64));
  alpha_btn = addButton(*panel_sp, QStringLiteral("alpha_btn"), QStringLiteral("transparent"), 17,
                        QRectF(574, 80, 134, 42));
  angle_btn = addButton(*panel_sp, QStringLiteral("angle_btn"), QStringLiteral("angle"), 24, QRectF(574, 130, 134, 42));
  scale_btn = addButton(*panel_sp, QStringLiteral("scale_btn"), QStringLiteral("½"), 24, QRectF(606, 180, 49, 42));
  scale1_btn = addButton(*panel_sp, QStringLiteral("scale1_btn"), QStringLiteral("x２"), 24, QRectF(659, 180, 49, 42));

  auto toggle = std::make_unique<ToggleI>(QStringLiteral("toggle_btn"), QStringLiteral("circle   line"));
  toggle->setPosition(110, 10);
  toggle_btn = panel_sp->add(std::move(toggle));
  toggle_btn->gotoAndStop(1);

  color_txt = panel_sp->add(label(QStringLiteral("color_txt"), QRectF(566, 258, 80, 32), 22, 0x333333,
                                  QStringLiteral("color")));
  if (Setting* s = mc->settingClass.get()) {
    s->addColorPicker(*panel_sp, 652, 250);
    if (stage::SwatchPicker* cp = s->cp1) {
      // The picker is looked up again at each change instead of being captured, so the handler
      // holds no pointer to one that has been taken down; with none found, the event's own colour
      // is used.
      pickId_ = cp->addEventListener(stage::EventType::Change, [this](stage::Event& e) {
        e.stopImmediatePropagation();
        stage::SwatchPicker* picker = mc && mc->settingClass ? mc->settingClass->cp1 : nullptr;
        bar.colorPicTest(picker ? picker->selectedColor() : e.color);
      });
    }
  }
  buildFill();
}

stage::Matrix Gradation::openingMatrix(double w, double h) {
  const double l = w > h ? w : h;
  stage::Matrix m;
  m.scale(l / 1638.4, l / 1638.4);
  m.translate(l / 2, l / 2);
  if (w < h) m.rotate(90);
  return m;
}

// Relies on panel() having checked usable(), since currentSP is used without a test. The object
// shows plain black (text) or green (shape) until the first paint().
void Gradation::buildFill() {
  stage::Node* object = mc->currentSP;
  gradient_colors = {0xFFFFFF};
  gradient_alphas = {1};
  gradient_ratios = {0};
  gradientType = QStringLiteral("linear");
  toggle_bl = false;
  changeAngle_bl = changeScale_bl = false;
  fill_group = {};
  tmp_txt = tmp_sp = {};
  const bool text = LetterFill::isText(*object);
  const std::uint32_t plain = text ? 0x000000 : 0x00FF00;
  auto paintPlain = [plain](stage::Graphics& g, const QRectF& r) {
    g.beginFill(plain, 1);
    g.drawRect(r.x(), r.y(), r.width(), r.height());
    g.endFill();
  };
  LetterFill::Result made;
  if (text) {
    // The reference is taken before fillText() moves the letters into the fill group, after which
    // child 0 need not be the letters.
    tmp_txt = object->at(0)->ref();
    style_sheet = stage::StyleSheet();
    made = LetterFill::fillText(*mc, *object, LetterFill::By::Gradient, paintPlain, style_sheet);
  } else if (LetterFill::isShape(*object)) {
    made = LetterFill::fillShape(*mc, *object, LetterFill::By::Gradient, paintPlain);
    if (made.group && made.group->numChildren() > 0) tmp_sp = made.group->at(made.group->numChildren() - 1)->ref();
  }
  // An object that is neither text nor shape gets no group; fill_group stays empty and paint()
  // then redraws only the bar.
  if (!made.group) return;
  fill_group = made.group->ref();
  paintRect = made.paintRect;
  // The box the gradient spans: the letters' (or the drawing copy's) own size.
  stage::Node* inner = tmp_txt ? tmp_txt.get() : tmp_sp.get();
  const QRectF box = inner ? inner->getBounds(inner) : paintRect;
  const double w = text && inner ? inner->width() : box.width();
  const double h = text && inner ? inner->height() : box.height();
  gradient_mtx = openingMatrix(w, h);
  // beforeAngle starts equal to the angle already in the matrix, so the first slider release turns
  // it only by the difference.
  angle = beforeAngle = beforeLotate = w < h ? 90 : 0;
}

// ---------------------------------------------------------------- presses

QString Gradation::pressedName(stage::Node* n) const {
  for (; n; n = n->parent()) {
    stage::Node* parent = n->parent();
    if (parent == panel_sp || (bar.bar_sp && parent == bar.bar_sp)) return n->name();
    if (n == panel_sp) return n->name();
  }
  return {};
}

void Gradation::mouseDown(stage::Event& e) {
  if (!panel_sp) return;
  const QString name = pressedName(e.target);
  if (text_bl) bar.clearing();
  removeSlider();
  if (name == QLatin1String("paste_btn")) {
    stage::Node* selected = mc->currentSP;
    // The name is copied before the panel closes, and pasteMC() runs only once the panel is gone.
    const QString objectName = selected ? selected->name() : QString();
    remove1();
    if (selected) mc->pasteMC(objectName);
    return;
  }
  if (name == QLatin1String("remove_btn")) {
    remove1();
    return;
  }
  if (!text_bl) return;
  if (name == QLatin1String("angle_btn")) {
    if (!angleSlider && !bar.focus_str.isEmpty()) {
      angleSlider = std::make_unique<SliderClass>(mc, 12, 0, this);
      // Maps degrees to the knob's place: 0 gives 200, 90 gives 312.5 and 360 gives 650.
      angleSlider->add(angle * 450.0 / 360.0 + 200);
    }
  } else if (name == QLatin1String("scale_btn") || name == QLatin1String("scale1_btn")) {
    if (bar.focus_str.isEmpty()) return;
    changeScale_bl = true;
    gradientScale = name == QLatin1String("scale_btn") ? 0.5 : 2;
    changeAngle();
  } else if (name == QLatin1String("toggle_btn")) {
    // toggle_bl and gradientType flip together and are reset together, so frame 2 goes with
    // radial.
    toggle_bl = !toggle_bl;
    if (toggle_btn) toggle_btn->gotoAndStop(toggle_bl ? 2 : 1);
    gradientType = gradientType == QLatin1String("linear") ? QStringLiteral("radial") : QStringLiteral("linear");
    changeAngle();
  } else {
    // Other names, alpha_btn among them, belong to the bar.
    bar.press(name, e);
  }
}

void Gradation::mouseUp(stage::Event& e) {
  if (!panel_sp || !text_bl) return;
  bar.release(pressedName(e.target));
}

void Gradation::removeSlider() {
  if (angleSlider) angleSlider->remove();
  angleSlider.reset();
}

void Gradation::releaseSlider(const QString& name, double value) {
  if (!panel_sp || !text_bl || !usable()) return;
  if (name == QLatin1String("font_alpha")) {
    bar.releaseSlider(name, value);
  } else if (name == QLatin1String("angle")) {
    changeAngle_bl = true;
    angle = int(std::lround(value));
    changeAngle();
  }
}

// Applies only the changes whose flags are raised, then repaints, so the type switch can call it
// without moving the matrix. The angle is absolute but the matrix accumulates, so only the
// difference is applied: from 0 to 90 turns by 90, then 120 turns by 30 more. Scaling accumulates
// too: ½ pressed twice leaves a quarter.
void Gradation::changeAngle() {
  if (!panel_sp || !text_bl || !usable()) return;
  if (changeAngle_bl) {
    changeAngle_bl = false;
    beforeLotate = angle - beforeAngle;
    beforeAngle = angle;
    if (beforeLotate != 0) gradient_mtx.rotate(beforeLotate);
  }
  if (changeScale_bl) {
    changeScale_bl = false;
    gradient_mtx.scale(gradientScale, gradientScale);
  }
  paint();
}

// ---------------------------------------------------------------- stops and paint

void Gradation::handOver(const ColorPointBar::Stops& s) {
  gradient_colors = s.colors;
  gradient_alphas = s.alphas;
  gradient_ratios = s.ratios;
  if (panel_sp && text_bl && usable()) paint();
}

void Gradation::paint() {
  auto* group = dynamic_cast<stage::Container*>(fill_group.get());
  if (group) {
    auto& g = group->graphics();
    // Cleared before the stops are tested, so an empty list leaves the object without a fill.
    g.clear();
    if (!gradient_colors.empty()) {
      g.beginGradientFill(gradientType == QLatin1String("radial") ? stage::GradientType::Radial
                                                                  : stage::GradientType::Linear,
                          gradient_colors, gradient_alphas, gradient_ratios, gradient_mtx,
                          stage::SpreadMethod::Repeat);
      g.drawRect(paintRect.x(), paintRect.y(), paintRect.width(), paintRect.height());
      g.endFill();
    }
  }
  if (bar.bar_sp) {
    auto& b = bar.bar_sp->graphics();
    b.clear();
    b.lineStyle(3, kBarOutline);
    if (!gradient_colors.empty()) {
      // The bar stays linear with its own matrix even when the object's fill is radial or turned,
      // so it shows the stops along its width.
      b.beginGradientFill(stage::GradientType::Linear, gradient_colors, gradient_alphas, gradient_ratios,
                          bar.gradient1_mtx, stage::SpreadMethod::Pad);
    } else {
      b.beginFill(0, 0);
    }
    b.drawRoundRect(0, 0, ColorPointBar::kBarWidth, ColorPointBar::kBarHeight, 30, 30);
    b.endFill();
  }
}

// ---------------------------------------------------------------- closing

void Gradation::remove1() {
  // The picker, bar and slider exist only when text_bl is set, and they are taken down before the
  // sheet that carries them. The painted fill stays on the object.
  if (panel_sp && text_bl) {
    if (Setting* s = mc ? mc->settingClass.get() : nullptr) {
      if (s->cp1) s->cp1->removeEventListener(pickId_);
      s->removeColorPicker(*panel_sp);
    }
    bar.remove();
    bar.point_cnt = 0;
    removeSlider();
  }
  sheet_.reset();
  pickId_ = 0;
  panel_sp = nullptr;
  remove_btn = nullptr;
  b_txt = nullptr;
  paste_btn = alpha_btn = angle_btn = scale_btn = scale1_btn = nullptr;
  toggle_btn = nullptr;
  color_txt = nullptr;
  text_bl = false;
  toggle_bl = false;
  gradientType = QStringLiteral("linear");
  // Cleared only while it still names this tool, so another panel's entry survives.
  if (mc && mc->closePanel == QString::number(kNumber)) mc->closePanel.clear();
}
