// The component kit: radio groups, check boxes, push buttons and the swatch picker.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "stage/Stage.h"
#include "stage/kit/CheckBox.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/kit/SwatchPicker.h"

using namespace stage;

namespace {

// Sends a Click straight to the node, without hit testing, so it also reaches nodes that are on no
// stage. The position is in the node's own coordinates and matters for the palette, where it picks
// the swatch.
void tap(Node& n, QPointF local = {5, 5}) {
  Event e;
  e.type = EventType::Click;
  e.target = &n;
  e.localPos = local;
  n.dispatchEvent(e);
}

std::vector<std::uint32_t> someColors(int n) {
  std::vector<std::uint32_t> c;
  // The step changes all three channels, giving 0x102030, 0x112233 and so on. The 140 colours used
  // here all differ, so a chosen colour identifies its swatch.
  for (int i = 0; i < n; ++i) c.push_back(std::uint32_t(i * 0x010203 + 0x102030) & 0xFFFFFF);
  return c;
}

}  // namespace

TEST(KitRadio, TapsReportClicksAlsoOnTheSelectedButtonAndCodeStaysSilent) {
  // Declared before the buttons, so it is destroyed after them.
  RadioGroup group(QStringLiteral("shape"));
  RadioButton a(QStringLiteral("a"), QStringLiteral("circle"), 1), b(QStringLiteral("b"), QStringLiteral("line"), 2);
  a.setGroup(&group);
  b.setGroup(&group);
  std::vector<QString> clicks, changes;
  // The listener sits on the group, but the event's target is the button that was tapped.
  group.addEventListener(EventType::Click, [&](Event& e) { clicks.push_back(e.target->name()); });
  group.addEventListener(EventType::Change, [&](Event& e) { changes.push_back(e.target->name()); });

  // Selecting by value finds the button built with 2 and sends neither Click nor Change.
  group.setSelectedValue(2);  // from code
  EXPECT_EQ(group.selection(), &b);
  EXPECT_TRUE(b.selected());
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(changes.empty());

  tap(a);
  tap(a);  // again on the selected one: a click, no change
  EXPECT_EQ(clicks, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("a")}));
  EXPECT_EQ(changes, std::vector<QString>{QStringLiteral("a")});
  EXPECT_TRUE(a.selected());
  EXPECT_FALSE(b.selected());
  EXPECT_EQ(group.selectedValue().toInt(), 1);
  EXPECT_EQ(group.name(), QStringLiteral("shape"));
}

TEST(KitCheckBox, TapFlipsAndReportsCodeDoesNot) {
  CheckBox ch(QStringLiteral("ch"), QStringLiteral("same rate"));
  int changes = 0;
  ch.addEventListener(EventType::Change, [&](Event&) { ++changes; });
  ch.setSelected(true);
  EXPECT_EQ(changes, 0);
  // The box was set from code, so this tap clears it and sends the only Change.
  tap(ch);
  EXPECT_FALSE(ch.selected());
  EXPECT_EQ(changes, 1);
}

TEST(KitSwatchPicker, PaletteOf140InNineColumnsWithALastRowOfFive) {
  SwatchPicker cp(QStringLiteral("cp1"));
  cp.setColors(someColors(140));
  cp.setColumns(9);
  cp.setSwatchSize(70, 72);
  cp.setPadding(11);
  // 15 full rows of nine hold 135 colours, and the remaining 5 need a sixteenth row.
  EXPECT_EQ(cp.rows(), 16);
  EXPECT_EQ(cp.swatchRect(0), QRectF(11, 11, 70, 72));
  // Swatches touch each other; the padding lies only around the whole grid.
  EXPECT_EQ(cp.swatchRect(8), QRectF(11 + 8 * 70, 11, 70, 72));
  EXPECT_EQ(cp.swatchRect(9), QRectF(11, 11 + 72, 70, 72));
  // 139 = 15 * 9 + 4, so column 4 and row 15, counted from zero: x = 291, y = 1091.
  EXPECT_EQ(cp.swatchRect(139), QRectF(11 + 4 * 70, 11 + 15 * 72, 70, 72));  // fifth of the last row
  // Padding on both sides plus nine columns and sixteen rows: 652 x 1174.
  EXPECT_EQ(cp.paletteSize(), QSizeF(22 + 630, 22 + 16 * 72));
}

TEST(KitSwatchPicker, OpensAboveEverythingAndReportsTheChosenColour) {
  Stage stage;
  auto* panel = stage.add(std::make_unique<Node>(QStringLiteral("panel_le")));
  // Low on the stage, so that the check of the palette's bottom edge means something.
  panel->setY(900);
  auto* cp = panel->add(std::make_unique<SwatchPicker>(QStringLiteral("cp1")));
  const auto colors = someColors(140);
  cp->setColors(colors);
  std::vector<EventType> seen;
  std::uint32_t chosen = 0;
  Node* cover = nullptr;
  cp->addEventListener(EventType::Open, [&](Event& e) {
    seen.push_back(e.type);
    // The stage gains a child in the middle of open(). The palette must still end up last, or the
    // cover would lie over it.
    cover = stage.add(std::make_unique<Node>(QStringLiteral("cover")));  // as the app does
  });
  cp->addEventListener(EventType::Close, [&](Event& e) { seen.push_back(e.type); });
  cp->addEventListener(EventType::Change, [&](Event& e) {
    seen.push_back(e.type);
    chosen = e.color;
  });

  cp->open();
  ASSERT_TRUE(cp->isOpen());
  Node* pal = cp->palette();
  // The palette hangs on the stage itself, not under the picker, so it can lie above the other
  // panels.
  ASSERT_EQ(pal->parent(), &stage);
  EXPECT_EQ(stage.at(stage.numChildren() - 1), pal);  // above the cover laid at Open
  EXPECT_LT(stage.indexOf(cover), stage.indexOf(pal));
  // Bounds are taken in stage coordinates, because the palette has to fit within the design
  // height.
  const QRectF inStage = pal->getBounds(&stage);
  EXPECT_GE(inStage.top(), 0);
  EXPECT_LE(inStage.bottom(), Stage::kDesignHeight);

  // swatchRect() is in the palette's coordinates, the same ones the tap uses.
  tap(*pal, cp->swatchRect(20).center());
  EXPECT_EQ(chosen, colors[20]);
  EXPECT_EQ(cp->selectedColor(), colors[20]);
  EXPECT_FALSE(cp->isOpen());
  // Closing takes the palette off the stage but does not destroy it, so the pointer can still be
  // used here.
  EXPECT_NE(pal->parent(), &stage);
  // The choice is reported before the palette closes, so a Close listener already finds the new
  // colour.
  EXPECT_EQ(seen, (std::vector<EventType>{EventType::Open, EventType::Change, EventType::Close}));

  // From code: open and close send their events; a hidden picker still opens.
  seen.clear();
  cp->setVisible(false);
  cp->open();
  cp->close();
  // No Change, since nothing was picked between the two calls.
  EXPECT_EQ(seen, (std::vector<EventType>{EventType::Open, EventType::Close}));
  cp->setSelectedColor(0x123456);
  // Setting the colour from code is silent, so the count stays at 2.
  EXPECT_EQ(seen.size(), 2u);

  // Writes pictures for viewing by eye, only when the variable is set; nothing in this block is
  // checked.
  if (qEnvironmentVariableIsSet("PHOTODECO_SAVE_SAMPLES")) {
    cp->setVisible(true);
    auto* ok = stage.add(std::make_unique<PushButton>(QStringLiteral("paste_btn"), QStringLiteral("paste")));
    ok->setPosition(40, 60);
    auto* ch = stage.add(std::make_unique<CheckBox>(QStringLiteral("ch"), QStringLiteral("same rate")));
    ch->setPosition(300, 70);
    ch->setSelected(true);
    RadioGroup g(QStringLiteral("g"));
    auto* r = stage.add(std::make_unique<RadioButton>(QStringLiteral("r"), QStringLiteral("circle")));
    r->setPosition(300, 140);
    r->setGroup(&g);
    g.setSelection(r);
    stage.renderToImage(1).copy(0, 0, 720, 300).save(QStringLiteral("/tmp/kit_buttons.png"));
    cp->open();
    stage.renderToImage(0.5).save(QStringLiteral("/tmp/kit.png"));
    cp->close();
  }
}

TEST(KitSwatchPicker, APressOffThePaletteDismissesIt) {
  Stage stage;
  auto* cp = stage.add(std::make_unique<SwatchPicker>(QStringLiteral("cp1")));
  auto* other = stage.add(std::make_unique<Node>(QStringLiteral("other")));
  cp->setColors(someColors(10));
  int closes = 0;
  cp->addEventListener(EventType::Close, [&](Event&) { ++closes; });
  cp->open();
  Event press;
  press.type = EventType::Press;
  // The target is set by hand: the picker tells a press inside from one outside by the target, not
  // by a position.
  press.target = cp->palette();
  stage.dispatchEvent(press);
  EXPECT_TRUE(cp->isOpen());
  // The same event with a target outside the palette closes it, and Close is sent exactly once.
  press.target = other;
  stage.dispatchEvent(press);
  EXPECT_FALSE(cp->isOpen());
  EXPECT_EQ(closes, 1);
}
