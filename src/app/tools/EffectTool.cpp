/*
 * Runs a panel that puts one kind of filter on the selected object; the Profile supplies what
 * differs between tools, such as labels, colour control, filters and wording. Two bindings hold
 * the work, letters_ for an object's text and whole_ for the object itself, with their lists kept
 * on the root. bindTo makes them, and target() rebinds when the selection has changed. A tap on a
 * label leads through chooseValue to a slider; slider releases, colour picks and the inner/outer
 * switch edit the bound filters and end in switchFilter, which sets the list on the object.
 * remove1 takes down what panel() built.
 */
#include "app/CaptionText.h"
#include "app/MovableName.h"
#include "app/tools/EffectTool.h"

#include <QStringList>
#include <algorithm>

#include "app/CaptionButton.h"
#include "app/Main.h"
#include "app/ToggleI.h"
#include "app/tools/EffectSettings.h"
#include "app/tools/Filter1.h"
#include "app/tools/Filter3.h"
#include "app/tools/Filter4.h"
#include "app/tools/Filter5.h"
#include "app/tools/Filter6.h"
#include "app/tools/Setting.h"
#include "app/tools/SliderClass.h"
#include "app/tools/Text.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/TextField.h"

namespace {

using movablename::isShapeName;
using movablename::serialOf;

constexpr std::uint32_t kSheetColor = 0xF4F1EA;
// Where the highlight waits until a value is chosen.
constexpr double kParkedX = -1000;
constexpr double kLabelSize = 28;

// The value labels flow in rows under the switches, left of the colour column.
constexpr double kLabelRowY[] = {110, 200};
constexpr double kLabelRight = 570, kLabelGap = 20, kLabelHeight = 70, kLabelMinWidth = 130;

// How wide a label's plate must be for its caption.
double labelWidth(const QString& caption) {
  // The probe is never shown; it only measures the text. A caption 120 wide needs a plate of 156,
  // while one of 60 gets the minimum, 130.
  stage::TextField probe;
  stage::TextFormat f;
  f.fontSize = kLabelSize;
  probe.setDefaultTextFormat(f);
  probe.setText(caption);
  return std::max(kLabelMinWidth, probe.textWidth() + 36);
}

// Slider kind of each key.
unsigned sliderKind(const QString& key) {
  if (key == QLatin1String("font_alpha")) return 5;
  if (key == QLatin1String("blurX")) return 9;
  if (key == QLatin1String("blurY")) return 10;
  if (key == QLatin1String("distance")) return 11;
  if (key == QLatin1String("angle")) return 12;
  return 0;
}



std::unique_ptr<stage::TextField> plainText(const QString& name, QRectF r, double size, std::uint32_t color,
                                            const QString& text, const QString& family = {}, bool bold = false) {
  CaptionStyle style;
  style.family = family;
  style.size = size;
  style.color = color;
  style.bold = bold;
  style.wordWrap = true;
  return captionText(name, r, text, style);
}

}  // namespace

// profile.number is read before profile is moved from, because the base is built before the
// members.
EffectTool::EffectTool(Main* root, std::unique_ptr<stage::Clip> button, Profile profile)
    : Tools(root, named(std::move(button), profile.number)), profile_(std::move(profile)) {}

EffectTool::~EffectTool() {
  // The palette's listener holds a pointer to this tool, so an open panel must unhook it before
  // the tool goes.
  if (panel_sp) remove1();
}

// ---------------------------------------------------------------- bound lists and filters

stage::FilterList* EffectTool::effect_ary() const { return mc ? letters_.list(mc->effect_obj) : nullptr; }

stage::FilterList* EffectTool::effect_bg_ary() const { return mc ? whole_.list(mc->effect_bg_obj) : nullptr; }

stage::Filter* EffectTool::lettersFilter() const { return mc ? letters_.filter(mc->effect_obj) : nullptr; }

stage::Filter* EffectTool::wholeFilter() const { return mc ? whole_.filter(mc->effect_bg_obj) : nullptr; }

bool EffectTool::usable() const {
  // Being selected is not enough: the frame, focus1_sp, must also sit in the selected object.
  return mc && mc->currentSP && mc->focus1_sp && mc->focus1_sp->parent() == mc->currentSP;
}

bool EffectTool::onShape(const stage::Node& object) const {
  // With shapeAsText set, every object takes the letters path, even one with a shape's name.
  return !profile_.shapeAsText && isShapeName(object.name());
}

stage::Node* EffectTool::target() {
  // May rebind as a side effect, so callers ask for the target before they look up a filter.
  if (!mc || !mc->currentSP) return nullptr;
  stage::Node* object = mc->currentSP;
  if (boundObject_.get() == object) {
    // The blur tool goes on with the object it is bound to even when it lost the frame.
    return usable() || profile_.shapeAsText ? object : nullptr;
  }
  if (!usable()) return nullptr;
  // Another object was selected while the panel is open: it gets filters of its own
  // rather than changes to the filters of the object selected before.
  bindTo(*object);
  return object;
}

stage::Filter* EffectTool::filterOf(const stage::Node& object, bool letters) const {
  // A binding counts only for the object it was made for; after a change of selection the earlier
  // object's filter is not handed out. A shape has no letters, so a request for them gets the
  // whole object's filter.
  if (letters && !onShape(object)) return letters_.object.get() == &object ? lettersFilter() : nullptr;
  return whole_.object.get() == &object ? wholeFilter() : nullptr;
}

// Frame 1 of the switch stands for the letters, any other for the whole object; without a switch
// the answer is letters.
bool EffectTool::lettersChosen() const { return !toggle7_btn || toggle7_btn->currentFrame() == 1; }

// ---------------------------------------------------------------- opening

void EffectTool::exe() {
  Tools::exe();
  if (!mc) return;
  // Comes before closePanel is set, since remove1 clears it.
  if (panel_sp) remove1();
  mc->closePanel = QString::number(profile_.number);
  mc->switchTool(QStringLiteral("effect"));
  // Built before bindTo or refuse runs, as both work on its switches and notice.
  panel();
  toggle_bl = false;
  if (usable()) {
    bindTo(*mc->currentSP);
  } else {
    refuse();
  }
}

void EffectTool::bindTo(stage::Node& object) {
  dropNotice();
  if (onShape(object)) {
    // A shape gets only a filter for the whole. Frame 2 makes lettersChosen() false, and the
    // hidden switch keeps the user from turning it back.
    whole_ = FilterBinding::append(mc->effect_bg_obj, object, profile_.makeWhole());
    if (toggle7_btn) {
      toggle7_btn->setVisible(false);
      toggle7_btn->gotoAndStop(2);
    }
    if (profile_.statusOnShape) {
      if (profile_.shapeStatusColor) {
        mc->status(QString(), *profile_.shapeStatusColor);
      } else {
        mc->status(QString());
      }
    }
  } else {
    letters_ = FilterBinding::append(mc->effect_obj, object, profile_.makeLetters());
    whole_ = FilterBinding::append(mc->effect_bg_obj, object, profile_.makeWhole());
    if (toggle7_btn) {
      toggle7_btn->gotoAndStop(1);
      toggle7_btn->setVisible(!object.name().contains(QLatin1String("nai")));
    }
  }
  // From here target() accepts this object as it is, without appending a second set of filters.
  boundObject_ = object.ref();
  // The inner/outer switch starts over with the new filters, which are all outer.
  toggle_bl = false;
  if (toggle_btn) toggle_btn->gotoAndStop(1);
}

void EffectTool::refuse() {
  if (profile_.refusalColor) {
    mc->status(profile_.refusal, *profile_.refusalColor);
  } else {
    mc->status(profile_.refusal);
  }
  if (!panel_sp) return;
  dropNotice();
  // Under the value labels; with the two role buttons in the right-hand column (down to the
  // panel's y 286) it goes below them, across the panel.
  const QRectF where = profile_.color == ColorControl::LightAndShadow ? QRectF(20, 290, 690, 88)
                                                                        : QRectF(20, 262, 570, 116);
  notice_txt = panel_sp->add(plainText(QStringLiteral("notice_txt"), where, profile_.noticeSize, 0xEE0000,
                                       profile_.notice, profile_.noticeFamily, true));
  if (profile_.shapeAsText && toggle7_btn) {
    stage::Node* selected = mc->currentSP;
    toggle7_btn->setVisible(selected && !selected->name().contains(QLatin1String("nai")));
  }
}

void EffectTool::dropNotice() {
  if (notice_txt && panel_sp) panel_sp->remove(notice_txt);
  notice_txt = nullptr;
}

void EffectTool::panel() {
  ToolPanel::Options options;
  options.color = kSheetColor;
  sheet_ = std::make_unique<ToolPanel>(
      mc, options, [this] { remove1(); }, [this](const QString& name, stage::Event& e) { panelFunc(name, e); });
  panel_sp = sheet_->sheet();
  remove_btn = sheet_->closeButton();
  if (remove_btn) remove_btn->setCached(true);

  // Added before the labels so that it lies behind them when chooseValue moves it under one.
  auto highlight = std::make_unique<stage::Shape>(QStringLiteral("back_shape"));
  highlight->graphics().beginFill(0xFFFF00);
  highlight->graphics().drawRoundRect(0, 0, 80, 60, 10, 10);
  highlight->graphics().endFill();
  highlight->setPosition(kParkedX, 0);
  highlight->setMouseEnabled(false);
  highlight->setCached(true);
  back_shape = panel_sp->add(std::move(highlight));

  const QString family = profile_.shapeAsText ? QString() : QStringLiteral("Vera");
  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34, family);
  paste->setSize(140, 68);
  paste->setPosition(566, 8);
  paste->setCached(true);
  paste_btn = panel_sp->add(std::move(paste));

  auto target = std::make_unique<ToggleI>(QStringLiteral("toggle7_btn"), QStringLiteral("text   word"));
  target->setPosition(100, 0);
  toggle7_btn = panel_sp->add(std::move(target));

  if (profile_.innerOuter) {
    auto inner = std::make_unique<ToggleI>(QStringLiteral("toggle_btn"), QStringLiteral("inner        outer"));
    inner->setPosition(290, 0);
    toggle_btn = panel_sp->add(std::move(inner));
    // This switch has a listener of its own, while the target switch is handled in panelFunc; the
    // id is kept so that remove1 can unhook it.
    knockId_ = toggle_btn->addEventListener(stage::EventType::Press, [this](stage::Event& e) { knockout(e); });
  }

  buildColorControl();

  std::size_t row = 0;
  double x = kLabelGap;
  for (const Label& l : profile_.labels) {
    const double w = labelWidth(l.caption);
    // A label that would pass 570 starts the next row: at 130 wide, x 20, 170 and 320 fit, while
    // 470 would end at 600. The first label of a row stays however wide it is, and the last row
    // runs on past the limit, as there is no third.
    if (x + w > kLabelRight && x > kLabelGap && row + 1 < std::size(kLabelRowY)) {
      ++row;
      x = kLabelGap;
    }
    labels[l.key] = std::make_unique<Text>(l.caption, panel_sp, QRectF(x, kLabelRowY[row], w, kLabelHeight),
                                           kLabelSize, l.name);
    x += w + kLabelGap;
  }
  panel_sp->setCached(true);
}

void EffectTool::buildColorControl() {
  if (profile_.color == ColorControl::None) return;
  Setting* s = mc->settingClass.get();
  if (!s) return;
  s->addColorPicker(*panel_sp, 490, 12);
  if (stage::SwatchPicker* cp = s->cp1) {
    pickId_ = cp->addEventListener(stage::EventType::Change, [this](stage::Event& e) { colorPicTest(e); });
  }
  if (profile_.color == ColorControl::Swatch) {
    auto caption = plainText(QStringLiteral("color_txt"), QRectF(470, 58, 84, 26), 20, 0x333333,
                             QStringLiteral("color"), QStringLiteral("Vera"));
    caption->setCached(true);
    panel_sp->add(std::move(caption));
    return;
  }
  // The palette opens only through the two role buttons: the swatch lies under a cover.
  auto cover = std::make_unique<stage::Shape>(QStringLiteral("hide_shape"));
  cover->graphics().beginFill(kSheetColor);
  cover->graphics().drawRect(0, 0, 60, 85);
  cover->graphics().endFill();
  cover->setPosition(482, 2);
  cover->setCached(true);
  hide_shape = panel_sp->add(std::move(cover));

  colorGrp = std::make_unique<stage::RadioGroup>(QStringLiteral("colorGrp"));
  stage::TextFormat f;
  f.fontFamily = QStringLiteral("Vera");
  f.fontSize = 20;
  f.bold = true;
  f.color = 0x333333;
  const std::pair<const char*, const char*> roles[] = {{"color of light", "light"}, {"color of shadow", "shadow"}};
  // Two buttons 40 high at y 200 and 246 end at 286, the height refuse() places its notice by.
  double y = 200;
  for (const auto& [caption, value] : roles) {
    auto b = std::make_unique<stage::RadioButton>(QStringLiteral("colorGrp_btn"), QString::fromUtf8(caption),
                                                  QString::fromLatin1(value));
    b->setCaptionFormat(f);
    b->setSize(270, 40);
    b->setPosition(420, y);
    b->setCached(true);
    b->setGroup(colorGrp.get());
    b->addEventListener(stage::EventType::Click, [this](stage::Event& e) { clickButton(e); });
    radios_.push_back(panel_sp->add(std::move(b)));
    y += 46;
  }
  colorGrp->setSelectedValue(QStringLiteral("shadow"));
  // Read back as the value to return to when clickButton refuses a change.
  roleShown_ = colorGrp->selectedValue();
}

// ---------------------------------------------------------------- taps

void EffectTool::panelFunc(const QString& name, stage::Event& e) {
  e.stopPropagation();
  if (!panel_sp) return;
  // The pressed node may be a part inside the switch, so containment is tested rather than the
  // name.
  if (toggle7_btn && e.target && toggle7_btn->contains(e.target)) {
    toggle7_btn->flip();
    return;
  }
  if (name == QLatin1String("paste_btn")) {
    // Asked before the panel goes. Without a usable object a shapeAsText tool just closes, while
    // the others keep the panel open and do nothing.
    const bool burn = usable();
    if (!burn && !profile_.shapeAsText) return;
    remove1();
    if (burn) mc->pasteMC(mc->currentSP->name());
    return;
  }
  for (const Label& l : profile_.labels) {
    if (name == l.name) {
      chooseValue(l.key);
      return;
    }
  }
}

void EffectTool::chooseValue(const QString& key) {
  // Stricter than target() alone: even a shapeAsText tool, which may work on without the frame,
  // needs it to choose a value.
  stage::Node* object = usable() ? target() : nullptr;
  if (!object) return;
  auto it = labels.find(key);
  if (it != labels.end() && it->second->shape && back_shape) {
    // The bounds are taken in the sheet's coordinates, where the highlight lies, so it can be put
    // exactly behind the plate.
    const QRectF r = it->second->shape->getBounds(panel_sp);
    auto& g = back_shape->graphics();
    g.clear();
    g.beginFill(0xFFFF00);
    g.drawRoundRect(0, 0, r.width(), r.height(), 10, 10);
    g.endFill();
    back_shape->setPosition(r.x(), r.y());
  }
  selectedAlpha = key;
  selectSlider();
}

void EffectTool::selectSlider() {
  if (!mc) return;
  // The slider on show is found by the key it was made for and goes first, so at most one is up,
  // and none if the checks below return early.
  auto shown = sliders.find(old_selectedAlpha);
  if (shown != sliders.end() && shown->second) {
    shown->second->remove();
    shown->second.reset();
  }
  stage::Node* object = mc->currentSP;
  const QString& key = selectedAlpha;
  double x = 0;
  if (key == QLatin1String("font_alpha")) {
    // Each formula turns a value into a knob position counted from about 200: an alpha of 1 gives
    // 650, a blur of 4 gives 379 and an angle of 360 gives 650.
    x = 200 + 450 * font_alpha;
  } else if (key == QLatin1String("blurX")) {
    x = 199 + 45 * blurX;
  } else if (key == QLatin1String("blurY")) {
    x = 199 + 45 * blurY;
  } else if (key == QLatin1String("angle") || key == QLatin1String("distance")) {
    // Read from the letters' filter on a text, whichever target is chosen.
    stage::Filter* f = object ? filterOf(*object, true) : nullptr;
    std::optional<double> v = f ? effects::value(*f, key) : std::nullopt;
    // No filter bound to this object, or a filter without this property, means no slider.
    if (!v) return;
    x = key == QLatin1String("angle") ? 200 + 1.25 * *v : 199 + 45 * *v;
  } else {
    return;
  }
  auto& slot = sliders[key];
  slot = std::make_unique<SliderClass>(mc, sliderKind(key), 0, this);
  slot->add(x);
  old_selectedAlpha = key;
}

void EffectTool::releaseSlider(const QString& name, double value) {
  stage::Node* object = target();
  if (!object) return;
  stage::Filter* f = filterOf(*object, lettersChosen());
  // A name or value that setValue turns down ends the release here, before the kept blur values,
  // which place the knob next time, are touched.
  if (!f || !effects::setValue(*f, name, value)) return;
  if (name == QLatin1String("blurX")) blurX = value;
  if (name == QLatin1String("blurY")) blurY = value;
  switchFilter();
}

void EffectTool::switchFilter() {
  stage::Node* object = target();
  if (!object) return;
  if (lettersChosen()) {
    stage::FilterList* list = effect_ary();
    stage::Node* letters = object->at(0);
    // The list goes on only if it was made for this object and, outside shapeAsText, only if the
    // first child really is a text field.
    if (!list || !letters || letters_.object.get() != object) return;
    if (!profile_.shapeAsText && !dynamic_cast<stage::TextField*>(letters)) return;
    letters->setFilters(*list);
  } else {
    stage::FilterList* list = effect_bg_ary();
    if (!list || whole_.object.get() != object) return;
    object->setFilters(*list);
  }
}

void EffectTool::knockout(stage::Event& e) {
  e.stopPropagation();
  stage::Node* object = usable() ? target() : nullptr;
  if (!object || !toggle_btn) return;
  toggle_bl = !toggle_bl;
  toggle_btn->gotoAndStop(toggle_bl ? 2 : 1);
  // On a text both filters follow the switch, whatever the target.
  for (bool letters : {true, false}) {
    // filterOf answers a request for a shape's letters with the whole filter, so without this skip
    // that filter would be handled twice.
    if (letters && onShape(*object)) continue;
    if (stage::Filter* f = filterOf(*object, letters)) effects::setInner(*f, toggle_bl);
  }
  switchFilter();
}

void EffectTool::colorPicTest(stage::Event& e) {
  e.stopImmediatePropagation();
  // The palette serves other tools as well; only the one whose panel is open takes the pick.
  if (!mc || mc->closePanel != QString::number(profile_.number)) return;
  stage::Node* object = usable() ? target() : nullptr;
  if (!object) return;
  stage::SwatchPicker* cp = mc->settingClass ? mc->settingClass->cp1 : nullptr;
  const std::uint32_t colour = cp ? cp->selectedColor() : e.color;
  if (profile_.color == ColorControl::LightAndShadow) {
    // The role's colour of the target's bevel only.
    if (stage::Filter* f = filterOf(*object, lettersChosen())) {
      effects::setColor(*f, colour, selectedColor == QLatin1String("light"));
    }
  } else {
    for (bool letters : {true, false}) {
      if (letters && onShape(*object)) continue;
      if (stage::Filter* f = filterOf(*object, letters)) effects::setColor(*f, colour);
    }
  }
  switchFilter();
}

void EffectTool::clickButton(stage::Event& e) {
  auto* b = dynamic_cast<stage::RadioButton*>(e.currentTarget);
  if (!b) return;
  // Without a usable selection the colour control does nothing: no palette to choose from
  // for a colour that would go nowhere, and the buttons keep showing the role they showed.
  if (!usable()) {
    if (colorGrp) colorGrp->setSelectedValue(roleShown_);
    return;
  }
  roleShown_ = b->value();
  selectedColor = b->value().toString();
  // The cover keeps the palette from being opened by a tap, so it is opened here, once the role is
  // known.
  if (mc && mc->settingClass && mc->settingClass->cp1) mc->settingClass->cp1->open();
}

void EffectTool::changeToggle(const QString& boxFlag) {
  if (!panel_sp) return;
  selectionChanged();
  // Set after selectionChanged, because bindTo gives the switch a visibility of its own.
  if (toggle7_btn) toggle7_btn->setVisible(boxFlag == QLatin1String("aru"));
}

void EffectTool::selectionChanged() {
  if (!panel_sp || !mc || !mc->currentSP) return;
  // An object already bound is left alone: binding it again would append further filters to the
  // root's lists and turn the switches back.
  if (boundObject_.get() != mc->currentSP && usable()) bindTo(*mc->currentSP);
}

// ---------------------------------------------------------------- closing

void EffectTool::removeSliders() {
  for (auto& [key, slider] : sliders) {
    if (slider) slider->remove();
    slider.reset();
  }
}

void EffectTool::remove1() {
  const bool wasOpen = panel_sp != nullptr;
  if (wasOpen) {
    // Listeners and the picker come off while the sheet and its children still exist; once sheet_
    // is reset, these pointers would name nodes that are gone.
    if (toggle_btn) toggle_btn->removeEventListener(knockId_);
    if (Setting* s = mc ? mc->settingClass.get() : nullptr) {
      if (s->cp1) s->cp1->removeEventListener(pickId_);
      s->removeColorPicker(*panel_sp);
    }
    for (auto& [key, label] : labels) {
      if (label) label->remove();
    }
  }
  labels.clear();
  removeSliders();
  radios_.clear();
  // The sheet is taken off and dropped here; this may run inside its own tap handler,
  // which ToolPanel allows.
  sheet_.reset();
  // Dropped after the sheet, because its radio buttons were given a bare pointer to this group.
  colorGrp.reset();
  knockId_ = pickId_ = 0;
  panel_sp = nullptr;
  remove_btn = nullptr;
  paste_btn = nullptr;
  toggle_btn = toggle7_btn = nullptr;
  back_shape = hide_shape = nullptr;
  notice_txt = nullptr;
  // closePanel is left alone if no panel was open and it names another tool.
  if (mc && (wasOpen || mc->closePanel == QString::number(profile_.number))) mc->closePanel.clear();
}

// ---------------------------------------------------------------- lookup

EffectTool* effectToolOf(Main& mc, int tool) {
  // The root keeps the ownership. Null comes back for any other number, and for a tool the root
  // holds no object for.
  switch (tool) {
    case Filter1::kNumber: return mc.tool22.get();
    case Filter3::kNumber: return mc.tool24.get();
    case Filter4::kNumber: return mc.tool25.get();
    case Filter5::kNumber: return mc.tool26.get();
    case Filter6::kNumber: return mc.tool27.get();
    default: return nullptr;
  }
}
