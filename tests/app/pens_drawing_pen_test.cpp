// The drawing pen (tool 39): its panel with the picker's own swatch, presses anywhere on
// the screen by name, and its strokes becoming one movable drawing when it closes.
#include <gtest/gtest.h>

#include <variant>

#include "app/drawing/StrokeSurface.h"
#include "app/pens_fixture.h"
#include "stage/display/Container.h"
#include "stage/kit/PushButton.h"

namespace {

// Takes the node itself rather than a control name, so it also serves buttons held as members. A
// null node ends only this helper and marks the test failed; the calling test runs on.
void pressOn(PenApp& p, stage::Node* node) {
  ASSERT_NE(node, nullptr);
  const QPointF at = p.app.centreOf(node);
  p.app.press(at.x(), at.y());
  p.app.release(at.x(), at.y());
}

// The colour of every line drawn in a vector drawing, in order.
std::vector<std::uint32_t> lineColours(const stage::Graphics& g) {
  // A line style counts only if a MoveTo follows it directly; one that is replaced before anything
  // is drawn is skipped. Writing the bound as i + 1 < size keeps an empty list from wrapping below
  // zero.
  std::vector<std::uint32_t> out;
  const auto& cmds = g.commands();
  for (std::size_t i = 0; i + 1 < cmds.size(); ++i) {
    const auto* s = std::get_if<stage::gfx::LineStyle>(&cmds[i]);
    if (s && std::holds_alternative<stage::gfx::MoveTo>(cmds[i + 1])) out.push_back(s->color);
  }
  return out;
}

TEST(DrawingPen, OpeningShowsTheSwatchAndStartsTheDrawingMode) {
  PenApp p;
  // A width other than 20 is set first, so that the 20 expected below can only come from the
  // opening.
  p.m.penWidth = 4;
  p.openDrawingPen();
  DrawingPenTool& pen = *p.m.drawingPenTool;
  EXPECT_EQ(p.m.openPanel, QStringLiteral("39"));
  EXPECT_EQ(p.m.drawingMode, QStringLiteral("write2"));
  EXPECT_DOUBLE_EQ(p.m.penWidth, 20);
  ASSERT_NE(p.m.penSheet, nullptr);
  EXPECT_FALSE(p.m.lane.attached());
  stage::Container* sheet = pen.sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_DOUBLE_EQ(sheet->y(), 950);
  EXPECT_EQ(sheet->name(), QString());
  for (const char* name : {"remove_btn", "undo_btn", "redo_btn", "size_btn", "alpha_btn", "ac_btn", "touch_btn",
                           "sample_sp"}) {
    EXPECT_NE(sheet->byName(QString::fromLatin1(name)), nullptr) << name;
  }
  EXPECT_EQ(pen.clearAllButton->label(), QStringLiteral("restart"));
  stage::SwatchPicker* cp = p.m.textStyle->colorPicker;
  ASSERT_NE(cp, nullptr);
  // Here the picker is a child of the sheet itself, which is why its swatch can be pressed
  // directly.
  EXPECT_EQ(cp->parent(), sheet);
  EXPECT_TRUE(cp->visible());

  // The swatch opens the palette; the picked colour reaches the next stroke only.
  p.stroke({100, 200}, {300, 200});
  pressOn(p, cp);
  ASSERT_TRUE(cp->isOpen());
  // Swatch 39 is the fourth in the fifth row of the palette, pure blue.
  p.pick(39);
  EXPECT_EQ(p.m.penColor, 0x0000FFu);
  p.stroke({100, 300}, {300, 300});

  // Both counts are read after the strokes and just before the close, so a difference can only
  // come from closing.
  const std::size_t before = p.m.movables.size();
  const int entries = p.m.historyPosition;
  pressOn(p, sheet->byName(QStringLiteral("remove_btn")));
  EXPECT_EQ(pen.sheet(), nullptr);
  EXPECT_EQ(p.m.textStyle->colorPicker, nullptr);
  EXPECT_EQ(p.m.openPanel, QString());
  EXPECT_EQ(p.m.penSheet, nullptr);
  EXPECT_TRUE(p.m.lane.attached());
  EXPECT_EQ(p.m.historyPosition, entries) << "the drawing pen adds no history entry";

  ASSERT_EQ(p.m.movables.size(), before + 1);
  stage::Node* drawing = p.m.movables.back();
  // The comma belongs to the test: without it a name that merely begins with the digits 39 would
  // pass too.
  EXPECT_TRUE(drawing->name().startsWith(QStringLiteral("39,")));
  EXPECT_EQ(p.m.selectedObject, drawing);
  ASSERT_NE(drawing->at(0), nullptr);
  // The first stroke was made before the pick and keeps the starting grey; only the second is
  // blue. The strokes sit in the drawing's first child, not in the drawing itself.
  EXPECT_EQ(lineColours(drawing->at(0)->graphics()), (std::vector<std::uint32_t>{0x555555, 0x0000FF}));
}

TEST(DrawingPen, ClosingWithoutAStrokeMakesNoDrawing) {
  PenApp p;
  p.openDrawingPen();
  p.stroke({100, 200}, {300, 200});
  // Counted while the stroke still exists, so the comparison at the end covers both the clearing
  // and the close.
  const std::size_t before = p.m.movables.size();
  pressOn(p, p.m.drawingPenTool->clearAllButton);
  EXPECT_EQ(p.m.strokePosition, 0);
  p.app.backKey();
  EXPECT_EQ(p.m.drawingPenTool->sheet(), nullptr);
  EXPECT_EQ(p.m.openPanel, QString());
  EXPECT_EQ(p.m.movables.size(), before);
}

TEST(DrawingPen, ButtonsShowTheirSlidersAndStepTheStrokeList) {
  PenApp p;
  p.openDrawingPen();
  DrawingPenTool& pen = *p.m.drawingPenTool;
  // One row per button: what to press, the key of the slider it should show, and that slider's
  // expected kind and knob position.
  struct Case {
    stage::Node* button;
    QString slider;
    unsigned kind;
    double knobX;
  };
  // Set before the slider is built, as the knob takes its place from the value at that moment: 0.2
  // * 450 + 200 = 290. The size knob likewise stands at 20 * 15 + 200 = 500.
  p.m.penAlpha = 0.2;
  for (const Case& c : {Case{pen.sizeButton, PenToolBase::kSize, 1, 500}, Case{pen.transparencyButton, PenToolBase::kAlpha, 2, 290},
                        Case{pen.touchButton, PenToolBase::kTouch, 32, 267.5}}) {
    pressOn(p, c.button);
    PanelSlider* s = pen.sliders[c.slider].get();
    ASSERT_NE(s, nullptr) << c.slider.toStdString();
    EXPECT_EQ(s->kind, c.kind);
    EXPECT_DOUBLE_EQ(s->knobClip->x(), c.knobX);
    int shown = 0;
    // Pointers are counted, not entries, because a slider that has been taken away can leave an
    // empty pointer under its key.
    for (const auto& [name, slider] : pen.sliders) shown += slider ? 1 : 0;
    EXPECT_EQ(shown, 1);
  }
  // The track gives 2.25 units of x to each unit of offset, starting at 200: (290 - 200) / 2.25 =
  // 40.
  p.slideTo(*pen.sliders[PenToolBase::kTouch], 290);
  EXPECT_DOUBLE_EQ(p.m.penOffset, 40);

  p.stroke({100, 300}, {300, 300});
  p.stroke({100, 400}, {300, 400});
  pressOn(p, pen.undoButton);
  EXPECT_EQ(p.m.strokePosition, 1);
  pressOn(p, pen.redoButton);
  EXPECT_EQ(p.m.strokePosition, 2);
  // After undo, redo and this second undo the position is 1, so the stroke at y 400 is off the
  // drawing when the panel closes.
  pressOn(p, pen.undoButton);

  // Only the stroke still shown becomes the drawing, drawn 40 above the finger.
  p.app.backKey();
  stage::Node* drawing = p.m.movables.back();
  ASSERT_TRUE(drawing->name().startsWith(QStringLiteral("39,")));
  EXPECT_EQ(lineColours(drawing->at(0)->graphics()).size(), 1u);
  EXPECT_EQ(pen.sliders[PenToolBase::kTouch], nullptr);
}

TEST(DrawingPen, PressesOutsideThePanelAreNotItsControls) {
  PenApp p;
  p.openDrawingPen();
  DrawingPenTool& pen = *p.m.drawingPenTool;
  // A node named like a control but elsewhere on the screen does nothing to the pen.
  auto stray = std::make_unique<stage::Container>(QStringLiteral("ac_btn"));
  // The fill gives the node an area to hit: it covers 10 to 60 both ways, so the press at (30, 30)
  // lands on it.
  stray->graphics().beginFill(0x00FF00);
  stray->graphics().drawRect(0, 0, 50, 50);
  stray->graphics().endFill();
  stray->setPosition(10, 10);
  p.m.add(std::move(stray));
  p.stroke({100, 300}, {300, 300});
  p.app.press(30, 30);
  p.app.release(30, 30);
  // Had the name alone been enough, the press would have cleared the list and left 0 here.
  EXPECT_EQ(p.m.strokePosition, 1);
  EXPECT_NE(pen.sheet(), nullptr);
}

}  // namespace
