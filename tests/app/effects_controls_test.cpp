// The effect panels' controls at work: the slider choices with their knob starts and what
// a release writes, the target and inner/outer switches, the colour gate, and the object
// selected while the panel is open.
#include <gtest/gtest.h>

#include "app/effects/EffectSettings.h"
#include "app/effects/BevelTool.h"
#include "app/effects/DropShadowTool.h"
#include "app/controls/LabelButton.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "effects_fixture.h"
#include "stage/filters/BevelFilter.h"
#include "stage/filters/DropShadowFilter.h"
#include "stage/filters/GlowFilter.h"
#include "stage/text/TextField.h"

namespace {

// The second comma-separated field of an object's name is its key in the model's letterFilters and
// objectFilters. An object's own filter lists can thus be looked up even while the tool is bound
// to another object.
QString serial(const stage::Node* obj) { return obj->name().section(QLatin1Char(','), 1, 1); }
// Yields -1 for a null filter or for a key the filter has no value for. No expectation in the
// tests below is -1, so either case fails a comparison instead of crashing.
double valueOf(const stage::Filter* f, const char* key) {
  return f ? effects::value(*f, QString::fromLatin1(key)).value_or(-1) : -1;
}

}  // namespace

// Each case gets a new app, because the tool remembers the last width and height, and a release in
// one case would move the knob start of the next. The caption differs between tools for the same
// key ("transparent" for 24 and 25, "transparency" for 26 and 27), while field name, key and
// slider kind stay the same.
TEST(EffectControls, EachValueLabelShowsItsSliderKindWithTheKnobAtItsStart) {
  const struct {
    int tool;
    const char* caption;
    const char* name;
    const char* key;
    unsigned kind;
  } cases[] = {
      {22, "width", "blurX_myText", "blurX", 9},           {22, "height", "blurY_myText", "blurY", 10},
      {24, "transparent", "alpha_myText", "font_alpha", 5}, {24, "width", "blurX_myText", "blurX", 9},
      {24, "height", "blurY_myText", "blurY", 10},          {25, "transparent", "alpha_myText", "font_alpha", 5},
      {25, "width", "blurX_myText", "blurX", 9},           {25, "height", "blurY_myText", "blurY", 10},
      {25, "angle", "angle_myText", "angle", 12},          {25, "distance", "distance_myText", "distance", 11},
      {26, "width", "blurX_myText", "blurX", 9},           {26, "height", "blurY_myText", "blurY", 10},
      {26, "transparency", "alpha_myText", "font_alpha", 5}, {27, "transparency", "alpha_myText", "font_alpha", 5},
      {27, "width", "blurX_myText", "blurX", 9},           {27, "height", "blurY_myText", "blurY", 10},
      {27, "angle", "angle_myText", "angle", 12},          {27, "distance", "distance_myText", "distance", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tool << " " << c.key);
    EffectApp e;
    e.text(QStringLiteral("knob"), true);
    EffectTool& t = e.open(c.tool);
    auto label = t.labels.find(QString::fromLatin1(c.key));
    // Has to be an ASSERT: the iterator is dereferenced on the next line.
    ASSERT_NE(label, t.labels.end());
    EXPECT_EQ(label->second->captionField->name(), QString::fromLatin1(c.name));
    EXPECT_EQ(label->second->captionField->text(), QString::fromLatin1(c.caption));
    e.tapPanel(QString::fromLatin1(c.name));
    PanelSlider* s = EffectApp::slider(t, QString::fromLatin1(c.key));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, c.kind);
    EXPECT_EQ(t.selectedValueKey, QString::fromLatin1(c.key));
    EXPECT_EQ(t.shownSliderKey, QString::fromLatin1(c.key));
    // The highlight lies behind the label, as wide as its plate.
    EXPECT_DOUBLE_EQ(t.valueHighlight->x(), label->second->plateShape->getBounds(t.panelSheet).x());
    EXPECT_DOUBLE_EQ(t.valueHighlight->width(), label->second->plateShape->getBounds(t.panelSheet).width());
    // Two scales are in play. Angle and transparency run over 450 pixels from x 200, so 45 degrees
    // lies at 200 + 45 / 360 * 450 = 256.25 and full opacity at 650. Distance and the blurs count
    // 45 pixels per unit from x 199, so distance 4 lies at 199 + 4 * 45 = 379, and the blurs start
    // at 0.
    const double starts[] = {650, 199, 199, 256.25, 379};  // font_alpha, blurX, blurY, angle 45, distance 4
    const QString keys[] = {"font_alpha", "blurX", "blurY", "angle", "distance"};
    for (int i = 0; i < 5; ++i) {
      if (keys[i] == QLatin1String(c.key)) {
        EXPECT_DOUBLE_EQ(s->knobClip->x(), starts[i]);
      }
    }
    // Let go untouched: the start value goes into the letters' filter.
    e.releaseAt(t, QString::fromLatin1(c.key), s->knobClip->x());
    // The blurs end at 0 although a new filter holds 4 or 6: the knob starts from the width the
    // tool remembers, not from the filter, and the release writes what the knob shows.
    const double expected[] = {1, 0, 0, 45, 4};
    for (int i = 0; i < 5; ++i) {
      if (keys[i] == QLatin1String(c.key)) {
        EXPECT_DOUBLE_EQ(valueOf(t.lettersFilter(), c.key), expected[i]);
      }
    }
  }
}

TEST(EffectControls, ReleasesWriteTheChosenTargetsFilterAndTheKnobsRememberTheLastWidths) {
  EffectApp e;
  stage::Node* text = e.text(QStringLiteral("shadow"), true);
  // The cast is unchecked, so the tool number and the class must be changed together.
  auto& t = static_cast<DropShadowTool&>(e.open(27));
  // Distance released at 424 puts a shadow of distance 5 on the letters.
  e.choose(t, QStringLiteral("distance"));
  // (424 - 199) / 45 = 5.
  e.releaseAt(t, QStringLiteral("distance"), 424);
  ASSERT_EQ(text->at(0)->filters().size(), 1u);
  auto* shown = dynamic_cast<const stage::DropShadowFilter*>(text->at(0)->filters().at(0));
  ASSERT_NE(shown, nullptr);
  EXPECT_DOUBLE_EQ(shown->distance, 5);
  EXPECT_TRUE(text->filters().empty());
  // The whole object's shadow was created by the same opening but keeps its initial distance,
  // since the target switch still stands on the letters.
  EXPECT_DOUBLE_EQ(t.wholeShadow()->distance, 4);

  // Choosing another value swaps the slider; one slider at a time.
  e.choose(t, QStringLiteral("angle"));
  EXPECT_EQ(EffectApp::slider(t, QStringLiteral("distance")), nullptr);
  EXPECT_DOUBLE_EQ(EffectApp::slider(t, QStringLiteral("angle"))->knobClip->x(), 256.25);
  // The far end of the track: (650 - 200) / 450 * 360 = 360, which is kept as 360 and not wrapped
  // to 0.
  e.releaseAt(t, QStringLiteral("angle"), 650);
  EXPECT_EQ(t.lettersShadow()->angle, 360);

  // The whole object: the target switch to frame 2, then a width.
  e.target(t);
  EXPECT_EQ(t.targetSwitch->currentFrame(), 2);
  EXPECT_TRUE(text->filters().empty());  // flipping shows nothing by itself
  e.choose(t, QStringLiteral("blurX"));
  // No width has been released yet, so the remembered width is still 0 and the knob stands at 199,
  // although the whole object's shadow already has a blur of 4.
  EXPECT_DOUBLE_EQ(EffectApp::slider(t, QStringLiteral("blurX"))->knobClip->x(), 199);
  // (469 - 199) / 45 = 6. This goes to the whole object's filter and into the tool's own blurX,
  // while the letters keep their initial 4.
  e.releaseAt(t, QStringLiteral("blurX"), 469);
  EXPECT_DOUBLE_EQ(t.wholeShadow()->blurX, 6);
  EXPECT_DOUBLE_EQ(t.lettersShadow()->blurX, 4);
  EXPECT_EQ(text->filters().size(), 1u);
  EXPECT_DOUBLE_EQ(t.blurX, 6);
  // The angle knob reads the letters' filter whichever target is chosen.
  e.choose(t, QStringLiteral("angle"));
  // This tells the two filters apart: the whole object's angle is still 45, which would put the
  // knob at 256.25, while the letters' 360 puts it at 650.
  EXPECT_DOUBLE_EQ(EffectApp::slider(t, QStringLiteral("angle"))->knobClip->x(), 650);

  // The width knob starts at the last width, on another object too; transparency at the end.
  t.closePanel();
  e.text(QStringLiteral("next"), true);
  // The tool stays on the lane, so open() only taps its button again, and the reference t taken at
  // the first opening is used on.
  e.open(27);
  e.choose(t, QStringLiteral("blurX"));
  // 199 + 6 * 45 = 469, the width released on the first text; it lives in the tool, not in a
  // filter of the new text.
  EXPECT_DOUBLE_EQ(EffectApp::slider(t, QStringLiteral("blurX"))->knobClip->x(), 469);
  e.choose(t, QStringLiteral("font_alpha"));
  PanelSlider* alpha = EffectApp::slider(t, QStringLiteral("font_alpha"));
  EXPECT_DOUBLE_EQ(alpha->knobClip->x(), 650);
  // (425 - 200) / 450 = 0.5. Choosing the value again then shows the knob back at 650, because the
  // transparency knob does not follow the filter.
  e.releaseAt(t, QStringLiteral("font_alpha"), 425);
  EXPECT_DOUBLE_EQ(t.lettersShadow()->alpha, 0.5);
  e.choose(t, QStringLiteral("font_alpha"));
  EXPECT_DOUBLE_EQ(EffectApp::slider(t, QStringLiteral("font_alpha"))->knobClip->x(), 650);
}

// A bevel has two opacities, and the single transparency slider writes only the shadow's: (290 -
// 200) / 450 = 0.2. The highlight stays opaque at 1.
TEST(EffectControls, TheBevelsTransparencyIsItsShadowOpacity) {
  EffectApp e;
  e.text(QStringLiteral("bevel"), true);
  auto& t = static_cast<BevelTool&>(e.open(25));
  e.choose(t, QStringLiteral("font_alpha"));
  e.releaseAt(t, QStringLiteral("font_alpha"), 290);
  EXPECT_DOUBLE_EQ(t.lettersBevel()->shadowAlpha, 0.2);
  EXPECT_DOUBLE_EQ(t.lettersBevel()->highlightAlpha, 1);
}

TEST(EffectControls, InnerOuterFlipsBothFiltersOfATextAndOnlyTheWholeOneOfAShape) {
  for (int n : {24, 25, 26, 27}) {
    SCOPED_TRACE(n);
    EffectApp e;
    stage::Node* text = e.text(QStringLiteral("in"), true);
    EffectTool& t = e.open(n);
    // Glow and shadow hold a flag and the bevel a type, so one question is asked of three filter
    // classes. Any other filter, or null, counts as not inner.
    auto inner = [](const stage::Filter* f) {
      if (auto* g = dynamic_cast<const stage::GlowFilter*>(f)) return g->inner;
      if (auto* d = dynamic_cast<const stage::DropShadowFilter*>(f)) return d->inner;
      auto* b = dynamic_cast<const stage::BevelFilter*>(f);
      return b && b->type == stage::EffectType::Inner;
    };
    // The switch stands on frame 1 after opening, so the first press means inner and the second
    // outer. Both filters are changed, but only the letters are refreshed, because they are the
    // chosen target.
    e.innerOuter(t);
    EXPECT_EQ(t.innerOuterSwitch->currentFrame(), 2);
    EXPECT_TRUE(inner(t.lettersFilter()));
    EXPECT_TRUE(inner(t.wholeFilter()));
    EXPECT_EQ(text->at(0)->filters().size(), 1u);  // the refresh of the letters' list
    e.innerOuter(t);
    EXPECT_EQ(t.innerOuterSwitch->currentFrame(), 1);
    EXPECT_FALSE(inner(t.lettersFilter()));
    EXPECT_FALSE(inner(t.wholeFilter()));

    t.closePanel();
    stage::Node* obj = e.shape(QStringLiteral("50"));
    e.open(n);
    // The tool is bound to the shape by now, so the text's filter is taken from the model's list.
    // The second press left it outer; if the coming press reached it, it would turn inner and the
    // check below would fail.
    const stage::Filter* textLetters = e.m.letterFilters[serial(text)].at(0);
    e.innerOuter(t);
    EXPECT_TRUE(inner(t.wholeFilter()));
    EXPECT_FALSE(inner(textLetters));
    EXPECT_EQ(obj->filters().size(), 1u);
  }
}

TEST(EffectControls, ThePickedColourGoesToBothFiltersOfATextButOnlyTheTargetIsRefreshed) {
  // Tool 22 has no colour picker, and 25 colours by role, which has a test of its own.
  for (int n : {24, 26, 27}) {
    SCOPED_TRACE(n);
    EffectApp e;
    stage::Node* text = e.text(QStringLiteral("hue"), true);
    EffectTool& t = e.open(n);
    e.pick(39);  // 0x0000FF
    EXPECT_FALSE(e.textStyle().paletteOpen);
    // The shadow branch dereferences the cast unchecked, so this serves only the glow and shadow
    // tools listed above.
    auto colour = [](const stage::Filter* f) {
      if (auto* g = dynamic_cast<const stage::GlowFilter*>(f)) return g->color;
      return dynamic_cast<const stage::DropShadowFilter*>(f)->color;
    };
    EXPECT_EQ(colour(t.lettersFilter()), 0x0000FFu);
    EXPECT_EQ(colour(t.wholeFilter()), 0x0000FFu);
    EXPECT_EQ(text->at(0)->filters().size(), 1u);
    // The whole object's filter already holds the new colour, but the object's shown list stays
    // empty until a change is made with that target chosen.
    EXPECT_TRUE(text->filters().empty());
    e.target(t);
    EXPECT_TRUE(text->filters().empty());

    // With another mark the pick is ignored, and so it is without a usable selection.
    e.m.openPanel = QStringLiteral("16");
    e.pick(0);
    EXPECT_EQ(colour(t.lettersFilter()), 0x0000FFu);
    e.m.openPanel = QString::number(n);
    // The mark is put back first, so that the missing frame is the only reason left for ignoring
    // the pick.
    e.m.selectionFrame.detach();
    e.pick(0);
    EXPECT_EQ(colour(t.wholeFilter()), 0x0000FFu);
    EXPECT_FALSE(e.textStyle().paletteOpen);
  }
}

TEST(EffectControls, TheBevelsRoleButtonsOpenThePaletteAndColourOnlyTheTargetsBevel) {
  EffectApp e;
  stage::Node* text = e.text(QStringLiteral("lit"), true);
  auto& t = static_cast<BevelTool&>(e.open(25));
  ASSERT_NE(t.swatchCover, nullptr);
  ASSERT_NE(t.colorRoleGroup, nullptr);
  // The radio and the stored role are separate states: the group shows "shadow" from the start,
  // while colorRole stays "font" until a button is pressed.
  EXPECT_EQ(t.colorRoleGroup->selectedValue().toString(), QStringLiteral("shadow"));
  EXPECT_EQ(t.colorRole, QStringLiteral("font"));
  EXPECT_EQ(e.app.find(QStringLiteral("panel_le/color_txt")), nullptr);
  // The swatch lies under the cover: a tap there opens nothing.
  e.tapPanel(QStringLiteral("cp1"));
  EXPECT_FALSE(e.textStyle().paletteOpen);

  ASSERT_EQ(t.colorRoleGroup->buttons().size(), 2u);
  auto tapRadio = [&](int i) {
    // Button coordinates are turned into screen coordinates, so the tap takes the ordinary input
    // path and not a direct call on the group.
    const QPointF c = t.colorRoleGroup->buttons()[i]->localToGlobal(QPointF(20, 20));
    e.app.tap(c.x(), c.y());
  };
  tapRadio(0);  // light
  EXPECT_EQ(t.colorRole, QStringLiteral("light"));
  ASSERT_TRUE(e.textStyle().paletteOpen);
  // The palette is opened by code because the cover keeps taps off the swatch that pick() would
  // otherwise use.
  e.pick(39, true);
  // Of the four colours in the two bevels only one may change: the light role sets the highlight,
  // and the target switch still stands on the letters.
  EXPECT_EQ(t.lettersBevel()->highlightColor, 0x0000FFu);
  EXPECT_EQ(t.lettersBevel()->shadowColor, 0u);
  EXPECT_EQ(t.wholeBevel()->highlightColor, 0xFFFFFFu);

  e.target(t);
  tapRadio(1);  // shadow
  EXPECT_EQ(t.colorRole, QStringLiteral("shadow"));
  e.pick(39, true);
  EXPECT_EQ(t.wholeBevel()->shadowColor, 0x0000FFu);
  EXPECT_EQ(t.lettersBevel()->shadowColor, 0u);
  EXPECT_EQ(text->filters().size(), 1u);

  // The role is kept across openings; the radio shows "shadow" at each.
  tapRadio(0);
  e.textStyle().closePalette();
  t.closePanel();
  e.open(25);
  EXPECT_EQ(t.colorRole, QStringLiteral("light"));
  EXPECT_EQ(t.colorRoleGroup->selectedValue().toString(), QStringLiteral("shadow"));
}

// The two bevels start with different types, outer for the letters and inner for the whole object,
// under a switch showing outer. The press must therefore set both to the switch's new state:
// flipping each one by itself would turn the whole object's bevel outer.
TEST(EffectControls, TheBevelsFirstInnerOuterPressMakesBothBevelsInner) {
  EffectApp e;
  e.text(QStringLiteral("bev"), true);
  auto& t = static_cast<BevelTool&>(e.open(25));
  EXPECT_EQ(t.lettersBevel()->type, stage::EffectType::Outer);
  EXPECT_EQ(t.wholeBevel()->type, stage::EffectType::Inner);
  EXPECT_EQ(t.innerOuterSwitch->currentFrame(), 1);
  e.innerOuter(t);
  EXPECT_EQ(t.innerOuterSwitch->currentFrame(), 2);
  EXPECT_EQ(t.lettersBevel()->type, stage::EffectType::Inner);
  EXPECT_EQ(t.wholeBevel()->type, stage::EffectType::Inner);
}

TEST(EffectControls, TheHardRimGlowsWholeObjectTargetGoesOnTheWholeObject) {
  EffectApp e;
  stage::Node* text = e.text(QStringLiteral("rim"), true);
  EffectTool& t = e.open(26);
  e.target(t);
  e.choose(t, QStringLiteral("blurY"));
  e.releaseAt(t, QStringLiteral("blurY"), 400);
  EXPECT_EQ(text->filters().size(), 1u);
  EXPECT_TRUE(text->at(0)->filters().empty());
  // Strength identifies the filter: for this tool the letters' glow is made with 255 and the whole
  // object's with 2, so 2 proves that the right one was shown.
  EXPECT_EQ(dynamic_cast<const stage::GlowFilter*>(text->filters().at(0))->strength, 2);
}

TEST(EffectControls, AnotherObjectSelectedWhileThePanelIsOpenGetsFiltersOfItsOwn) {
  EffectApp e;
  stage::Node* first = e.text(QStringLiteral("first"), true);
  // The texts are set apart so that each touch lands on the intended one.
  first->setY(200);
  stage::Node* second = e.text(QStringLiteral("second"), false);
  second->setY(600);
  // The second text was made last, so the first has to be selected again before the tool opens.
  e.touch(first);
  ASSERT_EQ(e.m.selectedObject, first);
  auto& t = static_cast<DropShadowTool&>(e.open(27));
  e.choose(t, QStringLiteral("distance"));
  e.releaseAt(t, QStringLiteral("distance"), 424);
  ASSERT_EQ(first->at(0)->filters().size(), 1u);

  // Touching the text without a box hides the target switch and binds fresh filters to it.
  e.touch(second);
  ASSERT_EQ(e.m.selectedObject, second);
  EXPECT_FALSE(t.targetSwitch->visible());
  // One entry in each list: the new selection got its own filter, and the first text neither lost
  // its filter nor gained another.
  EXPECT_EQ(e.m.letterFilters[serial(second)].size(), 1u);
  EXPECT_EQ(e.m.letterFilters[serial(first)].size(), 1u);
  e.choose(t, QStringLiteral("distance"));
  // 379 stands for the fresh filter's distance of 4. A binding left on the first text would show
  // 424, its distance of 5.
  EXPECT_DOUBLE_EQ(EffectApp::slider(t, QStringLiteral("distance"))->knobClip->x(), 379);
  // (649 - 199) / 45 = 10. Both the stored and the shown filters are compared afterwards, since a
  // shared filter would carry the 10 over to the first text.
  e.releaseAt(t, QStringLiteral("distance"), 649);
  EXPECT_DOUBLE_EQ(t.lettersShadow()->distance, 10);
  EXPECT_DOUBLE_EQ(dynamic_cast<stage::DropShadowFilter*>(e.m.letterFilters[serial(first)].at(0))->distance, 5);
  ASSERT_EQ(second->at(0)->filters().size(), 1u);
  EXPECT_DOUBLE_EQ(dynamic_cast<const stage::DropShadowFilter*>(second->at(0)->filters().at(0))->distance, 10);
  EXPECT_DOUBLE_EQ(dynamic_cast<const stage::DropShadowFilter*>(first->at(0)->filters().at(0))->distance, 5);

  // A shape object: whole-object shadow only, the switch hidden on frame 2.
  stage::Node* lines = e.shape(QStringLiteral("50"));
  // A new shape is already selected when made, so the second text is touched in between to make
  // the touch on the shape a real change of selection.
  e.touch(second);
  e.touch(lines);
  ASSERT_EQ(e.m.selectedObject, lines);
  EXPECT_FALSE(t.targetSwitch->visible());
  EXPECT_EQ(t.targetSwitch->currentFrame(), 2);
  EXPECT_EQ(e.m.objectFilters[serial(lines)].size(), 1u);
  EXPECT_TRUE(e.m.letterFilters[serial(lines)].empty());
  e.pick(39);
  EXPECT_EQ(t.wholeShadow()->color, 0x0000FFu);
  EXPECT_EQ(lines->filters().size(), 1u);
  // The text selected just before keeps its black shadow, so the pick followed the new binding.
  EXPECT_EQ(dynamic_cast<stage::DropShadowFilter*>(e.m.objectFilters[serial(second)].at(0))->color, 0u);

  // Touching the same object again binds nothing new.
  e.touch(lines);
  // Still one entry: touching the selected object again must not append, unlike opening the panel
  // again, which does.
  EXPECT_EQ(e.m.objectFilters[serial(lines)].size(), 1u);
}

TEST(EffectControls, WithoutAUsableSelectionTheBevelsRoleButtonsDoNothing) {
  EffectApp e;
  stage::Node* text = e.text(QStringLiteral("lit"), true);
  e.m.burnInSelected(text->name());  // burnt in: the selection no longer holds the frame
  auto& t = static_cast<BevelTool&>(e.open(25));
  ASSERT_EQ(t.colorRoleGroup->buttons().size(), 2u);
  for (int i : {0, 1}) {
    // Same tap as in the test with a usable selection, where it sets the role and opens the
    // palette. Here the stored role and the radio's choice must both stay as they were, so the
    // refused press leaves no half-made state.
    const QPointF c = t.colorRoleGroup->buttons()[i]->localToGlobal(QPointF(20, 20));
    e.app.tap(c.x(), c.y());
    EXPECT_FALSE(e.textStyle().paletteOpen) << "button " << i;
    EXPECT_FALSE(e.textStyle().colorPicker->isOpen()) << "button " << i;
    EXPECT_EQ(e.textStyle().paletteCover, nullptr);
    EXPECT_EQ(t.colorRole, QStringLiteral("font"));
    EXPECT_EQ(t.colorRoleGroup->selectedValue().toString(), QStringLiteral("shadow")) << "button " << i;
  }
  // Nothing selected at all: the same.
  e.m.selectedObject = nullptr;
  const QPointF c = t.colorRoleGroup->buttons()[0]->localToGlobal(QPointF(20, 20));
  e.app.tap(c.x(), c.y());
  EXPECT_FALSE(e.textStyle().paletteOpen);
}
