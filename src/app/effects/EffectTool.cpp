/*
 * Runs an effect panel from opening to closing and carries its changes to the selected object. A
 * button tap builds the sheet and binds new filters to the selection; a tap on a value label
 * brings up its slider, and slider, colour and inner/outer events write into the bound filters and
 * end in applyFilters, which sets the list on the display node. These handlers get the object
 * through target(), which rebinds when the selection has moved, so the earlier object's filters
 * stay as they were. The sheet owns its controls, and the raw pointers to them hold until
 * closePanel.
 */
#include "app/controls/CaptionText.h"
#include "app/objects/MovableName.h"
#include "app/effects/EffectTool.h"

#include <QStringList>
#include <algorithm>

#include "app/controls/CaptionButton.h"
#include "app/editor/Editor.h"
#include "app/controls/TwoStateSwitch.h"
#include "app/effects/EffectSettings.h"
#include "app/effects/BlurEffectTool.h"
#include "app/effects/GlowTool.h"
#include "app/effects/BevelTool.h"
#include "app/effects/HardRimGlowTool.h"
#include "app/effects/DropShadowTool.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/LabelButton.h"
#include "app/controls/ToolPanel.h"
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
  // Measures the caption in a throwaway field of the label's font size and adds 36 for the
  // margins: a text 120 wide gives 156, while one 80 wide gives 116 and is raised to the minimum
  // of 130.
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
  // showSlider returns before it gets here for a key outside these five.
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

// The base is initialised before profile_, so the number is read before the profile is moved from.
EffectTool::EffectTool(Editor* root, std::unique_ptr<stage::Clip> button, Profile profile)
    : Tool(root, named(std::move(button), profile.number)), profile_(std::move(profile)) {}

EffectTool::~EffectTool() {
  // The colour listener captures this tool but sits on a picker reached through the editor's text
  // style, so it has to be detached before the tool goes.
  if (panelSheet) closePanel();
}

// ---------------------------------------------------------------- bound lists and filters

stage::FilterList* EffectTool::lettersFilterList() const { return editor ? letters_.list(editor->letterFilters) : nullptr; }

stage::FilterList* EffectTool::wholeFilterList() const { return editor ? whole_.list(editor->objectFilters) : nullptr; }

stage::Filter* EffectTool::lettersFilter() const { return editor ? letters_.filter(editor->letterFilters) : nullptr; }

stage::Filter* EffectTool::wholeFilter() const { return editor ? whole_.filter(editor->objectFilters) : nullptr; }

bool EffectTool::usable() const {
  // The frame must be a child of the selected object itself; a frame still sitting on another
  // object does not count.
  return editor && editor->selectedObject && editor->selectionFrame && editor->selectionFrame->parent() == editor->selectedObject;
}

bool EffectTool::onShape(const stage::Node& object) const {
  return !profile_.shapeAsText && isShapeName(object.name());
}

stage::Node* EffectTool::target() {
  if (!editor || !editor->selectedObject) return nullptr;
  stage::Node* object = editor->selectedObject;
  if (boundObject_.get() == object) {
    // The blur tool goes on with the object it is bound to even when it lost the frame.
    return usable() || profile_.shapeAsText ? object : nullptr;
  }
  // A newly selected object needs its frame whatever the profile; the exemption above covers just
  // the object already bound.
  if (!usable()) return nullptr;
  // Another object was selected while the panel is open: it gets filters of its own
  // rather than changes to the filters of the object selected before.
  bindTo(*object);
  return object;
}

stage::Filter* EffectTool::filterOf(const stage::Node& object, bool letters) const {
  // A binding may still belong to an earlier object, since binding a shape leaves letters_ alone,
  // so the object is compared before its filter is given out. On a shape a request for the letters
  // falls through to the whole-object filter.
  if (letters && !onShape(object)) return letters_.object.get() == &object ? lettersFilter() : nullptr;
  return whole_.object.get() == &object ? wholeFilter() : nullptr;
}

// Without a switch the letters are the target. bindTo puts the switch on frame 2 for a shape,
// which makes this false there.
bool EffectTool::lettersChosen() const { return !targetSwitch || targetSwitch->currentFrame() == 1; }

// ---------------------------------------------------------------- opening

void EffectTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  if (panelSheet) closePanel();
  // Set after closePanel, which clears openPanel; onColorPicked later compares it with this tool's
  // number.
  editor->openPanel = QString::number(profile_.number);
  editor->switchDrawingMode(QStringLiteral("effect"));
  // The sheet has to exist before bindTo or refuse runs, because they set its switches and put up
  // or drop its notice.
  buildPanel();
  innerChosen = false;
  if (usable()) {
    bindTo(*editor->selectedObject);
  } else {
    refuse();
  }
}

void EffectTool::bindTo(stage::Node& object) {
  dropNotice();
  if (onShape(object)) {
    // A shape gets the whole-object filter alone. letters_ keeps its earlier binding, which is why
    // filterOf and applyFilters compare the bound object first.
    whole_ = FilterBinding::append(editor->objectFilters, object, profile_.makeWhole());
    if (targetSwitch) {
      targetSwitch->setVisible(false);
      targetSwitch->gotoAndStop(2);
    }
    if (profile_.statusOnShape) {
      if (profile_.shapeStatusColor) {
        editor->status(QString(), *profile_.shapeStatusColor);
      } else {
        editor->status(QString());
      }
    }
  } else {
    // Both filters are appended at once, so flipping the target switch later needs no new binding.
    letters_ = FilterBinding::append(editor->letterFilters, object, profile_.makeLetters());
    whole_ = FilterBinding::append(editor->objectFilters, object, profile_.makeWhole());
    if (targetSwitch) {
      targetSwitch->gotoAndStop(1);
      targetSwitch->setVisible(!object.name().contains(QLatin1String("nai")));
    }
  }
  // target() and selectionChanged compare the selection with this, so further changes to the same
  // object reuse these filters instead of appending more.
  boundObject_ = object.ref();
  // The inner/outer switch starts over with the new filters, which are all outer.
  innerChosen = false;
  if (innerOuterSwitch) innerOuterSwitch->gotoAndStop(1);
}

void EffectTool::refuse() {
  if (profile_.refusalColor) {
    editor->status(profile_.refusal, *profile_.refusalColor);
  } else {
    editor->status(profile_.refusal);
  }
  if (!panelSheet) return;
  dropNotice();
  // Under the value labels; with the two role buttons in the right-hand column (down to the
  // panel's y 286) it goes below them, across the panel.
  const QRectF where = profile_.color == ColorControl::LightAndShadow ? QRectF(20, 290, 690, 88)
                                                                        : QRectF(20, 262, 570, 116);
  noticeText = panelSheet->add(plainText(QStringLiteral("notice_txt"), where, profile_.noticeSize, 0xEE0000,
                                         profile_.notice, profile_.noticeFamily, true));
  // Such a tool can go on with its bound object without a frame, so the switch may still be of use
  // here; with nothing selected it is hidden.
  if (profile_.shapeAsText && targetSwitch) {
    stage::Node* selected = editor->selectedObject;
    targetSwitch->setVisible(selected && !selected->name().contains(QLatin1String("nai")));
  }
}

void EffectTool::dropNotice() {
  // The sheet owns the field. Once the sheet is gone there is nothing to remove and just the
  // pointer is cleared.
  if (noticeText && panelSheet) panelSheet->remove(noticeText);
  noticeText = nullptr;
}

void EffectTool::buildPanel() {
  ToolPanel::Options options;
  options.color = kSheetColor;
  sheet_ = std::make_unique<ToolPanel>(
      editor, options, [this] { closePanel(); }, [this](const QString& name, stage::Event& e) { onPanelTap(name, e); });
  panelSheet = sheet_->sheet();
  closeButton = sheet_->closeButton();
  if (closeButton) closeButton->setCached(true);

  auto highlight = std::make_unique<stage::Shape>(QStringLiteral("back_shape"));
  highlight->graphics().beginFill(0xFFFF00);
  highlight->graphics().drawRoundRect(0, 0, 80, 60, 10, 10);
  highlight->graphics().endFill();
  highlight->setPosition(kParkedX, 0);
  highlight->setMouseEnabled(false);
  highlight->setCached(true);
  // Added before the labels, so that it lies behind them.
  valueHighlight = panelSheet->add(std::move(highlight));

  const QString family = profile_.shapeAsText ? QString() : QStringLiteral("Vera");
  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34, family);
  paste->setSize(140, 68);
  paste->setPosition(566, 8);
  paste->setCached(true);
  pasteButton = panelSheet->add(std::move(paste));

  auto target = std::make_unique<TwoStateSwitch>(QStringLiteral("toggle7_btn"), QStringLiteral("text   word"));
  target->setPosition(100, 0);
  // This switch gets no listener of its own: onPanelTap recognises a tap on it and flips it.
  targetSwitch = panelSheet->add(std::move(target));

  if (profile_.innerOuter) {
    auto inner = std::make_unique<TwoStateSwitch>(QStringLiteral("toggle_btn"), QStringLiteral("inner        outer"));
    inner->setPosition(290, 0);
    innerOuterSwitch = panelSheet->add(std::move(inner));
    innerOuterListenerId_ = innerOuterSwitch->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onInnerOuterPress(e); });
  }

  buildColorControl();

  std::size_t row = 0;
  double x = kLabelGap;
  for (const Label& l : profile_.labels) {
    const double w = labelWidth(l.caption);
    // Labels wrap when they would pass the right edge. At the minimum width they start at 20, 170
    // and 320; a fourth at 470 would end at 600, past 570, and moves to the second row. The first
    // label of a row stays whatever its width, and the last row takes all that remain, even past
    // the edge.
    if (x + w > kLabelRight && x > kLabelGap && row + 1 < std::size(kLabelRowY)) {
      ++row;
      x = kLabelGap;
    }
    labels[l.key] = std::make_unique<LabelButton>(l.caption, panelSheet, QRectF(x, kLabelRowY[row], w, kLabelHeight),
                                                  kLabelSize, l.name);
    x += w + kLabelGap;
  }
  panelSheet->setCached(true);
}

void EffectTool::buildColorControl() {
  if (profile_.color == ColorControl::None) return;
  CurrentTextStyle* s = editor->textStyle.get();
  // Without a text style there is no picker, and the panel opens without a colour control.
  if (!s) return;
  s->addColorPicker(*panelSheet, 490, 12);
  if (stage::SwatchPicker* picker = s->colorPicker) {
    pickId_ = picker->addEventListener(stage::EventType::Change, [this](stage::Event& e) { onColorPicked(e); });
  }
  if (profile_.color == ColorControl::Swatch) {
    auto caption = plainText(QStringLiteral("color_txt"), QRectF(470, 58, 84, 26), 20, 0x333333,
                             QStringLiteral("color"), QStringLiteral("Vera"));
    caption->setCached(true);
    panelSheet->add(std::move(caption));
    return;
  }
  // The palette opens only through the two role buttons: the swatch lies under a cover.
  auto cover = std::make_unique<stage::Shape>(QStringLiteral("hide_shape"));
  // Drawn in the sheet's own colour, so the covered swatch looks like empty panel.
  cover->graphics().beginFill(kSheetColor);
  cover->graphics().drawRect(0, 0, 60, 85);
  cover->graphics().endFill();
  cover->setPosition(482, 2);
  cover->setCached(true);
  swatchCover = panelSheet->add(std::move(cover));

  colorRoleGroup = std::make_unique<stage::RadioGroup>(QStringLiteral("colorGrp"));
  stage::TextFormat f;
  f.fontFamily = QStringLiteral("Vera");
  f.fontSize = 20;
  f.bold = true;
  f.color = 0x333333;
  const std::pair<const char*, const char*> roles[] = {{"color of light", "light"}, {"color of shadow", "shadow"}};
  // The buttons are 40 high and 46 apart, so they span 200 to 240 and 246 to 286. refuse places
  // its notice at 290 on the strength of this; a change here must be matched there.
  double y = 200;
  for (const auto& [caption, value] : roles) {
    auto b = std::make_unique<stage::RadioButton>(QStringLiteral("colorGrp_btn"), QString::fromUtf8(caption),
                                                  QString::fromLatin1(value));
    b->setCaptionFormat(f);
    b->setSize(270, 40);
    b->setPosition(420, y);
    b->setCached(true);
    // The button gets a plain pointer to the group, so the group must outlive the buttons;
    // closePanel drops the sheet first.
    b->setGroup(colorRoleGroup.get());
    b->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onColorRoleClick(e); });
    radios_.push_back(panelSheet->add(std::move(b)));
    y += 46;
  }
  colorRoleGroup->setSelectedValue(QStringLiteral("shadow"));
  // Taken from the group so that a refused tap can put back exactly this value.
  roleShown_ = colorRoleGroup->selectedValue();
}

// ---------------------------------------------------------------- taps

void EffectTool::onPanelTap(const QString& name, stage::Event& e) {
  e.stopPropagation();
  if (!panelSheet) return;
  // The tap may land on a part inside the switch, so containment is tested rather than the name.
  // Flipping changes where later edits go and applies nothing by itself.
  if (targetSwitch && e.target && targetSwitch->contains(e.target)) {
    targetSwitch->flip();
    return;
  }
  if (name == QLatin1String("paste_btn")) {
    // Without a usable selection the tap is ignored, except that a shape-as-text tool still closes
    // its panel. The answer is taken before closing, and a true one also means selectedObject is
    // not null for the burn-in below.
    const bool burn = usable();
    if (!burn && !profile_.shapeAsText) return;
    closePanel();
    if (burn) editor->burnInSelected(editor->selectedObject->name());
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
  // usable() is asked first, so even a shape-as-text tool needs the frame to choose a value,
  // though not to take a slider's release.
  stage::Node* object = usable() ? target() : nullptr;
  if (!object) return;
  auto it = labels.find(key);
  if (it != labels.end() && it->second->plateShape && valueHighlight) {
    // The bounds are taken in the sheet's coordinates, where the highlight lives too. It is
    // redrawn to this size because label widths differ.
    const QRectF r = it->second->plateShape->getBounds(panelSheet);
    auto& g = valueHighlight->graphics();
    g.clear();
    g.beginFill(0xFFFF00);
    g.drawRoundRect(0, 0, r.width(), r.height(), 10, 10);
    g.endFill();
    valueHighlight->setPosition(r.x(), r.y());
  }
  // Set before showSlider, which reads the key from here.
  selectedValueKey = key;
  showSlider();
}

void EffectTool::showSlider() {
  if (!editor) return;
  auto shown = sliders.find(shownSliderKey);
  // The entry may be there with a null slider, as removal empties the slot but keeps the key.
  if (shown != sliders.end() && shown->second) {
    shown->second->remove();
    shown->second.reset();
  }
  stage::Node* object = editor->selectedObject;
  const QString& key = selectedValueKey;
  double x = 0;
  if (key == QLatin1String("font_alpha")) {
    // The knob's x is a start offset plus the value times a scale: a transparency of 1 gives 650
    // and 0.5 gives 425.
    x = 200 + 450 * transparency;
  } else if (key == QLatin1String("blurX")) {
    // A width of 0 gives 199, and 4 gives 379.
    x = 199 + 45 * blurX;
  } else if (key == QLatin1String("blurY")) {
    x = 199 + 45 * blurY;
  } else if (key == QLatin1String("angle") || key == QLatin1String("distance")) {
    // Read from the letters' filter on a text, whichever target is chosen.
    stage::Filter* f = object ? filterOf(*object, true) : nullptr;
    std::optional<double> v = f ? effects::value(*f, key) : std::nullopt;
    // No bound filter, or a kind without this setting: the old slider is already off and no new
    // one is shown.
    if (!v) return;
    // An angle of 90 gives 312.5 and 360 gives 650; a distance of 4 gives 379.
    x = key == QLatin1String("angle") ? 200 + 1.25 * *v : 199 + 45 * *v;
  } else {
    return;
  }
  auto& slot = sliders[key];
  slot = std::make_unique<PanelSlider>(editor, sliderKind(key), 0, this);
  slot->add(x);
  shownSliderKey = key;
}

void EffectTool::onSliderReleased(const QString& name, double value) {
  stage::Node* object = target();
  if (!object) return;
  stage::Filter* f = filterOf(*object, lettersChosen());
  // The slider's name serves as the setting key. If the filter has no such setting, the method
  // ends before the remembered blur widths change.
  if (!f || !effects::setValue(*f, name, value)) return;
  if (name == QLatin1String("blurX")) blurX = value;
  if (name == QLatin1String("blurY")) blurY = value;
  applyFilters();
}

void EffectTool::applyFilters() {
  stage::Node* object = target();
  if (!object) return;
  // Sets the full list of the chosen target, not just this tool's filter. The letters' list goes
  // on the object's first child, the whole-object list on the object itself, and in both cases the
  // binding must belong to this very object.
  if (lettersChosen()) {
    stage::FilterList* list = lettersFilterList();
    stage::Node* letters = object->at(0);
    if (!list || !letters || letters_.object.get() != object) return;
    // Outside shape-as-text tools the first child must really be a text field, otherwise nothing
    // is set.
    if (!profile_.shapeAsText && !dynamic_cast<stage::TextField*>(letters)) return;
    letters->setFilters(*list);
  } else {
    stage::FilterList* list = wholeFilterList();
    if (!list || whole_.object.get() != object) return;
    object->setFilters(*list);
  }
}

void EffectTool::onInnerOuterPress(stage::Event& e) {
  e.stopPropagation();
  // target() has to come before the flip: if it rebinds, innerChosen goes back to outer, and this
  // press then turns the new filters to inner.
  stage::Node* object = usable() ? target() : nullptr;
  if (!object || !innerOuterSwitch) return;
  innerChosen = !innerChosen;
  innerOuterSwitch->gotoAndStop(innerChosen ? 2 : 1);
  // On a text both filters follow the switch, whatever the target.
  for (bool letters : {true, false}) {
    // On a shape filterOf would return the whole-object filter for the letters too, so this pass
    // would repeat the next one.
    if (letters && onShape(*object)) continue;
    if (stage::Filter* f = filterOf(*object, letters)) effects::setInner(*f, innerChosen);
  }
  applyFilters();
}

void EffectTool::onColorPicked(stage::Event& e) {
  e.stopImmediatePropagation();
  // The picker comes from the editor's text style, so a pick counts here only while this tool's
  // panel is the open one.
  if (!editor || editor->openPanel != QString::number(profile_.number)) return;
  stage::Node* object = usable() ? target() : nullptr;
  if (!object) return;
  stage::SwatchPicker* picker = editor->textStyle ? editor->textStyle->colorPicker : nullptr;
  const std::uint32_t colour = picker ? picker->selectedColor() : e.color;
  if (profile_.color == ColorControl::LightAndShadow) {
    // The role's colour of the target's bevel only.
    if (stage::Filter* f = filterOf(*object, lettersChosen())) {
      // Any role other than "light" means the shadow colour, including the starting value "font".
      effects::setColor(*f, colour, colorRole == QLatin1String("light"));
    }
  } else {
    for (bool letters : {true, false}) {
      if (letters && onShape(*object)) continue;
      if (stage::Filter* f = filterOf(*object, letters)) effects::setColor(*f, colour);
    }
  }
  applyFilters();
}

void EffectTool::onColorRoleClick(stage::Event& e) {
  auto* b = dynamic_cast<stage::RadioButton*>(e.currentTarget);
  if (!b) return;
  // Without a usable selection the colour control does nothing: no palette to choose from
  // for a colour that would go nowhere, and the buttons keep showing the role they showed.
  if (!usable()) {
    if (colorRoleGroup) colorRoleGroup->setSelectedValue(roleShown_);
    return;
  }
  roleShown_ = b->value();
  // The role is stored before the palette opens, because onColorPicked reads it when the colour
  // arrives.
  colorRole = b->value().toString();
  if (editor && editor->textStyle && editor->textStyle->colorPicker) editor->textStyle->colorPicker->open();
}

void EffectTool::onTextTouched(const QString& boxFlag) {
  if (!panelSheet) return;
  // Must run before the switch is set below: a rebind decides the switch's visibility from the
  // object's name, and the box flag then has the last word.
  selectionChanged();
  if (targetSwitch) targetSwitch->setVisible(boxFlag == QLatin1String("aru"));
}

void EffectTool::selectionChanged() {
  if (!panelSheet || !editor || !editor->selectedObject) return;
  // Touching the bound object again must not append another pair of filters. An object without its
  // frame is left unbound for now; target() tries again at the next change.
  if (boundObject_.get() != editor->selectedObject && usable()) bindTo(*editor->selectedObject);
}

// ---------------------------------------------------------------- closing

void EffectTool::removeSliders() {
  for (auto& [key, slider] : sliders) {
    if (slider) slider->remove();
    // Only the pointer is reset; the key stays in the map, so showSlider tests the slot for null.
    slider.reset();
  }
}

void EffectTool::closePanel() {
  const bool wasOpen = panelSheet != nullptr;
  if (wasOpen) {
    // Listeners, picker and labels are taken off while the sheet still exists, since
    // removeColorPicker needs it. The filter bindings and remembered blur widths are kept, so
    // closing undoes nothing on the object.
    if (innerOuterSwitch) innerOuterSwitch->removeEventListener(innerOuterListenerId_);
    if (CurrentTextStyle* s = editor ? editor->textStyle.get() : nullptr) {
      if (s->colorPicker) s->colorPicker->removeEventListener(pickId_);
      s->removeColorPicker(*panelSheet);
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
  // Goes after the sheet, whose radio buttons point at this group.
  colorRoleGroup.reset();
  innerOuterListenerId_ = pickId_ = 0;
  panelSheet = nullptr;
  closeButton = nullptr;
  pasteButton = nullptr;
  innerOuterSwitch = targetSwitch = nullptr;
  valueHighlight = swatchCover = nullptr;
  noticeText = nullptr;
  // An open panel clears the entry whatever it holds; a call with no panel open clears it only if
  // it names this tool, leaving another tool's number in place.
  if (editor && (wasOpen || editor->openPanel == QString::number(profile_.number))) editor->openPanel.clear();
}

// ---------------------------------------------------------------- lookup

EffectTool* effectToolOf(Editor& editor, int tool) {
  // The case labels are compile-time constants, so two tools given the same number would not
  // compile. The editor keeps ownership of the tool returned.
  switch (tool) {
    case BlurEffectTool::kNumber: return editor.blurEffectTool.get();
    case GlowTool::kNumber: return editor.glowTool.get();
    case BevelTool::kNumber: return editor.bevelTool.get();
    case HardRimGlowTool::kNumber: return editor.hardRimGlowTool.get();
    case DropShadowTool::kNumber: return editor.dropShadowTool.get();
    default: return nullptr;
  }
}
