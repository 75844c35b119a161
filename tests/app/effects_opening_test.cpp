// Opening an effect tool: the filters it appends to the selected object's effect lists, the
// target switch, the messages without a usable selection, and closing.
#include <gtest/gtest.h>

#include "app/effects/EffectSettings.h"
#include "effects_fixture.h"
#include "stage/filters/BevelFilter.h"
#include "stage/filters/BlurFilter.h"
#include "stage/filters/DropShadowFilter.h"
#include "stage/filters/GlowFilter.h"
#include "stage/text/TextField.h"

namespace {

// Picks the key under which the model files an object's filters: the second comma-separated field
// of its name.
QString serial(const stage::Node* obj) { return obj->name().section(QLatin1Char(','), 1, 1); }

// What a new filter of each kind must hold.
void expectNewBlur(const stage::Filter* f) {
  auto* b = dynamic_cast<const stage::BlurFilter*>(f);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->blurX, 4);
  EXPECT_EQ(b->blurY, 4);
  EXPECT_EQ(b->quality, 1);
}
// Strength and knockout are parameters because they alone differ between the glows of tools 24 and
// 26; the colour, the opacity and the blur of 6 are common to them.
void expectNewGlow(const stage::Filter* f, double strength, bool knockout) {
  auto* g = dynamic_cast<const stage::GlowFilter*>(f);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->color, 0xFF0000u);
  EXPECT_EQ(g->alpha, 1);
  EXPECT_EQ(g->blurX, 6);
  EXPECT_EQ(g->blurY, 6);
  EXPECT_EQ(g->strength, strength);
  EXPECT_EQ(g->quality, 1);
  EXPECT_FALSE(g->inner);
  EXPECT_EQ(g->knockout, knockout);
}
void expectNewShadow(const stage::Filter* f) {
  auto* d = dynamic_cast<const stage::DropShadowFilter*>(f);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->distance, 4);
  EXPECT_EQ(d->angle, 45);
  EXPECT_EQ(d->color, 0u);
  EXPECT_EQ(d->alpha, 1);
  EXPECT_EQ(d->blurX, 4);
  EXPECT_EQ(d->strength, 1);
  EXPECT_FALSE(d->inner || d->knockout || d->hideObject);
}
// The type is passed in because the letters' bevel starts outer and the whole object's inner,
// while all the other values agree.
void expectNewBevel(const stage::Filter* f, stage::EffectType type) {
  auto* b = dynamic_cast<const stage::BevelFilter*>(f);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->distance, 4);
  EXPECT_EQ(b->angle, 45);
  EXPECT_EQ(b->highlightColor, 0xFFFFFFu);
  EXPECT_EQ(b->shadowColor, 0u);
  EXPECT_EQ(b->highlightAlpha, 1);
  EXPECT_EQ(b->shadowAlpha, 1);
  EXPECT_EQ(b->blurX, 4);
  EXPECT_EQ(b->type, type);
  EXPECT_FALSE(b->knockout);
}

// The tool number decides the filter class and its start values. The default branch stands for 27,
// the one remaining entry of kTools, so a tool added there needs a case here and in
// expectNewWhole.
void expectNewLetters(int tool, const stage::Filter* f) {
  switch (tool) {
    case 22: return expectNewBlur(f);
    case 24: return expectNewGlow(f, 2, true);
    case 25: return expectNewBevel(f, stage::EffectType::Outer);
    case 26: return expectNewGlow(f, 255, false);
    default: return expectNewShadow(f);
  }
}
void expectNewWhole(int tool, const stage::Filter* f) {
  switch (tool) {
    case 22: return expectNewBlur(f);
    // Tools 24 and 26 share this case: their glows differ on the letters (strength 2 with knockout
    // against 255 without) but are the same on the whole object.
    case 24:
    case 26: return expectNewGlow(f, 2, false);
    case 25: return expectNewBevel(f, stage::EffectType::Inner);
    default: return expectNewShadow(f);
  }
}

const int kTools[] = {22, 24, 25, 26, 27};

}  // namespace

TEST(EffectOpening, OnATextEachOpeningAppendsOneFreshFilterToEachListAndShowsNothingYet) {
  for (int n : kTools) {
    SCOPED_TRACE(n);
    EffectApp e;
    stage::Node* text = e.text(QStringLiteral("Glow"), true);
    // A status set beforehand reveals whether opening writes one: on a usable text it must
    // survive.
    e.m.status(QStringLiteral("kept"), 0x123456);
    EffectTool& t = e.open(n);
    EXPECT_EQ(e.m.openPanel, QString::number(n));
    ASSERT_NE(t.panelSheet, nullptr);
    // The panel must be the last child, which is drawn on top of the others.
    EXPECT_EQ(e.m.at(e.m.numChildren() - 1), t.panelSheet);
    EXPECT_EQ(e.m.letterFilters[serial(text)].size(), 1u);
    EXPECT_EQ(e.m.objectFilters[serial(text)].size(), 1u);
    expectNewLetters(n, t.lettersFilter());
    expectNewWhole(n, t.wholeFilter());
    // The filters exist in the model's lists but not yet on the nodes. Opening alone leaves the
    // picture as it was; a later change hands the list over.
    EXPECT_TRUE(text->filters().empty());
    EXPECT_TRUE(text->at(0)->filters().empty());
    EXPECT_TRUE(t.targetSwitch->visible());
    EXPECT_EQ(t.targetSwitch->currentFrame(), 1);
    EXPECT_EQ(t.targetSwitch->caption()->text(), QStringLiteral("text   word"));
    EXPECT_EQ(e.status(), QStringLiteral("kept"));
    EXPECT_EQ(t.innerOuterSwitch != nullptr, n != 22);
    EXPECT_EQ(e.m.textStyle->colorPicker != nullptr, n != 22);
    EXPECT_EQ(t.noticeText, nullptr);

    // A second opening on the unchanged text appends again; the next change shows both.
    t.closePanel();
    e.open(n);
    EXPECT_EQ(e.m.letterFilters[serial(text)].size(), 2u);
    EXPECT_EQ(e.m.objectFilters[serial(text)].size(), 2u);
    e.choose(t, QStringLiteral("blurX"));
    e.releaseAt(t, QStringLiteral("blurX"), 424);
    // The whole list is handed to the letters, so the filter of the first opening, never changed,
    // shows up together with the new one. The tool works on the newest, at index 1.
    ASSERT_EQ(text->at(0)->filters().size(), 2u);
    EXPECT_EQ(e.m.letterFilters[serial(text)].at(1), t.lettersFilter());
  }
}

TEST(EffectOpening, OnAShapeObjectOnlyTheWholeObjectGetsAFilterExceptWithTheBlur) {
  const struct {
    int tool;
    const char* status;
    std::uint32_t color;
  } cases[] = {{22, "kept", 0x123456}, {24, "", 0x555555}, {25, "", 0x333333}, {26, "", 0x123456}, {27, "", 0x333333}};
  for (const auto& c : cases) {
    for (const char* kind : {"39", "50", "34", "36"}) {
      SCOPED_TRACE(testing::Message() << c.tool << " on " << kind);
      EffectApp e;
      stage::Node* obj = e.shape(QString::fromLatin1(kind));
      e.m.status(QStringLiteral("kept"), 0x123456);
      EffectTool& t = e.open(c.tool);
      const bool blur = c.tool == 22;
      // The blur treats a shape's drawing like letters and appends to both lists. The other tools
      // leave the letters' list empty and hide the target switch on frame 2, the whole object.
      EXPECT_EQ(e.m.letterFilters[serial(obj)].size(), blur ? 1u : 0u);
      EXPECT_EQ(e.m.objectFilters[serial(obj)].size(), 1u);
      expectNewWhole(c.tool, t.wholeFilter());
      EXPECT_EQ(t.targetSwitch->visible(), blur);
      EXPECT_EQ(t.targetSwitch->currentFrame(), blur ? 1 : 2);
      EXPECT_EQ(e.status(), QString::fromUtf8(c.status));
      EXPECT_EQ(e.statusColor(), c.color);

      // The first change goes to the whole object, or with the blur to the shape drawing.
      e.choose(t, QStringLiteral("blurY"));
      // (289 - 199) / 45 = 2.
      e.releaseAt(t, QStringLiteral("blurY"), 289);
      EXPECT_EQ(obj->filters().size(), blur ? 0u : 1u);
      EXPECT_EQ(obj->at(0)->filters().size(), blur ? 1u : 0u);
      EXPECT_DOUBLE_EQ(*effects::value(*(blur ? t.lettersFilter() : t.wholeFilter()), QStringLiteral("blurY")), 2);
    }
  }
}

TEST(EffectOpening, WithoutAUsableSelectionTheToolRefusesAndMakesNothing) {
  const struct {
    int tool;
    const char* status;
    bool red;
    const char* notice;
    double size;
  } cases[] = {
      {22, "Please choose text", true, "notice ! Choose text", 38},
      {24, "テキストを作成し\t選択してください", true, "警告！\u3000テキストを選択していません", 48},
      {25, "Please choose text", true, "notice!  Please choose text", 38},
      {26, "notice!  Please choose text", false, "notice!  Please choose text", 38},
      {27, "Please choose text", true, "notice!  Please choose text", 38},
  };
  // The messages belong to each tool and differ in wording, spacing and size, so they are compared
  // literally. Tool 26 alone leaves the status colour as it was, hence the red column.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    EffectApp e;
    stage::Node* text = e.text(QStringLiteral("off"), true);
    // Selected, but without the frame: not usable.
    e.m.selectionFrame.detach();
    // A known colour under an empty text, so that a tool which sets only the text can be told from
    // one that also sets red.
    e.m.status(QString(), 0x123456);
    EffectTool& t = e.open(c.tool);
    EXPECT_EQ(e.status(), QString::fromUtf8(c.status));
    EXPECT_EQ(e.statusColor(), c.red ? 0xFF0000u : 0x123456u);
    ASSERT_NE(t.noticeText, nullptr);
    EXPECT_EQ(t.noticeText->text(), QString::fromUtf8(c.notice));
    EXPECT_EQ(t.noticeText->defaultTextFormat().fontSize, c.size);
    EXPECT_EQ(t.noticeText->defaultTextFormat().color, 0xEE0000u);
    EXPECT_TRUE(t.noticeText->defaultTextFormat().bold);
    // On the panel, clear of its other controls (the screen test looks at the rest).
    EXPECT_TRUE(QRectF(0, 900, 720, 380).contains(t.noticeText->getBounds(nullptr)));
    // Refusing must leave the model untouched: an appended filter would show up at the next change
    // made to this text.
    EXPECT_TRUE(e.m.letterFilters[serial(text)].empty());
    EXPECT_TRUE(e.m.objectFilters[serial(text)].empty());
    EXPECT_EQ(t.lettersFilter(), nullptr);

    // The value labels and the inner/outer switch do nothing; the target switch flips.
    e.choose(t, QStringLiteral("blurX"));
    EXPECT_EQ(EffectApp::slider(t, QStringLiteral("blurX")), nullptr);
    e.innerOuter(t);
    EXPECT_FALSE(t.innerChosen);
    // The frame is remembered and not assumed, and the check only asks that the press changes it:
    // the target switch works even without a selection.
    const int frame = t.targetSwitch->currentFrame();
    e.target(t);
    EXPECT_NE(t.targetSwitch->currentFrame(), frame);

    // "paste" burns nothing in; only the blur's closes the panel.
    const std::size_t history = e.m.drawingHistory.size();
    e.tapPanel(QStringLiteral("paste_btn"));
    EXPECT_EQ(e.m.drawingHistory.size(), history);
    EXPECT_EQ(t.panelSheet == nullptr, c.tool == 22);
  }
}

// The blur's switch depends on an object being selected, not on its frame: it shows with the frame
// detached and hides once the selection is null. Tool 27 shows its switch even then, so the rule
// is the blur's own.
TEST(EffectOpening, TheBlurShowsItsTargetSwitchForAnySelectedObjectWithoutNai) {
  EffectApp e;
  e.text(QStringLiteral("x"), true);
  e.m.selectionFrame.detach();
  EXPECT_TRUE(e.open(22).targetSwitch->visible());
  effectToolOf(e.m, 22)->closePanel();
  e.m.selectedObject = nullptr;
  EXPECT_FALSE(e.open(22).targetSwitch->visible());
  effectToolOf(e.m, 22)->closePanel();
  EXPECT_TRUE(e.open(27).targetSwitch->visible());
}

// Without a box there is no choice of target, so the switch stays hidden on its first frame and
// the distance of (424 - 199) / 45 = 5 goes to the letters, while the text object itself shows no
// filter.
TEST(EffectOpening, ATextWithoutBoxHidesTheTargetSwitchAndEveryChangeGoesToTheLetters) {
  EffectApp e;
  stage::Node* text = e.text(QStringLiteral("bare"), false);
  EffectTool& t = e.open(27);
  EXPECT_FALSE(t.targetSwitch->visible());
  e.choose(t, QStringLiteral("distance"));
  e.releaseAt(t, QStringLiteral("distance"), 424);
  EXPECT_EQ(text->at(0)->filters().size(), 1u);
  EXPECT_TRUE(text->filters().empty());
}

// One key press undoes one layer. The first may close only the palette, leaving the panel and its
// mark in openPanel; the second closes the panel, and the editing screen stays.
TEST(EffectOpening, TheBackKeyClosesAnOpenPaletteFirstAndThenThePanel) {
  EffectApp e;
  e.text(QStringLiteral("pal"), true);
  EffectTool& t = e.open(27);
  e.tapPanel(QStringLiteral("cp1"));
  ASSERT_TRUE(e.textStyle().paletteOpen);
  e.app.backKey();
  EXPECT_FALSE(e.textStyle().paletteOpen);
  EXPECT_NE(t.panelSheet, nullptr);
  EXPECT_EQ(e.m.openPanel, QStringLiteral("27"));
  e.app.backKey();
  EXPECT_EQ(t.panelSheet, nullptr);
  EXPECT_EQ(e.m.openPanel, QString());
  EXPECT_NE(e.m.pictureContainer, nullptr);
}

TEST(EffectOpening, TheCloseSquareAndTheBackKeyCloseThePanelAndKeepTheEffects) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey);
    EffectApp e;
    stage::Node* text = e.text(QStringLiteral("keep"), true);
    EffectTool& t = e.open(26);
    e.choose(t, QStringLiteral("blurX"));
    e.releaseAt(t, QStringLiteral("blurX"), 400);
    // The switch is left on inner, so that the check after reopening really shows a reset.
    e.innerOuter(t);
    ASSERT_EQ(text->at(0)->filters().size(), 1u);
    // Counted while the panel is still open, to compare with the count after closing.
    const int children = e.m.numChildren();
    if (backKey) {
      e.app.backKey();
    } else {
      e.app.tap(QStringLiteral("panel_le/remove_btn"));
    }
    EXPECT_EQ(t.panelSheet, nullptr);
    EXPECT_EQ(e.app.find(QStringLiteral("panel_le")), nullptr);
    // Closing may either remove the slider's entry or leave it with an empty pointer; both count
    // as gone, which is why EffectApp::slider can return null in two ways.
    EXPECT_TRUE(t.sliders.empty() || !t.sliders.begin()->second);
    EXPECT_EQ(e.m.textStyle->colorPicker, nullptr);
    EXPECT_LT(e.m.numChildren(), children);
    EXPECT_EQ(e.m.openPanel, QString());
    EXPECT_EQ(text->at(0)->filters().size(), 1u);
    // Closing takes away the controls but not the binding: the filter belongs to the object's
    // effect list, and the letters keep showing it.
    EXPECT_NE(t.lettersFilter(), nullptr);
    // The release at 400 gave (400 - 199) / 45, about 4.47. The tool keeps this width after
    // closing, for the next knob start.
    EXPECT_DOUBLE_EQ(t.blurX, 201.0 / 45);
    EXPECT_EQ(e.m.pictureContainer != nullptr, true);  // still on the editing screen

    // Opening again starts the inner/outer switch on outer; the first press makes it inner.
    e.open(26);
    EXPECT_EQ(t.innerOuterSwitch->currentFrame(), 1);
    EXPECT_FALSE(t.innerChosen);
    e.innerOuter(t);
    EXPECT_EQ(t.innerOuterSwitch->currentFrame(), 2);
    EXPECT_TRUE(t.innerChosen);
  }
}
