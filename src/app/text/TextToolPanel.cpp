// The text panel: four tabs (base, format, font, background) over the shared colour picker,
// its press dispatch by control name, the background switch, colour picks and sliders.
#include <QStringList>

#include "app/controls/CaptionText.h"
#include "app/controls/CaptionButton.h"
#include "app/editor/Editor.h"
#include "app/text/TextTool.h"
#include "app/text/CurrentTextStyle.h"
#include "app/text/TextBoxDefaults.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/LabelButton.h"
#include "app/controls/TwoStateSwitch.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/ColorString.h"
#include "stage/text/TextField.h"

namespace {

const QString kCreateHint = QStringLiteral("（ Basic tab ➡ add ）Please create text");
const QString kSwipeHint = QStringLiteral(" You can swipe this tab");
const QString kChooseText = QStringLiteral("Please choose text. and you choose image");

// Where the format highlight waits until a control is chosen.
constexpr double kParkedX = -1000;

// One slider choice: its key and the kind of slider it opens.
struct SliderChoice {
  // The same key names the slot in sliders and the branch in showSlider.
  const char* choice;
  unsigned kind;
};
// A new choice needs an entry here and a branch in showSlider: without the branch no slider opens,
// and without the entry it opens with kind 0.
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
  // Ears are given as left and right edges, not as widths: {200, 400} draws an ear 200 wide. The
  // body may start left of the tab's origin, as the font tab's does.
  auto tab = std::make_unique<stage::Container>(name);
  tab->setY(80);
  auto& g = tab->graphics();
  g.lineStyle(2, 0x888888);
  g.beginFill(color);
  g.drawRect(bodyX, 0, bodyW, 300);
  g.endFill();
  for (const auto& [from, to] : ears) {
    g.beginFill(color);
    // The ear is 90 tall from -80, so its foot reaches 10 into the body and leaves no gap between
    // the two.
    g.drawRoundRect(from, -80, to - from, 90, 24, 24);
    g.endFill();
    // A caption of two lines gets the smaller letters so that both fit the ear's height of 80.
    const double size = caption.contains(QLatin1Char('\n')) ? 30 : 45;
    tab->add(plainText(QStringLiteral("ear_txt"), QRectF(from, -80, to - from, 80), size, 0x333333, caption));
  }
  return tab;
}

// The name is what ties a button to its action: pressControl compares it letter for letter, so a
// name changed here must be changed there too.
std::unique_ptr<LabelButton> label(const QString& caption, stage::Node* tab, QRectF r, const QString& name,
                                   double size = 30) {
  return std::make_unique<LabelButton>(caption, tab, r, size, name);
}

// All captions share one name that pressControl does not know, and nothing keeps a pointer to
// them; the tab owns them.
void caption(stage::Node* tab, const QString& text, QRectF r, std::uint32_t color = 0x333333, double size = 26,
             stage::TextAlign align = stage::TextAlign::Center) {
  tab->add(plainText(QStringLiteral("caption_txt"), r, size, color, text, align));
}

std::unique_ptr<stage::PushButton> sign(const QString& name, const QString& text, double x, double y) {
  auto b = captionButton(name, text, 80, QStringLiteral("TanukiMagic"));
  b->setSize(140, 110);
  b->setPosition(x, y);
  return b;
}

// The name with field 2 (the box flag) replaced.
QString withBoxFlag(const QString& name, const QString& flag) {
  // The name is a comma-separated record: "a,b,nai,d" with the flag "aru" becomes "a,b,aru,d". A
  // name with fewer than three fields has no flag to replace and comes back unchanged.
  QStringList fields = name.split(QLatin1Char(','));
  if (fields.size() < 3) return name;
  fields[2] = flag;
  return fields.join(QLatin1Char(','));
}

}  // namespace

// ---------------------------------------------------------------- opening

void TextTool::onButtonTap() {
  Tool::onButtonTap();
  // A panel still open is taken down first, since buildPanel overwrites panelSheet and the
  // pointers to its controls without looking at their old values.
  if (panelSheet) closePanel();
  if (editor) editor->switchDrawingMode(QStringLiteral("le"));
  buildPanel();
  // The tool's sheet starts over with nothing but a normal weight, so a colour picked earlier does
  // not linger in it.
  style_sheet = stage::StyleSheet();
  stage::TextStyle normal;
  normal.fontWeight = QStringLiteral("normal");
  style_sheet.setStyle(QStringLiteral("div"), normal);
}

// Puts the panel together off the screen and hands it to the editor at the end. From then on the
// editor's tree owns it, and panelSheet and the control pointers stay valid until closePanel
// removes it.
void TextTool::buildPanel() {
  if (!editor) return;
  auto sheet = std::make_unique<stage::Container>(QStringLiteral("panel_le"));
  // The panel's 380 from y 900 end at the screen's foot, 1280: 80 for the ears and 300 for the tab
  // bodies.
  sheet->setY(900);
  sheet->graphics().beginFill(0xF4F1EA);
  sheet->graphics().drawRect(0, 0, 720, 380);
  sheet->graphics().endFill();
  panelSheet = sheet.get();

  // The picker lies under the tabs: never seen or pressed, opened by code.
  if (editor->textStyle) {
    editor->textStyle->addColorPicker(*panelSheet, 600, 300);
    if (stage::SwatchPicker* picker = editor->textStyle->colorPicker) {
      // The id is kept because closePanel must take this listener off the picker before the picker
      // leaves the panel.
      pickId_ = picker->addEventListener(stage::EventType::Change, [this](stage::Event& e) { onColorPicked(e); });
    }
  }
  stage::Container* square = panelSheet->add(ToolPanel::makeCloseSquare(0, 0));
  closeId_ = square->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onCloseTap(e); });

  // The order of adding is the stacking order: Base comes last and so lies on top at opening. The
  // ears overlap in places, Base ending at 250 where Format starts at 200, and the upper tab takes
  // the press there.
  formatTab = panelSheet->add(makeTab(QStringLiteral("tab2_sp"), QStringLiteral("Format"), 0, 720, {{200, 400}}, 0xE4EEFA));
  backgroundTab = panelSheet->add(
      makeTab(QStringLiteral("tab4_sp"), QStringLiteral("back\nground"), 0, 720, {{500, 700}}, 0xE6F5E1));
  // Its controls shape the box, so the tab stays hidden until toggleBox switches the box on.
  backgroundTab->setVisible(false);
  // Three pages of 720 side by side, from -720 to 1440. Each page has an ear of its own, so there
  // is one to press whichever page has been swiped into view.
  fontTab = panelSheet->add(makeTab(QStringLiteral("tab3_sp"), QStringLiteral("F"), -720, 2160,
                                    {{-420, -170}, {350, 550}, {1070, 1270}}, 0xFFFFFF));
  baseTab = panelSheet->add(makeTab(QStringLiteral("tab1_sp"), QStringLiteral("Base"), 0, 720, {{90, 250}}, 0xFFF3D9));

  buildBaseTab();
  buildFormatTab();
  buildBackgroundTab();
  buildFontTab();
  // Caching is turned on once the tabs hold their controls.
  for (stage::Container* tab : {baseTab, formatTab, fontTab, backgroundTab}) tab->setCached(true);

  // A press on the font tab reaches this listener first and then climbs to the panel's, so the tab
  // handles its cells and the panel its ears.
  fontTabId_ = fontTab->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onFontTabPress(e); });
  panelId_ = panelSheet->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onPanelTap(e); });

  // Both alphas start at 0 to agree with the hidden background tab; a text made before the switch
  // is pressed takes its box flag from this.
  boxFillAlpha = boxOutlineAlpha = 0;
  editor->add(std::move(sheet));
}

void TextTool::buildBaseTab() {
  caption(baseTab, QStringLiteral("add"), QRectF(40, 15, 140, 40));
  // The returned pointers do not own the buttons; closePanel sets them to null when the tab goes.
  addButton = baseTab->add(sign(QStringLiteral("add_btn"), QStringLiteral("＋"), 40, 60));
  caption(baseTab, QStringLiteral("remove"), QRectF(200, 15, 140, 40), 0xFF0000);
  deleteButton = baseTab->add(sign(QStringLiteral("subtract_btn"), QStringLiteral("－"), 200, 60));
  editLabel = label(QStringLiteral("editor"), baseTab, QRectF(375, 60, 150, 70), QStringLiteral("edite_myText"));
  pasteLabel = label(QStringLiteral("paste"), baseTab, QRectF(375, 160, 150, 70), QStringLiteral("paste_myText"));
  caption(baseTab, QStringLiteral("background"), QRectF(540, 15, 176, 40));
  boxSwitch = baseTab->add(std::make_unique<TwoStateSwitch>(QStringLiteral("toggle_btn"), QStringLiteral("bg      not")));
  boxSwitch->setPosition(540, 70);
  // Starts empty; pressControl writes the request to choose a text here, and onTextTouched clears
  // it.
  hintText = baseTab->add(plainText(QStringLiteral("b_txt"), QRectF(20, 250, 680, 44), 28, 0xFF0000, QString()));
}

void TextTool::buildFormatTab() {
  auto highlight = std::make_unique<stage::Shape>(QStringLiteral("back1_shape"));
  highlight->graphics().beginFill(0xFFFF00);
  highlight->graphics().drawRoundRect(0, 0, 150, 70, 10, 10);
  highlight->graphics().endFill();
  highlight->setPosition(kParkedX, 0);
  highlight->setMouseEnabled(false);
  // Both highlights go in before the labels, so they show behind the words.
  formatHighlight = formatTab->add(std::move(highlight));
  auto underlineMark = std::make_unique<stage::Shape>(QStringLiteral("back2_shape"));
  underlineMark->graphics().beginFill(0xFFFF00);
  underlineMark->graphics().drawRoundRect(0, 0, 106, 86, 10, 10);
  underlineMark->graphics().endFill();
  // Stands out by 3 on each side of the U button, whose 100 x 80 start at 40, 40.
  underlineMark->setPosition(37, 37);
  underlineMark->setVisible(false);
  underlineMark->setMouseEnabled(false);
  underlineHighlight = formatTab->add(std::move(underlineMark));

  underlineLabel = label(QStringLiteral("U"), formatTab, QRectF(40, 40, 100, 80), QStringLiteral("U_myText"), 40);
  letterSpacingLabel = label(QStringLiteral("letter spacing"), formatTab, QRectF(180, 40, 240, 80), QStringLiteral("z_myText"));
  lineSpacingLabel = label(QStringLiteral("line spacing"), formatTab, QRectF(450, 40, 240, 80), QStringLiteral("x_myText"));
  // The second row ends at the tab's y 200 (screen y 1180), clear of a slider's knob, which
  // reaches up to screen y 1200.
  colorLabel = label(QStringLiteral("color"), formatTab, QRectF(40, 130, 200, 70), QStringLiteral("color_myText"));
  transparencyLabel =
      label(QStringLiteral("transparent"), formatTab, QRectF(270, 130, 240, 70), QStringLiteral("alpha_myText"));
}

// The frame and background rows use the same three columns, and some captions repeat, so the names
// alone tell the buttons apart: "color" is b1_myText in the frame row and c1_myText in the
// background row.
void TextTool::buildBackgroundTab() {
  // The corner control at the left; beside it the frame row and the background row, each
  // headed by its caption, with buttons wide enough for their words. Everything ends at the
  // tab's y 200 (screen y 1180), clear of a slider's knob, which reaches up to screen y 1200.
  cornerLabel =
      label(QStringLiteral("Rounded\ncorners"), backgroundTab, QRectF(20, 38, 140, 162), QStringLiteral("round_myText"), 28);
  caption(backgroundTab, QStringLiteral("frame :"), QRectF(185, 4, 300, 32), 0x333333, 26, stage::TextAlign::Left);
  caption(backgroundTab, QStringLiteral("background :"), QRectF(185, 104, 300, 32), 0x333333, 26, stage::TextAlign::Left);
  outlineWidthLabel = label(QStringLiteral("thickness"), backgroundTab, QRectF(190, 38, 160, 62), QStringLiteral("o_btn_myText"), 26);
  outlineAlphaLabel = label(QStringLiteral("transparent"), backgroundTab, QRectF(365, 38, 180, 62), QStringLiteral("f1_myText"), 26);
  outlineColorLabel = label(QStringLiteral("color"), backgroundTab, QRectF(560, 38, 140, 62), QStringLiteral("b1_myText"), 26);
  boxPaddingLabel = label(QStringLiteral("size"), backgroundTab, QRectF(190, 138, 160, 62), QStringLiteral("size_big_myText"), 26);
  fillAlphaLabel = label(QStringLiteral("transparent"), backgroundTab, QRectF(365, 138, 180, 62), QStringLiteral("e5_myText"), 26);
  fillColorLabel = label(QStringLiteral("color"), backgroundTab, QRectF(560, 138, 140, 62), QStringLiteral("c1_myText"), 26);
}

// ---------------------------------------------------------------- presses

void TextTool::onPanelTap(stage::Event& e) {
  // The press ends at the panel, so nothing that holds the panel sees it.
  e.stopPropagation();
  // Comes before any decision, so each press that gets here closes the open slider, and pressing
  // the same control again opens a fresh one from the stored value.
  removeSliders();
  if (!panelSheet) return;
  stage::Node* target = e.target;
  if (!target) return;
  for (stage::Container* tab : {baseTab, formatTab, fontTab, backgroundTab}) {
    // A tab's origin is the top of its body, so a negative y means an ear. At opening the origin
    // lies at screen y 980 (900 + 80), and a press at 930 gives -50. A press on the body goes on
    // to pressControl, where the tab's name matches nothing.
    if (target == tab && tab->globalToLocal(e.stagePos).y() < 0) {
      earPress(tab);
      return;
    }
  }
  // A press anywhere on the switch, its caption too, is a press on the switch.
  if (boxSwitch && boxSwitch->contains(target)) {
    // The target may be a part inside the switch with a name of its own, so the switch's name is
    // passed instead.
    pressControl(QStringLiteral("toggle_btn"));
    return;
  }
  pressControl(target->name());
}

// The tab is raised whatever is selected; only the message differs. With no selection, or with an
// object of several children that is not a text, it asks for a text to be created. An object with
// at most one child leaves the message as it was.
void TextTool::earPress(stage::Container* tab) {
  if (editor->pictureScalePanel) editor->closePictureScale();
  stage::Node* selected = editor->selectedObject;
  if (!selected) {
    editor->status(kCreateHint, 0xFF0000);
  } else if (selected->numChildren() > 1) {
    if (selectedField()) {
      editor->status(tab == fontTab ? kSwipeHint : QString(), 0xFFFF00);
    } else {
      editor->status(kCreateHint, 0xFF0000);
    }
  }
  raiseTab(tab);
}

// The last child is drawn on top. onSwipe reads the same position to decide whether the font pages
// may move, so raising the font tab is also what turns swiping on.
void TextTool::raiseTab(stage::Container* tab) {
  if (panelSheet && tab && tab->parent() == panelSheet) panelSheet->setIndex(tab, panelSheet->numChildren() - 1);
}

// Adding works without a selection; all the other controls need a selected text. Without one, the
// transparency button explains itself and the rest do nothing.
void TextTool::pressControl(const QString& name) {
  if (name == QLatin1String("add_btn")) {
    editor->status(QString(), 0x555555);
    if (hintText) hintText->setText(QString());
    openInputSheet(QString());
    return;
  }
  // Asked once, before the dispatch, so the branches below can use editor->selectedObject without
  // testing it again.
  const bool textSelected = selectedField() != nullptr;
  if (name == QLatin1String("alpha_myText") && !textSelected) {
    editor->status(kChooseText);
    if (hintText) hintText->setText(kChooseText);
    return;
  }
  if (!textSelected) return;

  if (name == QLatin1String("subtract_btn")) {
    editor->deleteSelected();
  } else if (name == QLatin1String("edite_myText")) {
    startEdit();
  } else if (name == QLatin1String("paste_myText")) {
    // The text is burnt in while it is still the selected object, and the panel closes after that.
    editor->burnInSelected(editor->selectedObject->name());
    closePanel();
  } else if (name == QLatin1String("toggle_btn")) {
    toggleBox();
  } else if (name == QLatin1String("U_myText")) {
    CurrentTextStyle* s = editor->textStyle.get();
    if (!s) return;
    // underlineOn still holds the old state here and is flipped two steps later: from false, the
    // decoration becomes "underline", the mark is shown, and the flag turns true.
    s->textDecoration = underlineOn ? QStringLiteral("none") : QStringLiteral("underline");
    if (underlineHighlight) underlineHighlight->setVisible(!underlineOn);
    underlineOn = !underlineOn;
    // The style is composed from the changed value before it is applied to the text; the spacing
    // sliders keep the same order.
    s->composeStyle();
    s->applyToSelectedText();
  } else if (name == QLatin1String("z_myText")) {
    editor->setModeName(QString());
    moveHighlight(*letterSpacingLabel);
    chooseSlider(QStringLiteral("letterSpace"));
  } else if (name == QLatin1String("x_myText")) {
    editor->setModeName(QString());
    moveHighlight(*lineSpacingLabel);
    chooseSlider(QStringLiteral("leading"));
  } else if (name == QLatin1String("color_myText")) {
    moveHighlight(*colorLabel);
    openPalette(QStringLiteral("font"));
  } else if (name == QLatin1String("alpha_myText")) {
    editor->setModeName(QString());
    moveHighlight(*transparencyLabel);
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

void TextTool::toggleBox() {
  stage::Node* object = editor->selectedObject;
  if (!boxSwitch || !object) return;
  // Read before the switch moves, as the new state is the opposite of the one shown.
  const bool on = !boxSwitchOn();
  boxSwitch->gotoAndStop(on ? 2 : 1);
  // Both alphas jump to fully on or fully off, so a transparency set by slider before does not
  // survive switching off and on.
  boxFillAlpha = boxOutlineAlpha = on ? 1 : 0;
  if (backgroundTab) backgroundTab->setVisible(on);
  const QString oldName = object->name();
  // The flag travels in the object's name: "aru" for a box, "nai" for none. onTextTouched gets
  // such a flag and sets the switch from it.
  object->setName(withBoxFlag(oldName, on ? QStringLiteral("aru") : QStringLiteral("nai")));
  // The selection's name follows the renamed text, so the panels that compare names still
  // find it selected.
  if (editor->selectedName() == oldName) editor->selectedName(object->name());
  // Comes last, so the box is drawn with the new alphas and the new name in place.
  repaint();
}

// Fits the yellow plate to the button instead of just moving it, because the sizes differ: 240 x
// 80 for the spacing buttons, 200 x 70 for the colour button.
void TextTool::moveHighlight(const LabelButton& label) {
  if (!formatHighlight || !label.plateShape || !formatTab) return;
  // The bounds are asked for in the format tab's coordinates, since the highlight is a child of
  // that tab.
  const QRectF r = label.plateShape->getBounds(formatTab);
  auto& g = formatHighlight->graphics();
  g.clear();
  g.beginFill(0xFFFF00);
  g.drawRoundRect(0, 0, r.width(), r.height(), 10, 10);
  g.endFill();
  formatHighlight->setPosition(r.x(), r.y());
}

void TextTool::openPalette(const QString& target) {
  // The colour comes later, through the picker's change event, so the target must be stored before
  // the picker opens; onColorPicked reads it to know what to colour.
  paletteTarget = target;
  if (editor->textStyle && editor->textStyle->colorPicker) editor->textStyle->colorPicker->open();
}

void TextTool::onTextTouched(bool, const QString& boxFlag) {
  if (hintText) hintText->setText(QString());
  // Only "nai" means off; any other flag, an empty one too, shows the switch as on.
  if (boxSwitch) boxSwitch->gotoAndStop(boxFlag == QLatin1String("nai") ? 1 : 2);
}

// ---------------------------------------------------------------- colour picks

void TextTool::onColorPicked(stage::Event& e) {
  // Other listeners on the picker that come after this one do not get the pick.
  e.stopImmediatePropagation();
  // Picks count only while this tool's panel is the open one; closePanel clears openPanel, which
  // ends that.
  if (!editor || editor->openPanel != QLatin1String("16")) return;
  stage::SwatchPicker* picker = editor->textStyle ? editor->textStyle->colorPicker : nullptr;
  const std::uint32_t colour = picker ? picker->selectedColor() : e.color;
  if (paletteTarget == QLatin1String("font")) {
    // Stored before the field is looked up, so a colour picked with no text selected is still
    // kept.
    TextBoxDefaults::textColor = colour;
    if (stage::TextField* field = selectedField()) {
      // Starts from the field's own style and replaces just the colour, so its family, size and
      // other settings stay. A field without a "div" style starts from an empty one.
      stage::TextStyle div = field->styleSheet().style(QStringLiteral("div")).value_or(stage::TextStyle());
      div.color = stage::colorString(colour);
      style_sheet.setStyle(QStringLiteral("div"), div);
      field->setStyleSheet(style_sheet);
    }
  } else if (paletteTarget == QLatin1String("line")) {
    boxOutlineColor = colour;
    repaint();
  } else if (paletteTarget == QLatin1String("bg")) {
    boxFillColor = colour;
    repaint();
  }
}

// ---------------------------------------------------------------- sliders

void TextTool::chooseSlider(const QString& choice) {
  // showSlider takes no argument and reads the key from here, so it must be set first.
  selectedValueKey = choice;
  showSlider();
}

// Opens the slider with its knob at the stored value. Each branch turns a value into an x
// position, mostly 200 for the lowest value and 450 more for the full range; an unknown key opens
// nothing.
void TextTool::showSlider() {
  if (!editor || !editor->selectedObject) return;
  CurrentTextStyle* s = editor->textStyle.get();
  if (!s) return;
  const QString& c = selectedValueKey;
  double x = 0;
  if (c == QLatin1String("font_alpha")) {
    // An alpha of 0.5 puts the knob at 425, halfway between 200 and 650.
    x = textAlpha * 450 + 200;
  } else if (c == QLatin1String("letterSpace")) {
    // The track covers a letter spacing of 0 to 30, 15 units of x for each: 10 gives 350.
    x = s->letterSpace * 450 / 30 + 200;
  } else if (c == QLatin1String("leading")) {
    // The stored leading is 60 more than the slider's value, so 60 comes off first: 75 gives 15 *
    // 15 + 200 = 425.
    x = (s->leading - 60) * 450 / 30 + 200;
  } else if (c == QLatin1String("box_r")) {
    // The range here is 100, so an ellipse of 20 gives 290.
    x = TextBoxDefaults::cornerEllipse * 450 / 100 + 200;
  } else if (c == QLatin1String("box_o")) {
    // 45 units for each step of width, so 10 fills the track and 4 gives 380.
    x = TextBoxDefaults::outlineWidth * 45 + 200;
  } else if (c == QLatin1String("line_alpha")) {
    x = boxOutlineAlpha * 450 + 200;
  } else if (c == QLatin1String("box_w")) {
    x = TextBoxDefaults::padding * 450 / 50 + 170;
  } else if (c == QLatin1String("bg_alpha")) {
    x = boxFillAlpha * 450 + 200;
  } else {
    return;
  }
  unsigned kind = 0;
  for (const auto& k : kChoices) {
    if (c == QLatin1String(k.choice)) kind = k.kind;
  }
  // The first use of a key creates an empty slot, which stays in the map after its slider has
  // gone.
  auto& slot = sliders[c];
  // A slider already open for this choice is kept as it is.
  if (slot) return;
  // The tool passes itself along, and the released value comes back through onSliderReleased.
  slot = std::make_unique<PanelSlider>(editor, kind, 0, this);
  slot->add(x);
}

// Can be called at any time, also with nothing open. The slots are emptied but stay in the map for
// the next use.
void TextTool::removeSliders() {
  for (auto& [choice, slider] : sliders) {
    if (slider) slider->remove();
    slider.reset();
  }
}

// The names that arrive here are not all the keys of showSlider: "letterSpace" reports as
// "l_spacing", "leading" as "r_spacing" and "box_o" as "line_thickness". Letter and box measures
// go through the composed style, the two box alphas just need a repaint, and the text's alpha is
// set on the field directly.
void TextTool::onSliderReleased(const QString& name, double v) {
  stage::TextField* field = selectedField();
  if (!field) return;
  CurrentTextStyle* s = editor->textStyle.get();
  if (!s) return;
  // A field named "under_txt" takes no spacing changes; the two spacing branches return before
  // storing the value, so the current style is untouched too.
  const bool letterFill = field->name() == QLatin1String("under_txt");
  if (name == QLatin1String("font_alpha")) {
    textAlpha = v;
    field->setAlpha(v);
  } else if (name == QLatin1String("l_spacing")) {
    if (letterFill) return;
    s->letterSpace = v;
    s->composeStyle();
    s->applyToSelectedText();
  } else if (name == QLatin1String("r_spacing")) {
    if (letterFill) return;
    // The slider gives 0 upwards and the style stores it with 60 added: 15 becomes 75. showSlider
    // takes the same 60 off, so the two must change together.
    s->leading = v + 60;
    s->composeStyle();
    s->applyToSelectedText();
  } else if (name == QLatin1String("box_r")) {
    TextBoxDefaults::cornerEllipse = v;
    s->composeStyle();
    s->applyToSelectedText();
  } else if (name == QLatin1String("line_thickness")) {
    TextBoxDefaults::outlineWidth = v;
    s->composeStyle();
    s->applyToSelectedText();
  } else if (name == QLatin1String("line_alpha")) {
    // The same field that toggleBox sets to 0 or 1; the slider gives the values between.
    boxOutlineAlpha = v;
    repaint();
  } else if (name == QLatin1String("box_w")) {
    TextBoxDefaults::padding = v;
    s->composeStyle();
    s->applyToSelectedText();
  } else if (name == QLatin1String("bg_alpha")) {
    boxFillAlpha = v;
    repaint();
  }
}

// ---------------------------------------------------------------- closing

void TextTool::onCloseTap(stage::Event& e) {
  // The close square is a child of the panel, so without this the press would go on to onPanelTap
  // after the panel has been taken down.
  e.stopPropagation();
  closePanel();
}

// Also called with no panel open; then it just clears the pointers, the sliders and the editor's
// openPanel. With one open, listeners, picker and labels go first, because they need the panel's
// nodes to be there still.
void TextTool::closePanel() {
  if (panelSheet) {
    if (CurrentTextStyle* s = editor ? editor->textStyle.get() : nullptr) {
      // The listener goes while the picker pointer can still be used, before removeColorPicker
      // takes the picker off the panel.
      if (s->colorPicker) s->colorPicker->removeEventListener(pickId_);
      s->removeColorPicker(*panelSheet);
    }
    panelSheet->removeEventListener(panelId_);
    if (fontTab) fontTab->removeEventListener(fontTabId_);
    panelId_ = fontTabId_ = closeId_ = pickId_ = 0;
    for (auto* labelButton : {&editLabel, &pasteLabel, &underlineLabel, &letterSpacingLabel, &lineSpacingLabel, &colorLabel,
                              &transparencyLabel, &cornerLabel, &outlineWidthLabel, &outlineAlphaLabel, &outlineColorLabel,
                              &boxPaddingLabel, &fillAlphaLabel, &fillColorLabel}) {
      // The label objects belong to the tool, not to the tabs, so each is taken off its tab and
      // then destroyed here.
      if (*labelButton) (*labelButton)->remove();
      labelButton->reset();
    }
    // The parent's remove gives back ownership and nothing keeps it, so the panel and its children
    // are destroyed here.
    if (stage::Node* parent = panelSheet->parent()) parent->remove(panelSheet);
  }
  // These point into the tree just destroyed. Other methods test them for null to tell whether the
  // panel is open, so a new control pointer must be cleared here as well.
  panelSheet = nullptr;
  baseTab = formatTab = fontTab = backgroundTab = nullptr;
  boxSwitch = nullptr;
  hintText = nullptr;
  formatHighlight = underlineHighlight = fontHighlight = nullptr;
  addButton = deleteButton = nullptr;
  removeSliders();
  // From here on onColorPicked ignores picks.
  if (editor) editor->openPanel.clear();
}
