// The text panel: its controls by name, the ear hints, the background switch with its box
// flag and alphas, the sliders, the colour picks through the shared picker, and closing.
#include <gtest/gtest.h>

#include "app/text/FontGrid.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/TwoStateSwitch.h"
#include "stage/display/Container.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/text/TextField.h"
#include "text_fixture.h"

// Works the text panel as a finger would, through the TextApp fixture, and checks what each press
// leaves behind. A press on an ear raises its tab, a control on that tab then opens a slider or
// the palette or flips a switch, and the result lands in the tool, in the current style and in the
// selected text. The editor's openPanel mark ties these together: it is "16" while this panel is
// up and empty once it is closed. Many controls act on the selected text, so most tests make one
// first. The box padding and text colour are static in TextBoxDefaults, and the fixture resets
// them for each test.
TEST(TextPanel, ControlsStandOnTheirTabsByName) {
  TextApp t;
  ASSERT_NE(t.tool().panelSheet, nullptr);
  EXPECT_EQ(t.m.openPanel, QStringLiteral("16"));
  const struct {
    const char* tab;
    const char* name;
  } controls[] = {
      {"tab1_sp", "add_btn"},       {"tab1_sp", "subtract_btn"},    {"tab1_sp", "edite_myText"},
      {"tab1_sp", "paste_myText"},  {"tab1_sp", "toggle_btn"},      {"tab1_sp", "b_txt"},
      {"tab2_sp", "U_myText"},      {"tab2_sp", "z_myText"},        {"tab2_sp", "x_myText"},
      {"tab2_sp", "color_myText"},  {"tab2_sp", "alpha_myText"},    {"tab2_sp", "back1_shape"},
      {"tab2_sp", "back2_shape"},   {"tab4_sp", "round_myText"},    {"tab4_sp", "o_btn_myText"},
      {"tab4_sp", "f1_myText"},     {"tab4_sp", "b1_myText"},       {"tab4_sp", "size_big_myText"},
      {"tab4_sp", "e5_myText"},     {"tab4_sp", "c1_myText"},
  };
  for (const auto& c : controls) {
    EXPECT_NE(t.app.find(QStringLiteral("panel_le/%1/%2").arg(c.tab, c.name)), nullptr) << c.tab << "/" << c.name;
  }
  stage::Node* panel = t.tool().panelSheet;
  EXPECT_EQ(panel->y(), 900);
  // The last child is drawn on top, so the open panel has to be the editor's last child.
  EXPECT_EQ(t.m.at(t.m.numChildren() - 1), panel);
  // Bottom up: picker, close square, format, background (hidden), font, base.
  const char* order[] = {"cp1", "remove_btn", "tab2_sp", "tab4_sp", "tab3_sp", "tab1_sp"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(panel->at(i)->name(), QString::fromLatin1(order[i])) << i;
  EXPECT_FALSE(t.tool().backgroundTab->visible());
  // Frame 1 of the switch is off and frame 2 is on.
  EXPECT_EQ(t.tool().boxSwitch->currentFrame(), 1);
  EXPECT_FALSE(t.tool().underlineHighlight->visible());
}

TEST(TextPanel, EarHintsAndRaisingTabs) {
  TextApp t;
  stage::Node* panel = t.tool().panelSheet;
  t.formatEar();
  // With no text made yet, the ear warns in red; once a text exists, the font ear gives a yellow
  // tip and the base ear clears the line.
  EXPECT_EQ(t.status(), QStringLiteral("（ Basic tab ➡ add ）Please create text"));
  EXPECT_EQ(t.statusColor(), 0xFF0000u);
  // An ear raises its tab by making it the panel's last child.
  EXPECT_EQ(panel->at(panel->numChildren() - 1), t.tool().formatTab);

  t.makeText(QStringLiteral("hint"));
  t.fontEar();
  EXPECT_EQ(t.status(), QStringLiteral(" You can swipe this tab"));
  EXPECT_EQ(t.statusColor(), 0xFFFF00u);
  EXPECT_EQ(panel->at(panel->numChildren() - 1), t.tool().fontTab);
  t.baseEar();
  EXPECT_EQ(t.status(), QString());
  EXPECT_EQ(panel->at(panel->numChildren() - 1), t.tool().baseTab);
}

TEST(TextPanel, BackgroundSwitchSetsFlagAlphasAndTab) {
  TextApp t;
  stage::Node* text = t.makeText(QStringLiteral("box"));
  // A text's name is a comma-separated record: tool number, serial, box flag and a colour, as in
  // "16,1,nai,#555555". Index 1 is therefore the serial.
  const QString serial = text->name().split(',')[1];
  t.tapControl(QStringLiteral("tab1_sp"), QStringLiteral("toggle_btn"));
  // Switching on rewrites only the third field, from nai to aru; the other fields must survive
  // because other code finds the text's serial by its place.
  EXPECT_EQ(text->name(), QStringLiteral("16,%1,aru,#555555").arg(serial));
  EXPECT_EQ(t.m.selectedName(), text->name());
  EXPECT_EQ(t.tool().boxSwitch->currentFrame(), 2);
  EXPECT_EQ(t.tool().boxFillAlpha, 1);
  EXPECT_EQ(t.tool().boxOutlineAlpha, 1);
  EXPECT_TRUE(t.tool().backgroundTab->visible());

  // A new text with the switch on starts fully opaque, whatever the sliders set before.
  t.tool().onSliderReleased(QStringLiteral("bg_alpha"), 0.3);
  // Sets a value other than 1, so the opaque start of the next text can be told apart from a
  // leftover.
  EXPECT_EQ(t.tool().boxFillAlpha, 0.3);
  stage::Node* boxed = t.makeText(QStringLiteral("boxed"));
  EXPECT_TRUE(boxed->name().contains(QStringLiteral(",aru,")));
  EXPECT_EQ(t.tool().boxFillAlpha, 1);

  // Off again: every redraw forces both alphas to 0, whatever a slider sets.
  t.tapControl(QStringLiteral("tab1_sp"), QStringLiteral("toggle_btn"));
  // The switch acts on the selected text, which is now the second one.
  EXPECT_TRUE(boxed->name().contains(QStringLiteral(",nai,")));
  EXPECT_FALSE(t.tool().backgroundTab->visible());
  t.tool().onSliderReleased(QStringLiteral("bg_alpha"), 0.8);
  EXPECT_EQ(t.tool().boxFillAlpha, 0);
  t.tool().onSliderReleased(QStringLiteral("line_alpha"), 0.8);
  EXPECT_EQ(t.tool().boxOutlineAlpha, 0);

  // A pressed text moves the switch, nothing else.
  t.tool().onTextTouched(false, QStringLiteral("aru"));
  // The frame alone does not mean that the background tab is showing: touching a text moves the
  // switch to 2 while the tab stays hidden and the alpha stays 0.
  EXPECT_EQ(t.tool().boxSwitch->currentFrame(), 2);
  EXPECT_FALSE(t.tool().backgroundTab->visible());
  EXPECT_EQ(t.tool().boxFillAlpha, 0);
}

TEST(TextPanel, PressingABoxedTextOnReopenedPanelOnlyMovesTheSwitch) {
  TextApp t;
  t.tapControl(QStringLiteral("tab1_sp"), QStringLiteral("toggle_btn"));  // nothing selected: no effect
  EXPECT_EQ(t.tool().boxSwitch->currentFrame(), 1);
  // The typed text equals the flag word, so the check below looks for the flag between its commas
  // in the name.
  stage::Node* text = t.makeText(QStringLiteral("aru"));
  t.tapControl(QStringLiteral("tab1_sp"), QStringLiteral("toggle_btn"));
  ASSERT_TRUE(text->name().contains(QStringLiteral(",aru,")));
  t.app.tap(QStringLiteral("panel_le/remove_btn"));
  EXPECT_EQ(t.tool().panelSheet, nullptr);
  EXPECT_EQ(t.m.openPanel, QString());

  t.app.tap(QStringLiteral("lane/16"));
  // A reopened panel starts with its switch off and alpha 0, although the text's name still says
  // aru; pressing the text brings the switch back in line.
  EXPECT_EQ(t.tool().boxSwitch->currentFrame(), 1);
  EXPECT_EQ(t.tool().boxFillAlpha, 0);
  const QPointF c = t.app.centreOf(TextApp::field(text));
  t.app.press(c.x(), c.y());
  t.app.release(c.x(), c.y());
  EXPECT_EQ(t.tool().boxSwitch->currentFrame(), 2);
  EXPECT_FALSE(t.tool().backgroundTab->visible());
}

TEST(TextPanel, SlidersStartAtTheCurrentValuesAndApplyOnRelease) {
  TextApp t;
  stage::Node* text = t.makeText(QStringLiteral("slide"));
  t.formatEar();
  t.tapControl(QStringLiteral("tab2_sp"), QStringLiteral("z_myText"));
  ASSERT_TRUE(t.tool().sliders[QStringLiteral("letterSpace")]);
  stage::Node* knob = t.tool().sliders[QStringLiteral("letterSpace")]->knobClip;
  // The track runs from x 200 to 650, 450 px for the full range. Letter space 5 of 30 gives 5 x
  // 450 / 30 + 200 = 275, which is where the press below takes hold of the knob.
  EXPECT_DOUBLE_EQ(knob->x(), 5 * 450.0 / 30 + 200);
  // The highlight has moved over the chosen control.
  EXPECT_GT(t.tool().formatHighlight->x(), 0);
  t.app.press(275, 1230);
  t.app.move(350, 1230);
  t.app.release(350, 1230);
  // Released at 350: (350 - 200) x 30 / 450 = 10, stored in the style record and written to the
  // selected text.
  EXPECT_DOUBLE_EQ(t.textStyle().letterSpace, 10);
  EXPECT_EQ(TextApp::div(text).letterSpacing.value_or(-1), 10);

  // Any press on the panel takes the open slider down.
  t.app.tap(700, 1250);
  EXPECT_FALSE(t.tool().sliders[QStringLiteral("letterSpace")]);

  // The box-size knob starts 30 px left of the value's place: a release there sets 50/3.
  t.baseEar();
  t.tapControl(QStringLiteral("tab1_sp"), QStringLiteral("toggle_btn"));
  t.backgroundEar();
  t.tapControl(QStringLiteral("tab4_sp"), QStringLiteral("size_big_myText"));
  ASSERT_TRUE(t.tool().sliders[QStringLiteral("box_w")]);
  // The box range is 50, so the default padding of 20 belongs at 20 x 450 / 50 + 200 = 380, and
  // the knob stands 30 short of that. A release turns the position into a value without that
  // offset: (350 - 200) x 50 / 450 = 50 / 3.
  EXPECT_DOUBLE_EQ(t.tool().sliders[QStringLiteral("box_w")]->knobClip->x(), 350);
  t.app.tap(350, 1230);
  EXPECT_NEAR(TextBoxDefaults::padding, 50.0 / 3, 1e-9);

  // Text transparency: its own slot and the tool's textAlpha.
  t.formatEar();
  t.tapControl(QStringLiteral("tab2_sp"), QStringLiteral("alpha_myText"));
  ASSERT_TRUE(t.tool().sliders[QStringLiteral("font_alpha")]);
  // Alpha runs from 0 to 1 over the same track: 1 stands at 650, and 425 is halfway, 0.5.
  EXPECT_DOUBLE_EQ(t.tool().sliders[QStringLiteral("font_alpha")]->knobClip->x(), 650);
  t.app.press(650, 1230);
  t.app.move(425, 1230);
  t.app.release(425, 1230);
  EXPECT_DOUBLE_EQ(t.tool().textAlpha, 0.5);
  EXPECT_DOUBLE_EQ(TextApp::field(text)->alpha(), 0.5);
}

TEST(TextPanel, TransparentWithoutATextWritesItsMessage) {
  TextApp t;
  t.formatEar();
  t.tapControl(QStringLiteral("tab2_sp"), QStringLiteral("alpha_myText"));
  EXPECT_EQ(t.status(), QStringLiteral("Please choose text. and you choose image"));
  EXPECT_EQ(t.tool().hintText->text(), QStringLiteral("Please choose text. and you choose image"));
  // A map that never got a slider and an entry that holds none both count as no open slider.
  EXPECT_TRUE(t.tool().sliders.empty() || !t.tool().sliders[QStringLiteral("font_alpha")]);
}

TEST(TextPanel, ColourPicksRecolourTheSelectedTextAndTheBox) {
  TextApp t;
  stage::Node* text = t.makeText(QStringLiteral("colour"));
  CurrentTextStyle& s = t.textStyle();
  t.formatEar();
  t.tapControl(QStringLiteral("tab2_sp"), QStringLiteral("color_myText"));
  ASSERT_TRUE(s.paletteOpen);
  ASSERT_NE(s.paletteCover, nullptr);
  // The cover is the editor's top child, above the panel, while the palette is open.
  EXPECT_EQ(t.m.at(t.m.numChildren() - 1), s.paletteCover);

  // Taps the middle of a swatch on the screen, so the pick takes the same path as a finger. The
  // palette must already be open, and a failed ASSERT here leaves only the lambda, not the test.
  auto pick = [&](int index) {
    stage::Node* palette = s.colorPicker->palette();
    ASSERT_NE(palette, nullptr);
    const QPointF at = palette->localToGlobal(s.colorPicker->swatchRect(index).center());
    t.app.tap(at.x(), at.y());
  };
  // Pins the swatch's colour first, so a reordered palette fails here and not in the checks on the
  // text.
  ASSERT_EQ(CurrentTextStyle::palette()[39], 0x0000FFu);
  pick(39);
  EXPECT_FALSE(s.paletteOpen);
  EXPECT_EQ(s.paletteCover, nullptr);
  EXPECT_EQ(TextBoxDefaults::textColor, 0x0000FFu);
  // The style writes the colour in hex without leading zeros, so 0x0000FF becomes "#ff".
  EXPECT_EQ(TextApp::div(text).color.value_or(QString()), QStringLiteral("#ff"));

  // Box colours: switch on, background tab, outline colour.
  t.baseEar();
  t.tapControl(QStringLiteral("tab1_sp"), QStringLiteral("toggle_btn"));
  t.backgroundEar();
  t.tapControl(QStringLiteral("tab4_sp"), QStringLiteral("b1_myText"));
  ASSERT_TRUE(s.paletteOpen);
  pick(0);
  EXPECT_EQ(t.tool().boxOutlineColor, 0x000000u);
  // The control that opened the palette decides where the colour goes: the outline took black and
  // the text stays blue.
  EXPECT_EQ(TextBoxDefaults::textColor, 0x0000FFu);

  // With another mark in openPanel the pick is ignored; the palette still closes.
  t.tapControl(QStringLiteral("tab4_sp"), QStringLiteral("c1_myText"));
  // The tool takes a pick only while openPanel carries its own mark, "16"; swatch 8 must leave the
  // fill as it was.
  t.m.openPanel = QStringLiteral("24");
  pick(8);
  EXPECT_EQ(t.tool().boxFillColor, 0xF3F3F3u);
  EXPECT_FALSE(s.paletteOpen);
}

TEST(TextPanel, ClosingDropsThePanelAndKeepsTheState) {
  TextApp t;
  t.makeText(QStringLiteral("keep"));
  t.formatEar();
  t.tapControl(QStringLiteral("tab2_sp"), QStringLiteral("U_myText"));
  t.tapControl(QStringLiteral("tab2_sp"), QStringLiteral("x_myText"));
  // Leaves a slider open, since closing the panel has to take it down as well.
  ASSERT_TRUE(t.tool().sliders[QStringLiteral("leading")]);
  CurrentTextStyle& s = t.textStyle();
  t.app.tap(QStringLiteral("panel_le/remove_btn"));
  EXPECT_EQ(t.tool().panelSheet, nullptr);
  EXPECT_EQ(t.app.find(QStringLiteral("panel_le")), nullptr);
  // The picker is a child of the panel, so the style's pointer to it must be cleared when the
  // panel goes.
  EXPECT_EQ(s.colorPicker, nullptr);
  EXPECT_FALSE(t.tool().sliders[QStringLiteral("leading")]);
  EXPECT_EQ(t.m.openPanel, QString());
  EXPECT_NE(t.m.selectedObject, nullptr);
  EXPECT_TRUE(t.tool().underlineOn);
  EXPECT_EQ(t.tool().selectedValueKey, QStringLiteral("leading"));
  EXPECT_EQ(s.textDecoration, QStringLiteral("underline"));

  // Reopened: U highlight hidden, and the first "U" turns underline off.
  t.app.tap(QStringLiteral("lane/16"));
  EXPECT_FALSE(t.tool().underlineHighlight->visible());
  t.formatEar();
  t.tapControl(QStringLiteral("tab2_sp"), QStringLiteral("U_myText"));
  // underlineOn outlived the panel, so this press flips it from on to off even though the hidden
  // highlight suggests the opposite.
  EXPECT_EQ(s.textDecoration, QStringLiteral("none"));
}

TEST(ColourPicker, PaletteLayoutAndCover) {
  const auto& p = CurrentTextStyle::palette();
  EXPECT_EQ(p.size(), 140u);
  EXPECT_EQ(p[0], 0x000000u);
  EXPECT_EQ(p[139], 0x7B68EEu);
  int cyan = 0, magenta = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == 0x00FFFF) ++cyan;
    if (p[i] == 0xFF00FF) ++magenta;
  }
  // Cyan and magenta each stand in two cells, so a colour does not identify a swatch; its index
  // does.
  EXPECT_EQ(cyan, 2);
  EXPECT_EQ(magenta, 2);
  EXPECT_EQ(p[49], 0x00FFFFu);
  EXPECT_EQ(p[50], 0x00FFFFu);

  TextApp t;
  CurrentTextStyle& s = t.textStyle();
  stage::SwatchPicker* picker = s.colorPicker;
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->name(), QStringLiteral("cp1"));
  EXPECT_EQ(picker->columns(), 9);
  // 9 x 16 gives 144 cells for 140 colours, leaving 4 unused; 15 rows would hold only 135.
  EXPECT_EQ(picker->rows(), 16);
  EXPECT_EQ(picker->swatchRect(1).width(), 70);
  EXPECT_EQ(picker->swatchRect(1).height(), 72);

  // Opening twice lays one cover; the back key closes the palette and keeps the panel.
  picker->open();
  stage::Event e;
  // Calls the open handler a second time by hand; a second cover would be left behind when the
  // palette closes.
  s.onPaletteOpen(e);
  int covers = 0;
  for (int i = 0; i < t.m.numChildren(); ++i) covers += t.m.at(i)->name() == QLatin1String("underCP");
  EXPECT_EQ(covers, 1);
  t.app.backKey();
  EXPECT_FALSE(s.paletteOpen);
  EXPECT_EQ(s.paletteCover, nullptr);
  EXPECT_NE(t.tool().panelSheet, nullptr);
}

TEST(ColourPicker, CaptionSheets) {
  TextApp t(false);
  CurrentTextStyle& s = t.textStyle();
  const struct {
    stage::StyleSheet sheet;
    double size;
    const char* color;
    const char* align;
  } cases[] = {
      {s.smallCaptionSheet("Promocyja096"), 27, "#333333", ""},
      {s.centredCaptionSheet("Vera"), 36, "#111111", "center"},
      {s.mediumCaptionSheet("Lobster"), 32, "#111111", ""},
      {s.narrowCaptionSheet("Coustard"), 29, "#111111", ""},
      {s.wordBookListSheet("GenEi"), 60, "#111111", "center"},
  };
  for (const auto& c : cases) {
    const auto div = c.sheet.style(QStringLiteral("div"));
    // The rule is optional and is dereferenced below, so a sheet without "div" has to stop the
    // test here.
    ASSERT_TRUE(div);
    EXPECT_EQ(div->fontSize.value_or(0), c.size);
    EXPECT_EQ(div->color.value_or(QString()), QString::fromLatin1(c.color));
    EXPECT_EQ(div->textAlign.value_or(QString()), QString::fromLatin1(c.align));
  }
  EXPECT_EQ(s.mediumCaptionSheet("Lobster").style("div")->fontFamily.value_or(QString()), QStringLiteral("Lobster"));
}

// Every word on the panel fits where it stands: each label and caption inside its own field,
// and each font caption inside the box its highlight covers, so none is cut off or runs into
// its neighbour (the tab ears overlap one another by design and are left out).
TEST(TextPanel, CaptionsFitTheirFieldsAndFontCellsFitTheirBoxes) {
  TextApp t;
  // This tab is hidden until the box switch is on; it is shown here so that its captions are
  // checked too.
  t.tool().backgroundTab->setVisible(true);
  int checked = 0;
  for (stage::Container* tab : {t.tool().baseTab, t.tool().formatTab, t.tool().backgroundTab}) {
    for (int i = 0; i < tab->numChildren(); ++i) {
      auto* field = dynamic_cast<stage::TextField*>(tab->at(i));
      if (!field || field->name() == QLatin1String("ear_txt") || field->text().isEmpty()) continue;
      // textWidth() leaves out the gutter on either side of the letters, so both are added; half a
      // pixel allows for rounding.
      EXPECT_LE(field->textWidth() + 2 * stage::TextField::kGutter, field->width() + 0.5)
          << tab->name().toStdString() << " " << field->text().toStdString();
      EXPECT_LE(field->textHeight(), field->height() + 0.5) << field->text().toStdString();
      ++checked;
    }
  }
  // Without a minimum count the loop would pass even if it had found no captions to measure.
  EXPECT_GE(checked, 15);

  stage::Container* fonts = t.tool().fontTab;
  int captions = 0;
  for (int i = 0; i < fonts->numChildren(); ++i) {
    stage::Node* caption = fonts->at(i);
    if (caption->name() != QLatin1String("font_txt")) continue;
    // Bounds are taken in the font tab's own coordinates, the ones FontGrid's cells use.
    const QRectF r = caption->getBounds(fonts);
    const int cell = FontGrid::cellAt(r.center());
    // A negative cell means that the caption's centre lies in no cell, and it must not be used as
    // an index.
    ASSERT_GE(cell, 0) << i;
    const QPointF box = FontGrid::cells()[std::size_t(cell)].highlight;
    // The highlight box is 150 x 100 from its corner; with 1 px of slack a caption may reach from
    // -1 to 151 across and from -1 to 101 down.
    EXPECT_TRUE(QRectF(box, QSizeF(150, 100)).adjusted(-1, -1, 1, 1).contains(r))
        << FontGrid::cells()[std::size_t(cell)].caption << " at " << r.x() << "," << r.y() << " " << r.width();
    ++captions;
  }
  EXPECT_EQ(captions, FontGrid::kCells);
}
