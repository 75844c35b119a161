// The pen (tool 8): its panel over the lane, the mode it starts and ends, its sliders and
// labels, colour picks, and strokes burnt in as one history entry when it closes.
#include <gtest/gtest.h>

#include <QColor>
#include <variant>

#include "app/drawing/StrokeSurface.h"
#include "app/pens_fixture.h"
#include "app/controls/LabelButton.h"
#include "stage/display/Container.h"
#include "stage/text/TextField.h"

namespace {

// Counts only direct children of the root; a knob nested deeper in another node is not found.
int knobsOnRoot(Editor& m) {
  int n = 0;
  for (int i = 0; i < m.numChildren(); ++i) n += m.at(i)->name() == QLatin1String("point") ? 1 : 0;
  return n;
}

// The line colours of the strokes in a surface drawing, in order (a line style that no
// stroke follows, as a colour change leaves, is no stroke).
std::vector<std::uint32_t> strokeColours(const std::vector<stage::GraphicsCommand>& drawing) {
  std::vector<std::uint32_t> out;
  // Each style is judged by the command after it, so the last command can never count as a stroke.
  for (std::size_t i = 0; i + 1 < drawing.size(); ++i) {
    const auto* s = std::get_if<stage::gfx::LineStyle>(&drawing[i]);
    if (s && std::holds_alternative<stage::gfx::MoveTo>(drawing[i + 1])) out.push_back(s->color);
  }
  return out;
}

TEST(Pen, OpeningStartsThePenModeOverTheLaneAndClosingBurnsOneEntry) {
  PenApp p;
  p.m.penWidth = 5;
  // Read before the opening, so the single entry expected at the end covers opening and closing
  // together.
  const int entries = p.m.historyPosition;
  p.openPen();
  PenTool& pen = *p.m.penTool;
  EXPECT_EQ(p.m.openPanel, QStringLiteral("8"));
  EXPECT_EQ(p.m.drawingMode, QStringLiteral("write"));
  EXPECT_DOUBLE_EQ(p.m.penWidth, 20);
  ASSERT_NE(p.m.penSheet, nullptr);
  EXPECT_FALSE(p.m.lane.attached()) << "the chrome leaves the screen while the pen draws";
  // Quality is lowered only for the time of drawing; the close has to bring it back to Best, as
  // checked below.
  EXPECT_EQ(p.app.stage.quality(), stage::RenderQuality::Low);

  stage::Container* sheet = pen.sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->parent(), &p.m);
  EXPECT_EQ(sheet->name(), QString());
  EXPECT_DOUBLE_EQ(sheet->y(), 950);
  EXPECT_NEAR(sheet->height(), 650, 3);  // the close square's outline stands out a little
  for (const char* name : {"remove_btn", "undo_btn", "redo_btn", "color_myText", "size_myText", "alpha_myText",
                           "ac_myText", "touch_myText", "sample_sp"}) {
    EXPECT_NE(sheet->byName(QString::fromLatin1(name)), nullptr) << name;
  }
  // The picker lies on the root under the sheet: its swatch cannot be tapped.
  stage::SwatchPicker* cp = p.m.textStyle->colorPicker;
  ASSERT_NE(cp, nullptr);
  // The two indexes compared next mean something only if picker and sheet share a parent. The
  // lower index lies underneath, so the tap at the swatch's centre meets the sheet first.
  ASSERT_EQ(cp->parent(), &p.m);
  EXPECT_LT(p.m.indexOf(cp), p.m.indexOf(sheet));
  const QPointF swatch = p.app.centreOf(cp);
  p.app.tap(swatch.x(), swatch.y());
  EXPECT_FALSE(cp->isOpen());

  p.tapIn(pen, QStringLiteral("remove_btn"));
  EXPECT_EQ(pen.sheet(), nullptr);
  EXPECT_EQ(p.m.textStyle->colorPicker, nullptr);
  EXPECT_EQ(p.m.openPanel, QString());
  EXPECT_EQ(p.m.drawingMode, QStringLiteral("else"));
  EXPECT_EQ(p.m.penSheet, nullptr);
  EXPECT_TRUE(p.m.lane.attached());
  EXPECT_EQ(p.app.stage.quality(), stage::RenderQuality::Best);
  EXPECT_EQ(p.m.historyPosition, entries + 1) << "an opening without a stroke still records an entry";
}

TEST(Pen, StrokeIsBurntInAtCloseAndUndoTakesItOut) {
  PenApp p;
  p.openPen();
  p.m.penColor = 0xFF0000;
  p.stroke({100, 500}, {400, 500});
  // The shift leaves only the alpha byte, so zero means nothing is drawn there, whatever the
  // colour bits hold.
  EXPECT_EQ(p.layerPixelUnder({250, 500}) >> 24, 0u) << "nothing reaches the picture before the close";
  // Read after the stroke, which adds no entry of its own; the one added below is the close.
  const int entries = p.m.historyPosition;
  p.tapIn(*p.m.penTool, QStringLiteral("remove_btn"));
  EXPECT_EQ(p.m.historyPosition, entries + 1);
  EXPECT_EQ(p.layerPixelUnder({250, 500}), 0xFFFF0000u);
  // This point is 60 below the line, well outside a stroke 20 wide, so it shows that the burn did
  // not fill more than the stroke.
  EXPECT_EQ(p.layerPixelUnder({250, 560}) >> 24, 0u);

  // One step back and one forward must restore the layer exactly, since the whole opening is a
  // single entry.
  p.m.showHistoryStep(-1);
  EXPECT_EQ(p.layerPixelUnder({250, 500}) >> 24, 0u);
  p.m.showHistoryStep(1);
  EXPECT_EQ(p.layerPixelUnder({250, 500}), 0xFFFF0000u);
}

TEST(Pen, UndoRedoAndACStepThroughTheStrokeList) {
  PenApp p;
  p.openPen();
  PenTool& pen = *p.m.penTool;
  p.stroke({100, 200}, {300, 200});
  p.stroke({100, 300}, {300, 300});
  ASSERT_EQ(p.m.strokePosition, 2);
  p.tapIn(pen, QStringLiteral("undo_btn"));
  EXPECT_EQ(p.m.strokePosition, 1);
  p.tapIn(pen, QStringLiteral("redo_btn"));
  EXPECT_EQ(p.m.strokePosition, 2);
  p.tapIn(pen, QStringLiteral("ac_myText"));
  EXPECT_EQ(p.m.strokePosition, 0);
  // The list itself is emptied, not just the position moved to 0 as repeated undo would do, so no
  // stroke is left for redo.
  EXPECT_TRUE(p.m.strokeList.empty());
  EXPECT_TRUE(strokeColours(p.m.penSurface()->drawing()).empty());
  // Cleared strokes never reach the picture.
  p.tapIn(pen, QStringLiteral("remove_btn"));
  EXPECT_EQ(p.layerPixelUnder({200, 200}) >> 24, 0u);
}

TEST(Pen, SlidersStartAtTheCurrentValuesAndWriteTheRoot) {
  PenApp p;
  p.openPen();
  PenTool& pen = *p.m.penTool;
  // Set after the opening but before the alpha slider is built, so its knob has to start at 0.5 *
  // 450 + 200 = 425.
  p.m.penAlpha = 0.5;

  p.tapIn(pen, QStringLiteral("size_myText"));
  PanelSlider* size = pen.sliders[PenToolBase::kSize].get();
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->kind, 1u);
  EXPECT_DOUBLE_EQ(size->knobClip->x(), 20 * 15 + 200);
  EXPECT_EQ(size->knobClip->name(), QStringLiteral("point"));
  // The size track has 15 units to each unit of width: (275 - 200) / 15 = 5.
  p.slideTo(*size, 275);
  EXPECT_DOUBLE_EQ(p.m.penWidth, 5);

  p.tapIn(pen, QStringLiteral("alpha_myText"));
  // The slider is looked up again by its key, because the pointer held in size is no longer valid
  // once its slider is gone.
  EXPECT_EQ(pen.sliders[PenToolBase::kSize], nullptr) << "one slider at a time";
  PanelSlider* alpha = pen.sliders[PenToolBase::kAlpha].get();
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->kind, 2u);
  EXPECT_DOUBLE_EQ(alpha->knobClip->x(), 0.5 * 450 + 200);
  // This is the knob formula turned round: (560 - 200) / 450 = 0.8.
  p.slideTo(*alpha, 560);
  EXPECT_DOUBLE_EQ(p.m.penAlpha, 0.8);

  // The same button again rebuilds its slider at the new value.
  p.tapIn(pen, QStringLiteral("alpha_myText"));
  ASSERT_NE(pen.sliders[PenToolBase::kAlpha], nullptr);
  EXPECT_DOUBLE_EQ(pen.sliders[PenToolBase::kAlpha]->knobClip->x(), 560);
  EXPECT_EQ(pen.shownSliderButton, PenToolBase::kAlpha);

  // The next stroke takes the new width and alpha.
  p.stroke({100, 400}, {300, 400});
  const auto& drawing = p.m.penSurface()->drawing();
  // Each style found replaces the one before, so the loop ends with the style of the newest stroke
  // and not the one the surface began with.
  const stage::gfx::LineStyle* style = nullptr;
  for (const auto& c : drawing) {
    if (const auto* s = std::get_if<stage::gfx::LineStyle>(&c)) style = s;
  }
  ASSERT_NE(style, nullptr);
  EXPECT_DOUBLE_EQ(style->width, 5);
  EXPECT_DOUBLE_EQ(style->alpha, 0.8);

  p.tapIn(pen, QStringLiteral("remove_btn"));
  EXPECT_EQ(pen.sliders[PenToolBase::kAlpha], nullptr);
  EXPECT_EQ(p.m.byName(QStringLiteral("point")), nullptr);
  // Every opening starts at width 20 again.
  p.openPen();
  EXPECT_DOUBLE_EQ(p.m.penWidth, 20);
}

TEST(Pen, TouchKnobStartsAtThirtyAndSetsTheFingerOffset) {
  PenApp p;
  p.m.penOffset = 120;
  p.openPen();
  PenTool& pen = *p.m.penTool;
  p.tapIn(pen, QStringLiteral("touch_myText"));
  PanelSlider* touch = pen.sliders[PenToolBase::kTouch].get();
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->kind, 32u);
  // The knob does not follow the offset of 120 set above, which would put it at 120 * 2.25 + 200 =
  // 470; it stands at 30 * 2.25 + 200 = 267.5.
  EXPECT_DOUBLE_EQ(touch->knobClip->x(), 267.5);
  // Until now the offset is still 120. Releasing the knob without moving it is enough to write the
  // 30 it stands for.
  p.letGoOf(*touch);
  EXPECT_DOUBLE_EQ(p.m.penOffset, 30);
  EXPECT_EQ(p.m.statusLine->text(), QStringLiteral("dis:30"));
  EXPECT_EQ(p.m.statusColor(), 0x333333u);
  // The sample shows the finger 30 below the circle of radius 20: its disc reaches 40 down.
  ASSERT_NE(pen.penSample, nullptr);
  EXPECT_NEAR(pen.penSample->getBounds(pen.penSample).bottom(), 40, 0.01);

  // On the same scale, (380 - 200) / 2.25 = 80.
  p.slideTo(*pen.sliders[PenToolBase::kTouch], 380);
  EXPECT_DOUBLE_EQ(p.m.penOffset, 80);
  EXPECT_EQ(knobsOnRoot(p.m), 0);
  // Strokes are drawn that far above the finger.
  p.stroke({100, 500}, {300, 500});
  p.tapIn(pen, QStringLiteral("remove_btn"));
  EXPECT_EQ(p.layerPixelUnder({200, 500}) >> 24, 0u);
  // The finger moved along y 500 with an offset of 80, so the ink lies at y 420 and the finger's
  // own line stays empty.
  EXPECT_NE(p.layerPixelUnder({200, 420}) >> 24, 0u);
}

TEST(Pen, HighlightMovesBehindTheTappedLabelAndTakesItsSize) {
  PenApp p;
  p.openPen();
  PenTool& pen = *p.m.penTool;
  ASSERT_NE(pen.highlightShape, nullptr);
  EXPECT_LT(pen.highlightShape->x(), 0) << "parked outside the panel";
  // The table holds the addresses of the label members, so each label is read after its tap and
  // not when the table is built.
  for (const auto& [name, label] : {std::pair{"size_myText", &pen.sizeLabel},
                                    std::pair{"alpha_myText", &pen.transparencyLabel},
                                    std::pair{"touch_myText", &pen.touchLabel},
                                    std::pair{"ac_myText", &pen.clearAllLabel}}) {
    p.tapIn(pen, QString::fromLatin1(name));
    // Both rectangles are measured in the sheet's coordinates; otherwise they could not be
    // compared directly.
    const QRectF plate = (*label)->plateShape->getBounds(pen.sheet());
    EXPECT_EQ(pen.highlightShape->getBounds(pen.sheet()), plate) << name;
    // A lower child index is drawn first, which keeps the highlight behind the plate instead of
    // covering it.
    EXPECT_LT(pen.sheet()->indexOf(pen.highlightShape), pen.sheet()->indexOf((*label)->plateShape)) << name;
  }
}

TEST(Pen, ColourPicksReachTheNextStrokeWhateverTheMark) {
  PenApp p;
  p.openPen();
  PenTool& pen = *p.m.penTool;
  CurrentTextStyle& s = *p.m.textStyle;
  p.stroke({100, 200}, {300, 200});
  p.tapIn(pen, QStringLiteral("color_myText"));
  ASSERT_TRUE(s.paletteOpen);
  // Fixes what swatch 39 is before it is picked, so a changed palette fails here and not as a
  // wrong pen colour.
  ASSERT_EQ(CurrentTextStyle::palette()[39], 0x0000FFu);
  p.pick(39);
  EXPECT_FALSE(s.paletteOpen);
  EXPECT_EQ(p.m.penColor, 0x0000FFu);
  p.stroke({100, 300}, {300, 300});

  // The pens take every colour their picker reports.
  p.m.openPanel = QStringLiteral("24");
  // The panel mark now names another tool, yet the pick below must still change the pen's colour.
  // The palette is opened directly, without the panel's button.
  s.colorPicker->open();
  p.pick(0);
  EXPECT_EQ(p.m.penColor, 0x000000u);
  // The mark is put back so that the rest of the test runs with the pen's panel as the open one.
  p.m.openPanel = QStringLiteral("8");

  const auto colours = strokeColours(p.m.penSurface()->drawing());
  // Two colours, not three: no stroke followed the pick of black, so the line style it may leave
  // is not counted.
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[0], 0x555555u) << "strokes already drawn keep their colour";
  EXPECT_EQ(colours[1], 0x0000FFu);
}

TEST(Pen, BackKeyClosesThePaletteFirstThenThePanel) {
  PenApp p;
  p.openPen();
  PenTool& pen = *p.m.penTool;
  p.stroke({100, 500}, {400, 500});
  p.tapIn(pen, QStringLiteral("color_myText"));
  ASSERT_TRUE(p.m.textStyle->paletteOpen);
  // Read with the palette open, so the one new entry at the end shows that closing the palette
  // recorded nothing.
  const int entries = p.m.historyPosition;

  p.app.backKey();
  EXPECT_FALSE(p.m.textStyle->paletteOpen);
  EXPECT_NE(pen.sheet(), nullptr);
  p.app.backKey();
  EXPECT_EQ(pen.sheet(), nullptr);
  EXPECT_EQ(p.m.openPanel, QString());
  EXPECT_EQ(p.m.historyPosition, entries + 1);
  // Leaving by the back key burns the stroke in just as the close button does.
  EXPECT_NE(p.layerPixelUnder({250, 500}) >> 24, 0u);
  EXPECT_TRUE(p.m.lane.attached());
  EXPECT_NE(p.m.pictureContainer, nullptr) << "the back key stops at the panel";
}

// Every caption on the two pen panels fits its own field, so none is cut off.
TEST(Pen, CaptionsFitTheirFields) {
  PenApp p;
  // Counts the captions measured, so that the test cannot pass by finding none; the total at the
  // end covers both panels.
  int checked = 0;
  auto checkSheet = [&](stage::Container* sheet) {
    ASSERT_NE(sheet, nullptr);
    for (int i = 0; i < sheet->numChildren(); ++i) {
      auto* field = dynamic_cast<stage::TextField*>(sheet->at(i));
      if (!field || field->text().isEmpty()) continue;
      // The text needs a gutter on each side within the field's width; the half unit allows for
      // rounding in the measured sizes.
      EXPECT_LE(field->textWidth() + 2 * stage::TextField::kGutter, field->width() + 0.5) << field->text().toStdString();
      EXPECT_LE(field->textHeight(), field->height() + 0.5) << field->text().toStdString();
      ++checked;
    }
  };
  p.openPen();
  checkSheet(p.m.penTool->sheet());
  // The pen must close first: its lane is off the screen while it is open, and the next opening
  // taps a lane button.
  p.m.penTool->closePanel();
  p.openDrawingPen();
  checkSheet(p.m.drawingPenTool->sheet());
  EXPECT_EQ(checked, 6);
}

}  // namespace
