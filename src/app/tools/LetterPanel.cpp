// The text panel: four tabs (base, format, font, background) over the shared colour picker,
// its press dispatch by control name, the background switch, colour picks and sliders.
#include <QStringList>

#include "app/CaptionText.h"
#include "app/CaptionButton.h"
#include "app/Main.h"
#include "app/tools/Letter.h"
#include "app/tools/Setting.h"
#include "app/tools/Setting1.h"
#include "app/tools/SliderClass.h"
#include "app/tools/Text.h"
#include "app/ToggleI.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/ColorString.h"
#include "stage/text/TextField.h"

namespace {

// Runs the text panel from opening to closing. exe() has panel() build the four tabs and their
// controls, and a press that bubbles up to panelFunc() becomes either a tab change or a
// pressControl() call keyed on the pressed node's name. Some controls act on the selected text at
// once; others only record a choice in selectedColor or selectedAlpha and open the palette or a
// slider, whose result arrives later in colorPicTest() or releaseSlider(). The raw pointers to
// tabs and controls are valid only while the panel stands, so remove1() must clear them whenever
// it goes.
const QString kCreateHint = QStringLiteral("（ Basic tab ➡ add ）Please create text");
const QString kSwipeHint = QStringLiteral(" You can swipe this tab");
const QString kChooseText = QStringLiteral("Please choose text. and you choose image");

// Where the format highlight waits until a control is chosen.
constexpr double kParkedX = -1000;

// One slider choice: its kind, report name and where its knob starts.
struct SliderChoice {
  // This string is also the key in the sliders map and the value selectSlider() compares, so the
  // spellings must agree.
  const char* choice;
  unsigned kind;
};
// A choice missing here would still get a slider, but with kind 0. releaseSlider() knows some of
// these settings by other names: letterSpace comes back as l_spacing, leading as r_spacing and
// box_o as line_thickness.
constexpr SliderChoice kChoices[] = {
    {"font_alpha", 5}, {"letterSpace", 14}, {"leading", 15}, {"box_r", 19},
    {"box_o", 8},      {"line_alpha", 6},   {"box_w", 18},   {"bg_alpha", 4},
};

// A plain one-format text field that takes no presses.
std::unique_ptr<stage::TextField> plainText(const QString& name, QRectF r, double size, std::uint32_t color,
                                            const QString& text, stage::TextAlign align = stage::TextAlign::Center) {
  CaptionStyle style;
  style.size = size;
  style.color = color;
  style.align = align;
  return captionText(name, r, text, style);
}

// A tab: a 720 x 300 body from its origin (the panel's y 80) and ears rising 80 above it,
// each with the caption. The ears are the tab's own drawing, so a press on one hits the tab.
std::unique_ptr<stage::Container> makeTab(const QString& name, const QString& caption, double bodyX,
                                          double bodyW, std::initializer_list<std::pair<double, double>> ears,
                                          std::uint32_t color) {
  auto tab = std::make_unique<stage::Container>(name);
  tab->setY(80);
  auto& g = tab->graphics();
  g.lineStyle(2, 0x888888);
  g.beginFill(color);
  g.drawRect(bodyX, 0, bodyW, 300);
  g.endFill();
  for (const auto& [from, to] : ears) {
    g.beginFill(color);
    // The ear is 90 high from y -80, so it reaches 10 into the body and leaves no gap between the
    // two.
    g.drawRoundRect(from, -80, to - from, 90, 24, 24);
    g.endFill();
    // A caption with a line break needs the smaller size to get both of its lines into the ear's
    // height of 80.
    const double size = caption.contains(QLatin1Char('\n')) ? 30 : 45;
    tab->add(plainText(QStringLiteral("ear_txt"), QRectF(from, -80, to - from, 80), size, 0x333333, caption));
  }
  return tab;
}

std::unique_ptr<Text> label(const QString& caption, stage::Node* tab, QRectF r, const QString& name,
                            double size = 30) {
  return std::make_unique<Text>(caption, tab, r, size, name);
}

void caption(stage::Node* tab, const QString& text, QRectF r, std::uint32_t color = 0x333333, double size = 26,
             stage::TextAlign align = stage::TextAlign::Center) {
  tab->add(plainText(QStringLiteral("caption_txt"), r, size, color, text, align));
}

// The name given here is what pressControl() compares, so renaming a button means changing its
// branch there too.
std::unique_ptr<stage::PushButton> sign(const QString& name, const QString& text, double x, double y) {
  auto b = captionButton(name, text, 80, QStringLiteral("TanukiMagic"));
  b->setSize(140, 110);
  b->setPosition(x, y);
  return b;
}

// The name with field 2 (the box flag) replaced.
QString withBoxFlag(const QString& name, const QString& flag) {
  // For example, "a,b,nai,d" with the flag "aru" becomes "a,b,aru,d". A name with fewer than three
  // fields has no flag to replace and comes back unchanged.
  QStringList fields = name.split(QLatin1Char(','));
  if (fields.size() < 3) return name;
  fields[2] = flag;
  return fields.join(QLatin1Char(','));
}

}  // namespace

// ---------------------------------------------------------------- opening

void Letter::exe() {
  Tools::exe();
  // A panel still open must be taken down first, since panel() overwrites panel_sp and the other
  // pointers and the old one could no longer be removed through them.
  if (panel_sp) remove1();
  if (mc) mc->switchTool(QStringLiteral("le"));
  panel();
  // The sheet starts again with nothing but a normal weight; colorPicTest() later replaces this
  // div style with one based on the selected field's own.
  style_sheet = stage::StyleSheet();
  stage::TextStyle normal;
  normal.fontWeight = QStringLiteral("normal");
  style_sheet.setStyle(QStringLiteral("div"), normal);
}

void Letter::panel() {
  if (!mc) return;
  auto sheet = std::make_unique<stage::Container>(QStringLiteral("panel_le"));
  // The panel is 380 high, so from y 900 it ends at 1280, the screen's foot.
  sheet->setY(900);
  sheet->graphics().beginFill(0xF4F1EA);
  sheet->graphics().drawRect(0, 0, 720, 380);
  sheet->graphics().endFill();
  // The local unique_ptr owns the panel until mc takes it at the end; this raw pointer stays valid
  // across that move because the node itself does not change place.
  panel_sp = sheet.get();

  // The picker lies under the tabs: never seen or pressed, opened by code.
  if (mc->settingClass) {
    mc->settingClass->addColorPicker(*panel_sp, 600, 300);
    if (stage::SwatchPicker* cp = mc->settingClass->cp1) {
      // The picker belongs to the settings object and not to this panel, so the id is kept for
      // remove1() to take the listener off again.
      pickId_ = cp->addEventListener(stage::EventType::Change, [this](stage::Event& e) { colorPicTest(e); });
    }
  }
  stage::Container* square = panel_sp->add(ToolPanel::makeCloseSquare(0, 0));
  closeId_ = square->addEventListener(stage::EventType::Press, [this](stage::Event& e) { remove_btnFunc(e); });

  // The order of adding is the order of stacking: the Base tab comes last and so lies in front
  // when the panel opens. raiseTab() changes this order later.
  tab2_sp = panel_sp->add(makeTab(QStringLiteral("tab2_sp"), QStringLiteral("Format"), 0, 720, {{200, 400}}, 0xE4EEFA));
  tab4_sp = panel_sp->add(
      makeTab(QStringLiteral("tab4_sp"), QStringLiteral("back\nground"), 0, 720, {{500, 700}}, 0xE6F5E1));
  // The background controls have no use while the box is off; toggleBox() shows this tab when the
  // switch goes on.
  tab4_sp->setVisible(false);
  // The body runs from -720 to 1440, three screens wide, with one ear in each 720-wide stretch, so
  // that an ear is in view whichever third is on screen.
  tab3_sp = panel_sp->add(makeTab(QStringLiteral("tab3_sp"), QStringLiteral("F"), -720, 2160,
                                  {{-420, -170}, {350, 550}, {1070, 1270}}, 0xFFFFFF));
  tab1_sp = panel_sp->add(makeTab(QStringLiteral("tab1_sp"), QStringLiteral("Base"), 0, 720, {{90, 250}}, 0xFFF3D9));

  // The builders add their controls straight to the tabs, so the tabs must exist by now.
  buildBaseTab();
  buildFormatTab();
  buildBackgroundTab();
  fontTab();
  for (stage::Container* tab : {tab1_sp, tab2_sp, tab3_sp, tab4_sp}) tab->setCached(true);

  fontTabId_ = tab3_sp->addEventListener(stage::EventType::Press, [this](stage::Event& e) { switchFont(e); });
  panelId_ = panel_sp->addEventListener(stage::EventType::Press, [this](stage::Event& e) { panelFunc(e); });

  // Zero for both matches a switch that starts off and a hidden background tab.
  bg_alpha = line_alpha = 0;
  mc->add(std::move(sheet));
}

void Letter::buildBaseTab() {
  caption(tab1_sp, QStringLiteral("add"), QRectF(40, 15, 140, 40));
  add_btn = tab1_sp->add(sign(QStringLiteral("add_btn"), QStringLiteral("＋"), 40, 60));
  caption(tab1_sp, QStringLiteral("remove"), QRectF(200, 15, 140, 40), 0xFF0000);
  subtract_btn = tab1_sp->add(sign(QStringLiteral("subtract_btn"), QStringLiteral("－"), 200, 60));
  edite_myText = label(QStringLiteral("editor"), tab1_sp, QRectF(375, 60, 150, 70), QStringLiteral("edite_myText"));
  paste_myText = label(QStringLiteral("paste"), tab1_sp, QRectF(375, 160, 150, 70), QStringLiteral("paste_myText"));
  caption(tab1_sp, QStringLiteral("background"), QRectF(540, 15, 176, 40));
  toggle_btn = tab1_sp->add(std::make_unique<ToggleI>(QStringLiteral("toggle_btn"), QStringLiteral("bg      not")));
  toggle_btn->setPosition(540, 70);
  // An empty red line at the tab's foot; pressControl() writes the request to choose a text into
  // it.
  b_txt = tab1_sp->add(plainText(QStringLiteral("b_txt"), QRectF(20, 250, 680, 44), 28, 0xFF0000, QString()));
}

void Letter::buildFormatTab() {
  // Both highlights are added before the labels so that they lie behind the words. This first size
  // is only a start, as moveHighlight() redraws the shape to fit the chosen label.
  auto highlight = std::make_unique<stage::Shape>(QStringLiteral("back1_shape"));
  highlight->graphics().beginFill(0xFFFF00);
  highlight->graphics().drawRoundRect(0, 0, 150, 70, 10, 10);
  highlight->graphics().endFill();
  highlight->setPosition(kParkedX, 0);
  highlight->setMouseEnabled(false);
  back1_shape = tab2_sp->add(std::move(highlight));
  auto uLight = std::make_unique<stage::Shape>(QStringLiteral("back2_shape"));
  uLight->graphics().beginFill(0xFFFF00);
  uLight->graphics().drawRoundRect(0, 0, 106, 86, 10, 10);
  uLight->graphics().endFill();
  // The shape is 106 by 86 and the U label 100 by 80 at (40, 40), so it shows as a rim of 3 on
  // each side.
  uLight->setPosition(37, 37);
  uLight->setVisible(false);
  uLight->setMouseEnabled(false);
  back2_shape = tab2_sp->add(std::move(uLight));

  U_myText = label(QStringLiteral("U"), tab2_sp, QRectF(40, 40, 100, 80), QStringLiteral("U_myText"), 40);
  z_myText = label(QStringLiteral("letter spacing"), tab2_sp, QRectF(180, 40, 240, 80), QStringLiteral("z_myText"));
  x_myText = label(QStringLiteral("line spacing"), tab2_sp, QRectF(450, 40, 240, 80), QStringLiteral("x_myText"));
  // The second row ends at the tab's y 200 (screen y 1180), clear of a slider's knob, which
  // reaches up to screen y 1200.
  color_myText = label(QStringLiteral("color"), tab2_sp, QRectF(40, 130, 200, 70), QStringLiteral("color_myText"));
  alpha_myText =
      label(QStringLiteral("transparent"), tab2_sp, QRectF(270, 130, 240, 70), QStringLiteral("alpha_myText"));
}

void Letter::buildBackgroundTab() {
  // The corner control at the left; beside it the frame row and the background row, each
  // headed by its caption, with buttons wide enough for their words. Everything ends at the
  // tab's y 200 (screen y 1180), clear of a slider's knob, which reaches up to screen y 1200.
  round_myText =
      label(QStringLiteral("Rounded\ncorners"), tab4_sp, QRectF(20, 38, 140, 162), QStringLiteral("round_myText"), 28);
  caption(tab4_sp, QStringLiteral("frame :"), QRectF(185, 4, 300, 32), 0x333333, 26, stage::TextAlign::Left);
  caption(tab4_sp, QStringLiteral("background :"), QRectF(185, 104, 300, 32), 0x333333, 26, stage::TextAlign::Left);
  o_btn_myText = label(QStringLiteral("thickness"), tab4_sp, QRectF(190, 38, 160, 62), QStringLiteral("o_btn_myText"), 26);
  f1_myText = label(QStringLiteral("transparent"), tab4_sp, QRectF(365, 38, 180, 62), QStringLiteral("f1_myText"), 26);
  b1_myText = label(QStringLiteral("color"), tab4_sp, QRectF(560, 38, 140, 62), QStringLiteral("b1_myText"), 26);
  size_big_myText = label(QStringLiteral("size"), tab4_sp, QRectF(190, 138, 160, 62), QStringLiteral("size_big_myText"), 26);
  e5_myText = label(QStringLiteral("transparent"), tab4_sp, QRectF(365, 138, 180, 62), QStringLiteral("e5_myText"), 26);
  c1_myText = label(QStringLiteral("color"), tab4_sp, QRectF(560, 138, 140, 62), QStringLiteral("c1_myText"), 26);
}

// ---------------------------------------------------------------- presses

void Letter::panelFunc(stage::Event& e) {
  // The press ends here and does not go on to whatever lies above the panel.
  e.stopPropagation();
  // This comes before any dispatch, so a press anywhere on the panel closes an open slider and
  // selectSlider() finds its slot empty again.
  removeSliders();
  if (!panel_sp) return;
  stage::Node* target = e.target;
  if (!target) return;
  for (stage::Container* tab : {tab1_sp, tab2_sp, tab3_sp, tab4_sp}) {
    // The target is the tab itself only when the press hit its own drawing and none of its
    // controls. The body starts at y 0, so a negative y means an ear: a press at screen y 940 is
    // at -40 in a tab whose origin is at 980.
    if (target == tab && tab->globalToLocal(e.stagePos).y() < 0) {
      earPress(tab);
      return;
    }
  }
  // A press anywhere on the switch, its caption too, is a press on the switch.
  if (toggle_btn && toggle_btn->contains(target)) {
    pressControl(QStringLiteral("toggle_btn"));
    return;
  }
  // Names without a branch in pressControl(), such as that of a tab pressed on its body, have no
  // effect.
  pressControl(target->name());
}

// The hint depends on the selection, but the tab is raised in every case, so the tabs can be
// looked through with no text selected.
void Letter::earPress(stage::Container* tab) {
  if (mc->lane1_tmp) mc->remove_lane_tmp();
  stage::Node* selected = mc->currentSP;
  if (!selected) {
    mc->status(kCreateHint, 0xFF0000);
  } else if (selected->numChildren() > 1) {
    if (selectedField()) {
      // For the tabs other than the font tab the empty string wipes an earlier hint.
      mc->status(tab == tab3_sp ? kSwipeHint : QString(), 0xFFFF00);
    } else {
      mc->status(kCreateHint, 0xFF0000);
    }
  }
  raiseTab(tab);
}

void Letter::raiseTab(stage::Container* tab) {
  // The last child is drawn in front, so with six children the tab moves to index 5.
  if (panel_sp && tab && tab->parent() == panel_sp) panel_sp->setIndex(tab, panel_sp->numChildren() - 1);
}

void Letter::pressControl(const QString& name) {
  // Adding needs no selected text, so it is handled before the checks below. The old hints are
  // cleared first, then the input sheet opens with an empty initial text.
  if (name == QLatin1String("add_btn")) {
    mc->status(QString(), 0x555555);
    if (b_txt) b_txt->setText(QString());
    createText(QString());
    return;
  }
  const bool text = selectedField() != nullptr;
  // Of the controls that need a text, this one says so when there is none; the others just do
  // nothing.
  if (name == QLatin1String("alpha_myText") && !text) {
    mc->status(kChooseText);
    if (b_txt) b_txt->setText(kChooseText);
    return;
  }
  // From here on a text field is selected, which the branches below rely on.
  if (!text) return;

  if (name == QLatin1String("subtract_btn")) {
    mc->removeMC();
  } else if (name == QLatin1String("edite_myText")) {
    startEdit();
  } else if (name == QLatin1String("paste_myText")) {
    mc->pasteMC(mc->currentSP->name());
    // This drops the panel's controls and nulls their pointers, so nothing that uses them may
    // follow in this branch.
    remove1();
  } else if (name == QLatin1String("toggle_btn")) {
    toggleBox();
  } else if (name == QLatin1String("U_myText")) {
    Setting* s = mc->settingClass.get();
    if (!s) return;
    // This line and the next read u_bl as it was before the press, so the flip must come after
    // them. With u_bl false, the text gets "underline", the highlight shows and u_bl ends true.
    s->underline = u_bl ? QStringLiteral("none") : QStringLiteral("underline");
    if (back2_shape) back2_shape->setVisible(!u_bl);
    u_bl = !u_bl;
    s->style();
    s->selectedFont();
  } else if (name == QLatin1String("z_myText")) {
    mc->swtchMode(QString());
    // The highlight marks the format control last chosen and stays there until another one is
    // pressed.
    moveHighlight(*z_myText);
    chooseSlider(QStringLiteral("letterSpace"));
  } else if (name == QLatin1String("x_myText")) {
    mc->swtchMode(QString());
    moveHighlight(*x_myText);
    chooseSlider(QStringLiteral("leading"));
  } else if (name == QLatin1String("color_myText")) {
    moveHighlight(*color_myText);
    openPalette(QStringLiteral("font"));
  } else if (name == QLatin1String("alpha_myText")) {
    mc->swtchMode(QString());
    moveHighlight(*alpha_myText);
    chooseSlider(QStringLiteral("font_alpha"));
  } else if (name == QLatin1String("round_myText")) {
    chooseSlider(QStringLiteral("box_r"));
  } else if (name == QLatin1String("o_btn_myText")) {
    chooseSlider(QStringLiteral("box_o"));
  } else if (name == QLatin1String("f1_myText")) {
    chooseSlider(QStringLiteral("line_alpha"));
  } else if (name == QLatin1String("b1_myText")) {
    openPalette(QStringLiteral("line"));
  } else if (name == QLatin1String("size_big_myText")) {
    chooseSlider(QStringLiteral("box_w"));
  } else if (name == QLatin1String("e5_myText")) {
    chooseSlider(QStringLiteral("bg_alpha"));
  } else if (name == QLatin1String("c1_myText")) {
    openPalette(QStringLiteral("bg"));
  }
}

// The switch state is held in several places that must change together: the toggle's frame, the
// two alphas, the visibility of the background tab and the flag in the object's name.
void Letter::toggleBox() {
  stage::Node* object = mc->currentSP;
  if (!toggle_btn || !object) return;
  const bool on = !switchOn();
  toggle_btn->gotoAndStop(on ? 2 : 1);
  // Switching on makes both the frame and the background fully opaque, whatever the sliders had
  // set before.
  bg_alpha = line_alpha = on ? 1 : 0;
  if (tab4_sp) tab4_sp->setVisible(on);
  const QString oldName = object->name();
  // The flag travels in the third field of the name: "aru" for a box, "nai" for none.
  object->setName(withBoxFlag(oldName, on ? QStringLiteral("aru") : QStringLiteral("nai")));
  // The selection's name follows the renamed text, so the panels that compare names still
  // find it selected.
  if (mc->select_movable() == oldName) mc->select_movable(object->name());
  // The repaint comes last so that it works with the new alphas and the new name.
  repaint();
}

void Letter::moveHighlight(const Text& label) {
  if (!back1_shape || !label.shape || !tab2_sp) return;
  // The bounds are taken in the Format tab's coordinates because the highlight is a child of that
  // tab.
  const QRectF r = label.shape->getBounds(tab2_sp);
  auto& g = back1_shape->graphics();
  // Without clearing, the rectangles drawn for earlier labels would stay visible under the new
  // one.
  g.clear();
  g.beginFill(0xFFFF00);
  g.drawRoundRect(0, 0, r.width(), r.height(), 10, 10);
  g.endFill();
  back1_shape->setPosition(r.x(), r.y());
}

void Letter::openPalette(const QString& target) {
  // The target must be set before the picker opens, since a pick carries only a colour and
  // colorPicTest() looks here for what to paint.
  selectedColor = target;
  if (mc->settingClass && mc->settingClass->cp1) mc->settingClass->cp1->open();
}

void Letter::changeToggle(bool, const QString& boxFlag) {
  if (b_txt) b_txt->setText(QString());
  // Any flag other than "nai", even an empty one, shows the switch as on.
  if (toggle_btn) toggle_btn->gotoAndStop(boxFlag == QLatin1String("nai") ? 1 : 2);
}

// ---------------------------------------------------------------- colour picks

void Letter::colorPicTest(stage::Event& e) {
  e.stopImmediatePropagation();
  // A pick counts only while closePanel holds this value. remove1() clears it, so a pick that
  // comes after closing changes nothing.
  if (!mc || mc->closePanel != QLatin1String("16")) return;
  stage::SwatchPicker* cp = mc->settingClass ? mc->settingClass->cp1 : nullptr;
  // With no picker at hand the colour carried by the event is used.
  const std::uint32_t colour = cp ? cp->selectedColor() : e.color;
  if (selectedColor == QLatin1String("font")) {
    // The colour is stored even when no text is selected; only the restyling below needs a field.
    Setting1::color = colour;
    if (stage::TextField* field = selectedField()) {
      // Starting from the field's own div style keeps its other attributes, so that just the
      // colour changes. A field without that style starts from an empty one.
      stage::TextStyle div = field->styleSheet().style(QStringLiteral("div")).value_or(stage::TextStyle());
      div.color = stage::colorString(colour);
      style_sheet.setStyle(QStringLiteral("div"), div);
      field->setStyleSheet(style_sheet);
    }
  } else if (selectedColor == QLatin1String("line")) {
    line = colour;
    repaint();
  } else if (selectedColor == QLatin1String("bg")) {
    bg = colour;
    repaint();
  }
}

// ---------------------------------------------------------------- sliders

void Letter::chooseSlider(const QString& choice) {
  // The choice is remembered as well as used, because selectSlider() takes it from this member and
  // not as an argument.
  selectedAlpha = choice;
  selectSlider();
}

// Turns the current value of the chosen setting into the knob's starting x. Most choices map their
// range onto a track of 450 that begins at x 200, and releaseSlider() later receives the value in
// the setting's own units.
void Letter::selectSlider() {
  if (!mc || !mc->currentSP) return;
  Setting* s = mc->settingClass.get();
  if (!s) return;
  const QString& c = selectedAlpha;
  double x = 0;
  if (c == QLatin1String("font_alpha")) {
    // An alpha of 0.5 puts the knob at 0.5 * 450 + 200 = 425.
    x = font_alpha * 450 + 200;
  } else if (c == QLatin1String("letterSpace")) {
    // A spacing of 10 out of 30 gives 150 + 200 = 350.
    x = s->letterSpace * 450 / 30 + 200;
  } else if (c == QLatin1String("leading")) {
    // The line pitch is counted from 60, so a lead of 70 is 10 steps along and lands at 350.
    // releaseSlider() adds the same 60 back, and the two must stay equal.
    x = (s->lead - 60) * 450 / 30 + 200;
  } else if (c == QLatin1String("box_r")) {
    // A radius of 20 gives 90 + 200 = 290.
    x = Setting1::round_num * 450 / 100 + 200;
  } else if (c == QLatin1String("box_o")) {
    // One unit of thickness is 45 along the track, so 2 gives 290.
    x = Setting1::line_thickness * 45 + 200;
  } else if (c == QLatin1String("line_alpha")) {
    x = line_alpha * 450 + 200;
  } else if (c == QLatin1String("box_w")) {
    // This one starts from 170 and not from 200: a size of 10 gives 90 + 170 = 260.
    x = Setting1::bg_num * 450 / 50 + 170;
  } else if (c == QLatin1String("bg_alpha")) {
    x = bg_alpha * 450 + 200;
  } else {
    return;
  }
  unsigned kind = 0;
  for (const auto& k : kChoices) {
    if (c == QLatin1String(k.choice)) kind = k.kind;
  }
  // The lookup creates an empty slot on first use. A slot that is already filled means the slider
  // is open, and it is left as it is.
  auto& slot = sliders[c];
  if (slot) return;
  slot = std::make_unique<SliderClass>(mc, kind, 0, this);
  slot->add(x);
}

void Letter::removeSliders() {
  // The map keeps its keys; an empty pointer is what marks a slider as closed. Each slider is told
  // to remove itself before it is destroyed.
  for (auto& [choice, slider] : sliders) {
    if (slider) slider->remove();
    slider.reset();
  }
}

// Stores the value and shows it on the selected text. Corner radius, line thickness, box size and
// the spacings go through the settings object's style() and selectedFont(); the frame and
// background alphas go through repaint().
void Letter::releaseSlider(const QString& name, double v) {
  stage::TextField* field = selectedField();
  if (!field) return;
  Setting* s = mc->settingClass.get();
  if (!s) return;
  // A field with this name takes no letter or line spacing, so those two sliders leave both the
  // field and the stored settings alone.
  const bool letterFill = field->name() == QLatin1String("under_txt");
  if (name == QLatin1String("font_alpha")) {
    font_alpha = v;
    // The text's alpha is set on the field directly and needs neither a restyle nor a repaint.
    field->setAlpha(v);
  } else if (name == QLatin1String("l_spacing")) {
    if (letterFill) return;
    s->letterSpace = v;
    s->style();
    s->selectedFont();
  } else if (name == QLatin1String("r_spacing")) {
    if (letterFill) return;
    // A slider value of 10 is stored as 70, the reverse of the sum in selectSlider().
    s->lead = v + 60;
    s->style();
    s->selectedFont();
  } else if (name == QLatin1String("box_r")) {
    Setting1::round_num = v;
    s->style();
    s->selectedFont();
  } else if (name == QLatin1String("line_thickness")) {
    Setting1::line_thickness = v;
    s->style();
    s->selectedFont();
  } else if (name == QLatin1String("line_alpha")) {
    line_alpha = v;
    repaint();
  } else if (name == QLatin1String("box_w")) {
    Setting1::bg_num = v;
    s->style();
    s->selectedFont();
  } else if (name == QLatin1String("bg_alpha")) {
    bg_alpha = v;
    repaint();
  }
}

// ---------------------------------------------------------------- closing

void Letter::remove_btnFunc(stage::Event& e) {
  // The close square lies inside the panel, so without this the press would go on to panelFunc()
  // after the panel had been taken down.
  e.stopPropagation();
  remove1();
}

// Also works when no panel is open: the teardown is skipped, while the pointers, sliders and
// closePanel are still reset.
void Letter::remove1() {
  if (panel_sp) {
    if (Setting* s = mc ? mc->settingClass.get() : nullptr) {
      // The listener captures this object and the picker is not the panel's own, so it has to come
      // off before the picker is taken out.
      if (s->cp1) s->cp1->removeEventListener(pickId_);
      s->removeColorPicker(*panel_sp);
    }
    panel_sp->removeEventListener(panelId_);
    if (tab3_sp) tab3_sp->removeEventListener(fontTabId_);
    panelId_ = fontTabId_ = closeId_ = pickId_ = 0;
    for (auto* labelButton : {&edite_myText, &paste_myText, &U_myText, &z_myText, &x_myText, &color_myText,
                              &alpha_myText, &round_myText, &o_btn_myText, &f1_myText, &b1_myText,
                              &size_big_myText, &e5_myText, &c1_myText}) {
      // The labels are held by this object and not by the tabs, so they are removed one by one
      // while the tabs still exist.
      if (*labelButton) (*labelButton)->remove();
      labelButton->reset();
    }
    // The node handed back by remove() is not kept, so the panel and all that hangs under it are
    // destroyed here. The raw pointers reset below are dangling from this point.
    if (stage::Node* parent = panel_sp->parent()) parent->remove(panel_sp);
  }
  panel_sp = nullptr;
  tab1_sp = tab2_sp = tab3_sp = tab4_sp = nullptr;
  toggle_btn = nullptr;
  b_txt = nullptr;
  back1_shape = back2_shape = back_shape = nullptr;
  add_btn = subtract_btn = nullptr;
  removeSliders();
  if (mc) mc->closePanel.clear();
}
