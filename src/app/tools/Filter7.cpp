/*
 * Runs the gradient-glow panel for the selected object. Opening it builds the controls and binds
 * new filters, one for the letters and one for the whole object, to lists held in Main. Colour
 * stops from the bar and blur values from the sliders are written to whichever filter the target
 * switch selects, and switchFilter then sets the list on the display object. boundObject_ records
 * whose filters these are, so a changed selection is bound afresh before anything is written.
 * Closing must detach the shared colour picker before the sheet is destroyed.
 */
#include "app/CaptionText.h"
#include "app/MovableName.h"
#include "app/tools/Filter7.h"

#include "app/CaptionButton.h"
#include "app/Main.h"
#include "app/ToggleI.h"
#include "app/tools/Setting.h"
#include "app/tools/SliderClass.h"
#include "app/tools/ToolPanel.h"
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
  // Both blurs start at 10 with no offset. The type stays Full until handOver first writes stops
  // and replaces it with Inner or Outer.
  auto f = std::make_unique<stage::GradientGlowFilter>();
  f->distance = 0;
  f->angle = 0;
  f->blurX = 10;
  f->blurY = 10;
  f->strength = 1;
  f->quality = 1;
  f->type = stage::EffectType::Full;
  f->knockout = false;
  return f;
}

std::unique_ptr<stage::TextField> label(const QString& name, QRectF r, double size, std::uint32_t color,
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

// The bar reaches the selection, the filters and the slider only through these four hooks. They
// capture this, so the bar must not outlive the tool, which holds it as a member.
Filter7::Filter7(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)),
      bar(root, ColorPointBar::Variant::gradientGlow(),
          ColorPointBar::Hooks{[this] { return usable(); }, [this] { return mc && mc->currentSP; },
                               [this](const ColorPointBar::Stops& s) { handOver(s); },
                               [this] { removeSlider(); }}) {}

// An open panel has a listener on the colour picker owned by the settings, and it captures this,
// so it has to go before the tool does.
Filter7::~Filter7() {
  if (panel_sp) remove1();
}

// ---------------------------------------------------------------- bound lists and filters

stage::FilterList* Filter7::effect_ary() const { return mc ? letters_.list(mc->effect_obj) : nullptr; }

stage::FilterList* Filter7::effect_bg_ary() const { return mc ? whole_.list(mc->effect_bg_obj) : nullptr; }

// Null without Main, without a bound filter, or when the bound filter is of another type.
stage::GradientGlowFilter* Filter7::gradient_glow_filter() const {
  return mc ? dynamic_cast<stage::GradientGlowFilter*>(letters_.filter(mc->effect_obj)) : nullptr;
}

stage::GradientGlowFilter* Filter7::gradient_glow_bg_filter() const {
  return mc ? dynamic_cast<stage::GradientGlowFilter*>(whole_.filter(mc->effect_bg_obj)) : nullptr;
}

// The object check keeps a write from reaching filters made for an earlier selection. For a shape
// letters_ is empty, so only the whole-object filter can be returned.
stage::GradientGlowFilter* Filter7::targetFilter() const {
  if (lettersChosen()) return letters_.object == boundObject_ ? gradient_glow_filter() : nullptr;
  return whole_.object == boundObject_ ? gradient_glow_bg_filter() : nullptr;
}

// A selection counts only if the focused item is its direct child; having just one of the two is
// not enough.
bool Filter7::usable() const {
  return mc && mc->currentSP && mc->focus1_sp && mc->focus1_sp->parent() == mc->currentSP;
}

// Frame 1 of the switch means the letters and frame 2 the whole object. Before the switch exists,
// the letters are assumed.
bool Filter7::lettersChosen() const { return !toggle7_btn || toggle7_btn->currentFrame() == 1; }

// Returns the object that may be changed now, binding it first if needed. Call it before
// targetFilter, which would otherwise still see the old binding.
stage::Node* Filter7::target() {
  if (!mc || !mc->currentSP) return nullptr;
  stage::Node* object = mc->currentSP;
  if (boundObject_.get() == object) return object;
  if (!panel_sp || !text_bl || !usable()) return nullptr;
  // Another object was selected while the panel is open: it gets filters of its own
  // rather than changes to the filters of the object selected before.
  bindTo(*object);
  return object;
}

// Appends new filters to the object's lists in Main and records it as bound. It does not display
// them; that is left to switchFilter.
void Filter7::bindTo(stage::Node& object) {
  auto append = [&object](FilterBinding::Lists& lists) { return FilterBinding::append(lists, object, makeGlow()); };
  const bool shape = isShapeName(object.name());
  if (shape) {
    // A shape has no letters to glow, so an emptied binding makes every letters lookup miss.
    letters_ = {};
  } else {
    letters_ = append(mc->effect_obj);
  }
  whole_ = append(mc->effect_bg_obj);
  boundObject_ = object.ref();
  if (!toggle7_btn) return;
  if (shape) {
    // The hidden switch still decides the target, so it is also moved to frame 2 to send changes
    // to the whole object.
    toggle7_btn->setVisible(false);
    toggle7_btn->gotoAndStop(2);
    mc->status(QString(), 0x333333);
  } else {
    toggle7_btn->gotoAndStop(1);
    // A text whose name contains "nai" keeps the letters as its target, with no switch offered.
    toggle7_btn->setVisible(!object.name().contains(QLatin1String("nai")));
  }
  if (toggle7_txt) toggle7_txt->setVisible(toggle7_btn->visible());
}

// ---------------------------------------------------------------- opening

void Filter7::exe() {
  Tools::exe();
  if (!mc) return;
  // Closing comes first because remove1 clears closePanel when it holds this tool's number; run
  // later, it would wipe the value set below.
  if (panel_sp) remove1();
  mc->closePanel = QString::number(kNumber);
  mc->switchTool(QString::number(kNumber));
  bar.resetSlots();
  panel();
}

// Without a usable selection only the sheet, its close button and a notice are built. The control
// pointers then stay null, and text_bl keeps the other methods away from them.
void Filter7::panel() {
  ToolPanel::Options options;
  options.color = kSheetColor;
  sheet_ = std::make_unique<ToolPanel>(mc, options, [this] { remove1(); });
  panel_sp = sheet_->sheet();
  remove_btn = sheet_->closeButton();
  panel_sp->addEventListener(stage::EventType::Press, [this](stage::Event& e) { mouseDown(e); });
  panel_sp->addEventListener(stage::EventType::Release, [this](stage::Event& e) { mouseUp(e); });
  // Leaving the sheet counts as a release, so a press on the bar does not stay active once the
  // pointer has gone.
  panel_sp->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { mouseUp(e); });

  // Left of the slider's knob, which reaches x 170 at the left end of its travel.
  b_txt = panel_sp->add(label(QStringLiteral("b_txt"), QRectF(6, 308, 160, 50), 18, 0xEE0000,
                              QStringLiteral("tap the bar, come out point")));
  if (!usable()) {
    b_txt->setText(QStringLiteral("notice ! Choose text"));
    text_bl = false;
    return;
  }
  text_bl = true;
  bar.make(*panel_sp);

  // This button has no listener of its own: mouseDown recognises it by name, so the name here and
  // the one tested there must agree.
  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34, QStringLiteral("Vera"));
  paste->setSize(140, 68);
  paste->setPosition(566, 8);
  paste_btn = panel_sp->add(std::move(paste));

  auto alpha = captionButton(QStringLiteral("alpha_btn"), QStringLiteral("transparent"), 17, QStringLiteral("Vera"));
  alpha->setSize(110, 50);
  alpha->setPosition(604, 92);
  alpha_btn = panel_sp->add(std::move(alpha));

  // The radio buttons keep a plain pointer to this group, so it is a member and is destroyed after
  // the sheet that owns them.
  alphaGrp = std::make_unique<stage::RadioGroup>(QStringLiteral("alphaGrp"));
  stage::TextFormat rf;
  rf.fontFamily = QStringLiteral("Vera");
  rf.fontSize = 17;
  rf.bold = true;
  rf.color = 0x333333;
  const std::pair<const char*, const char*> choices[] = {{"width", "blurX"}, {"height", "blurY"}};
  // Rows are 38 apart and 34 high, leaving a gap of 4: width stands at 152 and height at 190.
  double y = 152;
  for (const auto& [caption, value] : choices) {
    auto b = std::make_unique<stage::RadioButton>(QStringLiteral("alphaGrp_btn"), QString::fromLatin1(caption),
                                                  QString::fromLatin1(value));
    b->setCaptionFormat(rf);
    b->setSize(110, 34);
    b->setPosition(606, y);
    b->setGroup(alphaGrp.get());
    b->addEventListener(stage::EventType::Click, [this](stage::Event& e) { alphaButton(e); });
    radios_.push_back(panel_sp->add(std::move(b)));
    y += 38;
  }

  f_txt = panel_sp->add(label(QStringLiteral("f_txt"), QRectF(20, 258, 520, 32), 20, 0x333333,
                              QStringLiteral("outside  ←   letter   →  inside")));

  auto inner = std::make_unique<ToggleI>(QStringLiteral("toggle_btn"), QStringLiteral("in\u3000\u3000out"));
  inner->setPosition(370, 4);
  toggle_btn = panel_sp->add(std::move(inner));

  auto target = std::make_unique<ToggleI>(QStringLiteral("toggle7_btn"), QStringLiteral("bg   word"));
  target->setPosition(96, 4);
  toggle7_btn = panel_sp->add(std::move(target));
  toggle7_txt = panel_sp->add(label(QStringLiteral("toggle7_txt"), QRectF(274, 16, 90, 30), 22, 0x333333,
                                    QStringLiteral("effect")));

  if (Setting* s = mc->settingClass.get()) {
    s->addColorPicker(*panel_sp, 638, 236);
    if (stage::SwatchPicker* cp = s->cp1) {
      // The picker belongs to the settings, not to this panel, so the listener's id is kept for
      // remove1. The picker is looked up again at each change, with the event's colour as
      // fallback.
      pickId_ = cp->addEventListener(stage::EventType::Change, [this](stage::Event& e) {
        e.stopImmediatePropagation();
        stage::SwatchPicker* picker = mc && mc->settingClass ? mc->settingClass->cp1 : nullptr;
        bar.colorPicTest(picker ? picker->selectedColor() : e.color);
      });
    }
  }

  // New filters for this opening, bound to the selected object; the switch follows it.
  boundObject_ = {};
  // The switch and its label must already exist, since bindTo sets their frame and visibility.
  // usable() has made sure that currentSP is not null.
  bindTo(*mc->currentSP);
  switchFilter();
  targetId_ = toggle7_btn->addEventListener(stage::EventType::Click, [this](stage::Event& e) { toggle7(e); });
}

// ---------------------------------------------------------------- presses

QString Filter7::pressedName(stage::Node* n) const {
  // Climbs from the node hit to a direct child of the sheet or the bar, so a press on a caption
  // inside paste_btn gives "paste_btn". Bare sheet gives the sheet's own name, and a node outside
  // gives an empty string.
  for (; n; n = n->parent()) {
    stage::Node* parent = n->parent();
    if (parent == panel_sp || (bar.bar_sp && parent == bar.bar_sp)) return n->name();
    if (n == panel_sp) return n->name();
  }
  return {};
}

void Filter7::mouseDown(stage::Event& e) {
  if (!panel_sp) return;
  const QString name = pressedName(e.target);
  if (text_bl) bar.clearing();
  if (name == QLatin1String("paste_btn")) {
    // The panel closes before the paste. usable() depends only on Main's selection, so it can
    // still be asked afterwards.
    remove1();
    if (usable()) mc->pasteMC(mc->currentSP->name());
    return;
  }
  if (name == QLatin1String("remove_btn")) {
    remove1();
    return;
  }
  if (name == QLatin1String("toggle_btn")) {
    // On means frame 2 and an inner glow, off means frame 1 and an outer one. handOver reads
    // gradientType when it next receives stops.
    toggle_bl = !toggle_bl;
    if (toggle_btn) toggle_btn->gotoAndStop(toggle_bl ? 2 : 1);
    gradientType = toggle_bl ? QStringLiteral("inner") : QStringLiteral("outer");
    bar.preview();
    return;
  }
  if (text_bl) bar.press(name, e);
}

void Filter7::mouseUp(stage::Event& e) {
  if (!panel_sp || !text_bl) return;
  bar.release(pressedName(e.target));
}

void Filter7::alphaButton(stage::Event& e) {
  auto* b = dynamic_cast<stage::RadioButton*>(e.currentTarget);
  if (!b) return;
  selectedAlpha = b->value().toString();
  selectSlider();
}

void Filter7::selectSlider() {
  if (!mc) return;
  // Choosing the other blur replaces the slider, while choosing the same one again keeps the
  // slider already standing.
  if (slider && old_selectedAlpha != selectedAlpha) removeSlider();
  if (slider) return;
  double x = 0;
  unsigned kind = 0;
  if (selectedAlpha == QLatin1String("blurX")) {
    kind = 9;
    // The knob starts at the stored blur, 9 units of travel for each unit of blur: a blur of 10
    // gives 199 + 90 = 289.
    x = 199 + 9 * blurX;
  } else if (selectedAlpha == QLatin1String("blurY")) {
    kind = 10;
    x = 199 + 9 * blurY;
  } else {
    return;
  }
  slider = std::make_unique<SliderClass>(mc, kind, 0, this);
  slider->add(x);
  old_selectedAlpha = selectedAlpha;
}

// Does nothing when no slider stands, so the bar's hook, selectSlider and remove1 can all call it
// freely.
void Filter7::removeSlider() {
  if (slider) slider->remove();
  slider.reset();
}

void Filter7::releaseSlider(const QString& name, double value) {
  if (!panel_sp || !text_bl || !usable()) return;
  if (name == QLatin1String("font_alpha")) {
    bar.releaseSlider(name, value);
    return;
  }
  if (name != QLatin1String("blurX") && name != QLatin1String("blurY")) return;
  // Called for its effect as much as its answer: a newly selected object gets its own filters
  // here, before targetFilter looks for one.
  if (!target()) return;
  // A slider value of 2 becomes a blur of 10. The result is stored even when no filter is found,
  // so the next slider starts from it.
  const double blur = value * 5;
  stage::GradientGlowFilter* f = targetFilter();
  if (name == QLatin1String("blurX")) {
    blurX = blur;
    if (f) f->blurX = blur;
  } else {
    blurY = blur;
    if (f) f->blurY = blur;
  }
  switchFilter();
}

// ---------------------------------------------------------------- stops and refresh

void Filter7::handOver(const ColorPointBar::Stops& stops) {
  // target() comes last in the test because it may append filters, which must not happen for a
  // closed panel or an unusable selection.
  if (panel_sp && text_bl && usable() && target()) {
    if (stage::GradientGlowFilter* f = targetFilter()) {
      f->colors.assign(stops.colors.begin(), stops.colors.end());
      f->alphas = stops.alphas;
      f->ratios = stops.ratios;
      f->type = gradientType == QLatin1String("inner") ? stage::EffectType::Inner : stage::EffectType::Outer;
    }
  }
  switchFilter();
}

void Filter7::switchFilter() {
  if (!mc || !mc->currentSP) return;
  stage::Node* object = mc->currentSP;
  // Only this opening's lists, and only on the object they were made for.
  if (boundObject_.get() != object) return;
  // A letters' glow is set on the first child, which must be a text field; otherwise nothing
  // changes. The list is handed over whole, so other filters in it are applied too.
  if (lettersChosen()) {
    stage::FilterList* list = effect_ary();
    stage::Node* letters = object->at(0);
    if (!list || !letters || !dynamic_cast<stage::TextField*>(letters)) return;
    letters->setFilters(*list);
  } else {
    stage::FilterList* list = effect_bg_ary();
    if (!list) return;
    object->setFilters(*list);
  }
}

void Filter7::toggle7(stage::Event& e) {
  e.stopPropagation();
  if (!usable() || !toggle7_btn) return;
  toggle7_btn->flip();
}

void Filter7::changeToggle(const QString& boxFlag) {
  if (!panel_sp || !text_bl) return;
  // Rebinding sets the switch's visibility itself, so it has to run before the flag is applied.
  // Any flag other than "aru" hides the switch and its label.
  selectionChanged();
  const bool show = boxFlag == QLatin1String("aru");
  if (toggle7_btn) toggle7_btn->setVisible(show);
  if (toggle7_txt) toggle7_txt->setVisible(show);
}

void Filter7::selectionChanged() {
  if (!panel_sp || !text_bl || !mc || !mc->currentSP) return;
  // Only binds; the new object shows the glow once a later change reaches switchFilter.
  if (boundObject_.get() != mc->currentSP && usable()) bindTo(*mc->currentSP);
}

// ---------------------------------------------------------------- closing

void Filter7::remove1() {
  // The picker, the switch's listener and the bar exist only if the panel opened on a usable
  // selection, and they are taken down while the sheet still stands.
  if (panel_sp && text_bl) {
    if (Setting* s = mc ? mc->settingClass.get() : nullptr) {
      if (s->cp1) s->cp1->removeEventListener(pickId_);
      s->removeColorPicker(*panel_sp);
    }
    if (toggle7_btn) toggle7_btn->removeEventListener(targetId_);
    bar.remove();
    removeSlider();
  }
  radios_.clear();
  // Destroys the sheet with its children. The plain pointers cleared below refer to those children
  // and would otherwise dangle, and the null panel_sp marks the panel as closed.
  sheet_.reset();
  alphaGrp.reset();
  pickId_ = targetId_ = 0;
  panel_sp = nullptr;
  remove_btn = nullptr;
  b_txt = nullptr;
  paste_btn = alpha_btn = nullptr;
  f_txt = nullptr;
  toggle_btn = toggle7_btn = nullptr;
  toggle7_txt = nullptr;
  toggle_bl = false;
  gradientType = QStringLiteral("outer");
  // Cleared only while it still names this tool, so another panel's entry survives.
  if (mc && mc->closePanel == QString::number(kNumber)) mc->closePanel.clear();
}
