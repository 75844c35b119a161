/*
 * Puts a gradient glow on the selected object and lets a panel edit its stops, blurs and inner or
 * outer type. Opening the panel appends fresh filters to the editor's lists for that object
 * through bindTo. The bar's stops arrive in handOver and slider values in onSliderReleased; both
 * change the filter targetFilter picks and then call applyFilters, which sets the list on the
 * node. The frame of the target switch decides whether the letters or the whole object are meant.
 * The control pointers are raw and belong to one opening; a null panelSheet means the panel is
 * closed.
 */
#include "app/controls/CaptionText.h"
#include "app/objects/MovableName.h"
#include "app/effects/GradientGlowTool.h"

#include "app/controls/CaptionButton.h"
#include "app/editor/Editor.h"
#include "app/controls/TwoStateSwitch.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/filters/GradientGlowFilter.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/TextField.h"

namespace {

using movablename::isShapeName;
using movablename::serialOf;

constexpr std::uint32_t kSheetColor = 0xF4F1EA;



// The settings of every filter an opening makes, on a text and on a shape object alike.
std::unique_ptr<stage::GradientGlowFilter> makeGlow() {
  auto f = std::make_unique<stage::GradientGlowFilter>();
  f->distance = 0;
  f->angle = 0;
  // New filters start at 10 whatever blurX and blurY hold; those members reach a filter when a
  // blur slider is released.
  f->blurX = 10;
  f->blurY = 10;
  f->strength = 1;
  f->quality = 1;
  // Stands until handOver writes Inner or Outer together with the stops.
  f->type = stage::EffectType::Full;
  f->knockout = false;
  return f;
}

std::unique_ptr<stage::TextField> plainText(const QString& name, QRectF r, double size, std::uint32_t color,
                                            const QString& text, bool bold = false) {
  CaptionStyle style;
  style.family = QStringLiteral("Vera");
  style.size = size;
  style.color = color;
  style.bold = bold;
  style.wordWrap = true;
  return captionText(name, r, text, style);
}

}  // namespace

// The bar reaches the tool through these hooks. They capture this and read the editor at the time
// of the call, so the bar sees the present selection, not the one at construction.
GradientGlowTool::GradientGlowTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)),
      bar(root, ColorPointBar::Variant::gradientGlow(),
          ColorPointBar::Hooks{[this] { return usable(); }, [this] { return editor && editor->selectedObject; },
                               [this](const ColorPointBar::Stops& s) { handOver(s); },
                               [this] { removeSlider(); }}) {}

// Closing here takes the tool's listener off the shared colour picker while the members are still
// alive; that listener captures this.
GradientGlowTool::~GradientGlowTool() {
  if (panelSheet) closePanel();
}

// ---------------------------------------------------------------- bound lists and filters

stage::FilterList* GradientGlowTool::lettersFilterList() const { return editor ? letters_.list(editor->letterFilters) : nullptr; }

stage::FilterList* GradientGlowTool::wholeFilterList() const { return editor ? whole_.list(editor->objectFilters) : nullptr; }

stage::GradientGlowFilter* GradientGlowTool::lettersGlow() const {
  return editor ? dynamic_cast<stage::GradientGlowFilter*>(letters_.filter(editor->letterFilters)) : nullptr;
}

stage::GradientGlowFilter* GradientGlowTool::wholeGlow() const {
  return editor ? dynamic_cast<stage::GradientGlowFilter*>(whole_.filter(editor->objectFilters)) : nullptr;
}

// Compares the binding's object with boundObject_, so a binding left from another object gives
// null. A shape has an empty letters_ binding, so the letters' side gives null for it as well.
stage::GradientGlowFilter* GradientGlowTool::targetFilter() const {
  if (lettersChosen()) return letters_.object == boundObject_ ? lettersGlow() : nullptr;
  return whole_.object == boundObject_ ? wholeGlow() : nullptr;
}

// A selected object alone is not enough: the selection frame must also be a direct child of it.
bool GradientGlowTool::usable() const {
  return editor && editor->selectedObject && editor->selectionFrame && editor->selectionFrame->parent() == editor->selectedObject;
}

// Without a switch, as while the panel is closed, the answer is the letters.
bool GradientGlowTool::lettersChosen() const { return !targetSwitch || targetSwitch->currentFrame() == 1; }

stage::Node* GradientGlowTool::target() {
  if (!editor || !editor->selectedObject) return nullptr;
  stage::Node* object = editor->selectedObject;
  // Already bound: returning here keeps repeated edits from appending a new pair of filters.
  if (boundObject_.get() == object) return object;
  if (!panelSheet || !panelUsable || !usable()) return nullptr;
  // Another object was selected while the panel is open: it gets filters of its own
  // rather than changes to the filters of the object selected before.
  bindTo(*object);
  return object;
}

// Appends fresh filters behind those already in the object's lists, then matches the switch to the
// object. A shape gets a whole-object filter alone, and its switch is hidden on frame 2 so that
// lettersChosen is false. Other objects start on frame 1, with the switch hidden if the name
// contains "nai". Nothing is drawn here; the filters show at the next applyFilters.
void GradientGlowTool::bindTo(stage::Node& object) {
  auto append = [&object](FilterBinding::Lists& lists) { return FilterBinding::append(lists, object, makeGlow()); };
  const bool shape = isShapeName(object.name());
  if (shape) {
    letters_ = {};
  } else {
    letters_ = append(editor->letterFilters);
  }
  whole_ = append(editor->objectFilters);
  boundObject_ = object.ref();
  if (!targetSwitch) return;
  if (shape) {
    targetSwitch->setVisible(false);
    targetSwitch->gotoAndStop(2);
    editor->status(QString(), 0x333333);
  } else {
    targetSwitch->gotoAndStop(1);
    targetSwitch->setVisible(!object.name().contains(QLatin1String("nai")));
  }
  if (targetCaption) targetCaption->setVisible(targetSwitch->visible());
}

// ---------------------------------------------------------------- opening

void GradientGlowTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  // Must come before openPanel is set, since closePanel clears openPanel when it holds this tool's
  // number.
  if (panelSheet) closePanel();
  editor->openPanel = QString::number(kNumber);
  editor->switchDrawingMode(QString::number(kNumber));
  bar.resetSlots();
  buildPanel();
}

void GradientGlowTool::buildPanel() {
  ToolPanel::Options options;
  options.color = kSheetColor;
  sheet_ = std::make_unique<ToolPanel>(editor, options, [this] { closePanel(); });
  panelSheet = sheet_->sheet();
  closeButton = sheet_->closeButton();
  panelSheet->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onPanelPress(e); });
  panelSheet->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onPanelRelease(e); });
  // A pointer leaving the sheet counts as a release, so a press begun on the bar ends there too.
  panelSheet->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { onPanelRelease(e); });

  // Left of the slider's knob, which reaches x 170 at the left end of its travel.
  hintText = panelSheet->add(plainText(QStringLiteral("b_txt"), QRectF(6, 308, 160, 50), 18, 0xEE0000,
                                       QStringLiteral("tap the bar, come out point")));
  if (!usable()) {
    hintText->setText(QStringLiteral("notice ! Choose text"));
    // The panel stays up with the hint and no tool controls; panelUsable false makes the handlers
    // and closePanel skip what was not built.
    panelUsable = false;
    return;
  }
  panelUsable = true;
  bar.make(*panelSheet);

  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34, QStringLiteral("Vera"));
  paste->setSize(140, 68);
  paste->setPosition(566, 8);
  pasteButton = panelSheet->add(std::move(paste));

  auto alpha = captionButton(QStringLiteral("alpha_btn"), QStringLiteral("transparent"), 17, QStringLiteral("Vera"));
  alpha->setSize(110, 50);
  alpha->setPosition(604, 92);
  transparencyButton = panelSheet->add(std::move(alpha));

  blurGroup = std::make_unique<stage::RadioGroup>(QStringLiteral("alphaGrp"));
  stage::TextFormat radioFormat;
  radioFormat.fontFamily = QStringLiteral("Vera");
  radioFormat.fontSize = 17;
  radioFormat.bold = true;
  radioFormat.color = 0x333333;
  const std::pair<const char*, const char*> choices[] = {{"width", "blurX"}, {"height", "blurY"}};
  double y = 152;
  // The radio's value is the key onBlurChoice stores and showSlider compares, so both strings must
  // stay "blurX" and "blurY". The rows land at y 152 and 190.
  for (const auto& [caption, value] : choices) {
    auto b = std::make_unique<stage::RadioButton>(QStringLiteral("alphaGrp_btn"), QString::fromLatin1(caption),
                                                  QString::fromLatin1(value));
    b->setCaptionFormat(radioFormat);
    b->setSize(110, 34);
    b->setPosition(606, y);
    b->setGroup(blurGroup.get());
    b->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onBlurChoice(e); });
    radios_.push_back(panelSheet->add(std::move(b)));
    y += 38;
  }

  directionCaption = panelSheet->add(plainText(QStringLiteral("f_txt"), QRectF(20, 258, 520, 32), 20, 0x333333,
                                               QStringLiteral("outside  ←   letter   →  inside")));

  auto inner = std::make_unique<TwoStateSwitch>(QStringLiteral("toggle_btn"), QStringLiteral("in\u3000\u3000out"));
  inner->setPosition(370, 4);
  innerOuterSwitch = panelSheet->add(std::move(inner));

  auto target = std::make_unique<TwoStateSwitch>(QStringLiteral("toggle7_btn"), QStringLiteral("bg   word"));
  target->setPosition(96, 4);
  targetSwitch = panelSheet->add(std::move(target));
  targetCaption = panelSheet->add(plainText(QStringLiteral("toggle7_txt"), QRectF(274, 16, 90, 30), 22, 0x333333,
                                            QStringLiteral("effect")));

  if (CurrentTextStyle* s = editor->textStyle.get()) {
    s->addColorPicker(*panelSheet, 638, 236);
    if (stage::SwatchPicker* sharedPicker = s->colorPicker) {
      // The picker belongs to the editor's text style and is shared, so this listener stops the
      // event before listeners added later see it. The id is kept because closePanel has to remove
      // the listener.
      pickId_ = sharedPicker->addEventListener(stage::EventType::Change, [this](stage::Event& e) {
        e.stopImmediatePropagation();
        stage::SwatchPicker* picker = editor && editor->textStyle ? editor->textStyle->colorPicker : nullptr;
        bar.onColorPicked(picker ? picker->selectedColor() : e.color);
      });
    }
  }

  // New filters for this opening, bound to the selected object; the switch follows it.
  boundObject_ = {};
  bindTo(*editor->selectedObject);
  applyFilters();
  targetId_ = targetSwitch->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onTargetSwitchClick(e); });
}

// ---------------------------------------------------------------- presses

QString GradientGlowTool::pressedName(stage::Node* n) const {
  for (; n; n = n->parent()) {
    stage::Node* parent = n->parent();
    if (parent == panelSheet || (bar.barNode && parent == bar.barNode)) return n->name();
    if (n == panelSheet) return n->name();
  }
  return {};
}

void GradientGlowTool::onPanelPress(stage::Event& e) {
  if (!panelSheet) return;
  // Taken as a string before anything is closed, because closePanel gives up the sheet the pressed
  // node sits on.
  const QString name = pressedName(e.target);
  if (panelUsable) bar.takeDownSliders();
  if (name == QLatin1String("paste_btn")) {
    closePanel();
    // Asked again after closing: without a usable selection the panel just closes and nothing is
    // burnt in.
    if (usable()) editor->burnInSelected(editor->selectedObject->name());
    return;
  }
  if (name == QLatin1String("remove_btn")) {
    closePanel();
    return;
  }
  if (name == QLatin1String("toggle_btn")) {
    innerChosen = !innerChosen;
    if (innerOuterSwitch) innerOuterSwitch->gotoAndStop(innerChosen ? 2 : 1);
    // Stored here, but written to the filter in handOver along with the stops.
    gradientType = innerChosen ? QStringLiteral("inner") : QStringLiteral("outer");
    bar.preview();
    return;
  }
  if (panelUsable) bar.press(name, e);
}

void GradientGlowTool::onPanelRelease(stage::Event& e) {
  if (!panelSheet || !panelUsable) return;
  bar.release(pressedName(e.target));
}

void GradientGlowTool::onBlurChoice(stage::Event& e) {
  auto* b = dynamic_cast<stage::RadioButton*>(e.currentTarget);
  if (!b) return;
  selectedValueKey = b->value().toString();
  showSlider();
}

void GradientGlowTool::showSlider() {
  if (!editor) return;
  // A slider for the other blur is replaced, while one for the same key stays where it is. The key
  // starts as "font_alpha", which matches neither branch below and so brings up no slider.
  if (blurSlider && shownSliderKey != selectedValueKey) removeSlider();
  if (blurSlider) return;
  double x = 0;
  unsigned kind = 0;
  if (selectedValueKey == QLatin1String("blurX")) {
    kind = 9;
    // Reverses the factor 5 of onSliderReleased at 45 pixels per slider unit: a released value of
    // 4 is stored as blur 20 and puts the knob at 199 + 180 = 379. Blur 0 gives 199.
    x = 199 + 9 * blurX;
  } else if (selectedValueKey == QLatin1String("blurY")) {
    kind = 10;
    x = 199 + 9 * blurY;
  } else {
    return;
  }
  blurSlider = std::make_unique<PanelSlider>(editor, kind, 0, this);
  blurSlider->add(x);
  shownSliderKey = selectedValueKey;
}

void GradientGlowTool::removeSlider() {
  if (blurSlider) blurSlider->remove();
  blurSlider.reset();
}

void GradientGlowTool::onSliderReleased(const QString& name, double value) {
  if (!panelSheet || !panelUsable || !usable()) return;
  if (name == QLatin1String("font_alpha")) {
    bar.onSliderReleased(name, value);
    return;
  }
  if (name != QLatin1String("blurX") && name != QLatin1String("blurY")) return;
  // Called for its side effect too: if another object was selected meanwhile, it binds fresh
  // filters before targetFilter is read.
  if (!target()) return;
  const double blur = value * 5;
  stage::GradientGlowFilter* f = targetFilter();
  if (name == QLatin1String("blurX")) {
    // Kept even when there is no filter to change, so the knob returns to the released place.
    blurX = blur;
    if (f) f->blurX = blur;
  } else {
    blurY = blur;
    if (f) f->blurY = blur;
  }
  applyFilters();
}

// ---------------------------------------------------------------- stops and refresh

void GradientGlowTool::handOver(const ColorPointBar::Stops& stops) {
  // target() stands last because it may append filters; the checks before it keep that from
  // happening with the panel closed or the selection unusable. applyFilters runs in either case
  // and does its own checks.
  if (panelSheet && panelUsable && usable() && target()) {
    if (stage::GradientGlowFilter* f = targetFilter()) {
      f->colors.assign(stops.colors.begin(), stops.colors.end());
      f->alphas = stops.alphas;
      f->ratios = stops.ratios;
      f->type = gradientType == QLatin1String("inner") ? stage::EffectType::Inner : stage::EffectType::Outer;
    }
  }
  applyFilters();
}

void GradientGlowTool::applyFilters() {
  if (!editor || !editor->selectedObject) return;
  stage::Node* object = editor->selectedObject;
  // Only this opening's lists, and only on the object they were made for.
  if (boundObject_.get() != object) return;
  if (lettersChosen()) {
    stage::FilterList* list = lettersFilterList();
    stage::Node* letters = object->at(0);
    if (!list || !letters || !dynamic_cast<stage::TextField*>(letters)) return;
    // Passes the object's full list, so filters appended by earlier bindings stay in effect beside
    // the new one. The letters must be child 0 and a text field, or nothing is set.
    letters->setFilters(*list);
  } else {
    stage::FilterList* list = wholeFilterList();
    if (!list) return;
    object->setFilters(*list);
  }
}

void GradientGlowTool::onTargetSwitchClick(stage::Event& e) {
  e.stopPropagation();
  if (!usable() || !targetSwitch) return;
  targetSwitch->flip();
}

void GradientGlowTool::onTextTouched(const QString& boxFlag) {
  if (!panelSheet || !panelUsable) return;
  // Comes first because a rebind sets the switch's visibility from the object's name; the box flag
  // then has the last word.
  selectionChanged();
  const bool show = boxFlag == QLatin1String("aru");
  if (targetSwitch) targetSwitch->setVisible(show);
  if (targetCaption) targetCaption->setVisible(show);
}

void GradientGlowTool::selectionChanged() {
  if (!panelSheet || !panelUsable || !editor || !editor->selectedObject) return;
  // Rebinds for a different object alone; doing it for the same one would add another pair of
  // filters at each call.
  if (boundObject_.get() != editor->selectedObject && usable()) bindTo(*editor->selectedObject);
}

// ---------------------------------------------------------------- closing

void GradientGlowTool::closePanel() {
  if (panelSheet && panelUsable) {
    if (CurrentTextStyle* s = editor ? editor->textStyle.get() : nullptr) {
      // The picker outlives this panel, so the listener must go and the picker must leave the
      // sheet before the sheet is dropped below.
      if (s->colorPicker) s->colorPicker->removeEventListener(pickId_);
      s->removeColorPicker(*panelSheet);
    }
    if (targetSwitch) targetSwitch->removeEventListener(targetId_);
    bar.remove();
    removeSlider();
  }
  radios_.clear();
  // The sheet goes before blurGroup, since its radio buttons were given a raw pointer to the
  // group. The filters stay in the editor's lists, so the glow remains on the object.
  sheet_.reset();
  blurGroup.reset();
  pickId_ = targetId_ = 0;
  panelSheet = nullptr;
  closeButton = nullptr;
  hintText = nullptr;
  pasteButton = transparencyButton = nullptr;
  directionCaption = nullptr;
  innerOuterSwitch = targetSwitch = nullptr;
  targetCaption = nullptr;
  // The next opening starts as outer again, while blurX and blurY keep their values.
  innerChosen = false;
  gradientType = QStringLiteral("outer");
  // Cleared only if it still names this tool, so a panel another tool has announced since is left
  // alone.
  if (editor && editor->openPanel == QString::number(kNumber)) editor->openPanel.clear();
}
