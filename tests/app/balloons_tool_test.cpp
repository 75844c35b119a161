// The speech balloons: a new balloon of each kind (name, serial, placement, selection, the
// outline with its first tail), the refusal of a second one, the panel's controls and
// colour picks with their gate, the burn-in by "paste", the close square and the back key.
#include <gtest/gtest.h>

#include "app/shapes/RoundBalloonTool.h"
#include "app/shapes/RectBalloonTool.h"
#include "balloons_fixture.h"
#include "movable_fixtures.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

struct NewBalloon {
  int tool;
  int anchor;
  QPointF control;            // the control handle's home for the tip at (250, 250)
  std::vector<Segment> tail;  // the path from the start point up to the tail's return
};

const NewBalloon kNew[] = {
    {34, 0, {229.5753, 200},
     {{'M', {}, {200, 100}}, {'L', {}, {250, 250}}, {'Q', {200, 126.7949}, {186.6025, 150}}}},
    {36, 4, {192.5, 157.5},
     {{'M', {}, {80, 0}}, {'L', {}, {90, 0}}, {'L', {}, {120, 0}}, {'Q', {150, 0}, {150, 30}},
      {'L', {}, {150, 50}}, {'Q', {150, 80}, {120, 80}}, {'L', {}, {250, 250}}, {'L', {}, {60, 80}}}},
};

TEST(Balloons, EachKindMakesASelectedBalloonWithAStraightTailAndOpensThePanel) {
  for (const NewBalloon& c : kNew) {
    SCOPED_TRACE(c.tool);
    BalloonApp t;
    const QString kind = QString::number(c.tool);
    stage::Node* b = t.add(c.tool);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name(), kind + QStringLiteral(",1"));
    EXPECT_EQ(t.m.selectedName(), b->name());
    ASSERT_EQ(t.m.movables.size(), 1u);
    EXPECT_EQ(b->x(), 360);
    EXPECT_EQ(b->y(), 475);
    EXPECT_EQ(t.m.selectionFrame.parent(), b);
    EXPECT_EQ(t.m.openPanel, kind);

    // shape, control handle, tip handle, frame
    ASSERT_EQ(b->numChildren(), 4);
    EXPECT_EQ(b->at(0)->name(), kind);
    EXPECT_EQ(b->at(1)->name(), QStringLiteral("popOut1_sp"));
    EXPECT_EQ(b->at(2)->name(), QStringLiteral("popOut_sp"));
    EXPECT_EQ(b->at(3)->name(), QStringLiteral("focus1_sp"));
    EXPECT_EQ(pos(b->at(2)), QPointF(250, 250));
    EXPECT_TRUE(near(pos(b->at(1)), c.control, 1e-3));

    BalloonTool& tool = t.tool(c.tool);
    EXPECT_EQ(tool.anchorIndex, c.anchor);
    EXPECT_EQ(tool.colorRole, QStringLiteral("background"));
    const std::vector<Segment> path = pathOf(b->at(0));
    ASSERT_GE(path.size(), c.tail.size());
    for (std::size_t i = 0; i < c.tail.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(path[i].kind, c.tail[i].kind);
      EXPECT_TRUE(near(path[i].to, c.tail[i].to));
      if (c.tail[i].kind == 'Q') {
        EXPECT_TRUE(near(path[i].control, c.tail[i].control));
      }
    }
    EXPECT_TRUE(near(path.back().to, tool.startPoint)) << "the outline closes at its start";
    const auto* style = std::get_if<stage::gfx::LineStyle>(&b->at(0)->graphics().commands().front());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->width, 3);
    EXPECT_EQ(style->color, 0x555555u);

    // the panel with its four labels over a hidden picker
    for (const char* name : {"remove_btn", "j_btn", "lineColor_myText", "BgColor_myText", "paste_myText"}) {
      EXPECT_NE(t.app.find(QStringLiteral("panel_le/") + QLatin1String(name)), nullptr) << name;
    }
    ASSERT_NE(t.m.textStyle->colorPicker, nullptr);
    EXPECT_FALSE(t.m.textStyle->colorPicker->visible());
    EXPECT_LT(t.m.indexOf(b), t.m.indexOf(t.app.find(QStringLiteral("panel_le")))) << "the balloon lies under the panel";
  }
}

TEST(Balloons, ASecondBalloonOfAKindIsRefusedWhileTheOtherKindStillWorks) {
  BalloonApp t;
  stage::Node* round = t.add(34);
  t.tapControl(QStringLiteral("remove_btn"));
  EXPECT_EQ(t.app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(t.m.openPanel, QString());

  EXPECT_EQ(t.add(34), round);
  EXPECT_EQ(t.status(), QStringLiteral("吹き出しを同時に2つ作ることはできません"));
  EXPECT_EQ(t.app.find(QStringLiteral("panel_le")), nullptr) << "the refusal opens no panel";
  EXPECT_EQ(t.m.movables.size(), 1u);

  stage::Node* rect = t.add(36);
  ASSERT_NE(rect, round);
  EXPECT_EQ(rect->name(), QStringLiteral("36,2"));
  EXPECT_EQ(t.m.openPanel, QStringLiteral("36"));

  // Refused with its own panel open (the panel covers the lane, so only code gets here), the
  // tool keeps that panel's gate.
  t.m.openPanel.clear();
  t.tool(36).onButtonTap();
  EXPECT_EQ(t.m.movables.size(), 2u);
  EXPECT_EQ(t.m.openPanel, QStringLiteral("36"));
  EXPECT_NE(t.app.find(QStringLiteral("panel_le")), nullptr);

  // Once the round one is deleted, the round tool makes a new one with the colours it has.
  t.tool(34).fillColor = 0x00FF00;
  t.m.selectedObject = round;
  t.m.deleteSelected();
  t.tapControl(QStringLiteral("remove_btn"));
  stage::Node* again = t.add(34);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name(), QStringLiteral("34,3"));
  const auto* fill = std::get_if<stage::gfx::SolidFill>(&again->at(0)->graphics().commands()[1]);
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->color, 0x00FF00u);
}

TEST(Balloons, ThicknessSliderSetsTheLineAndRedrawsTheTailCurved) {
  BalloonApp t;
  stage::Node* b = t.add(34);
  BalloonTool& tool = t.tool(34);
  t.tapControl(QStringLiteral("j_btn"));
  ASSERT_TRUE(tool.slider);
  EXPECT_EQ(tool.slider->kind, 8u);
  EXPECT_DOUBLE_EQ(tool.slider->knobClip->x(), 3 * 45 + 200);
  stage::Node* light = tool.highlight.get();
  ASSERT_NE(light, nullptr);
  EXPECT_NEAR(light->x(), 117, 1) << "the highlight lies on the thickness label";
  EXPECT_GT(light->width(), 200);

  struct Case {
    double x;
    double line;
  };
  for (const Case c : {Case{650, 10}, Case{200, 0}, Case{380, 4}}) {
    SCOPED_TRACE(c.x);
    if (!tool.slider) t.tapControl(QStringLiteral("j_btn"));
    ASSERT_TRUE(tool.slider);
    t.slideTo(*tool.slider, c.x);
    EXPECT_DOUBLE_EQ(tool.lineThickness, c.line);
    const auto& cmds = b->at(0)->graphics().commands();
    const auto* style = std::get_if<stage::gfx::LineStyle>(&cmds.front());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->width, c.line);
    // the anchor entry is replaced by two curves through the control handle
    const std::vector<Segment> path = pathOf(b->at(0));
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path[1].kind, 'Q');
    EXPECT_TRUE(near(path[1].control, pos(b->byName(QStringLiteral("popOut1_sp")))));
    EXPECT_TRUE(near(path[1].to, QPointF(250, 250)));
    EXPECT_TRUE(near(path[2].to, QPointF(173.2051, 173.2051)));
  }

  // a tap elsewhere on the panel takes the slider down
  t.tapControl(QStringLiteral("BgColor_myText"));
  EXPECT_FALSE(tool.slider);
  EXPECT_EQ(t.app.find(QStringLiteral("MyPoint")), nullptr);
}

TEST(Balloons, ColourPicksSetTheLineOrFillColourOnlyWhileTheMarkIsTheTool) {
  BalloonApp t;
  stage::Node* b = t.add(36);
  BalloonTool& tool = t.tool(36);
  CurrentTextStyle& s = *t.m.textStyle;
  const auto& colours = CurrentTextStyle::palette();

  t.tapControl(QStringLiteral("lineColor_myText"));
  EXPECT_EQ(tool.colorRole, QStringLiteral("line"));
  EXPECT_TRUE(s.paletteOpen) << "the palette opens by code";
  t.pick(39);
  EXPECT_EQ(tool.lineColor, colours[39]);
  EXPECT_EQ(tool.fillColor, 0xF8F8F8u);
  const auto* style = std::get_if<stage::gfx::LineStyle>(&b->at(0)->graphics().commands().front());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->color, colours[39]);
  // redrawn curved through the control handle's home
  const std::vector<Segment> path = pathOf(b->at(0));
  const QPointF home = pos(b->byName(QStringLiteral("popOut1_sp")));
  EXPECT_TRUE(std::any_of(path.begin(), path.end(), [&](const Segment& g) {
    return g.kind == 'Q' && near(g.control, home) && near(g.to, QPointF(250, 250));
  }));

  t.tapControl(QStringLiteral("BgColor_myText"));
  EXPECT_EQ(tool.colorRole, QStringLiteral("bg"));
  t.pick(20);
  EXPECT_EQ(tool.fillColor, colours[20]);
  EXPECT_EQ(tool.lineColor, colours[39]);

  // With another number in the mark the pick is ignored.
  t.tapControl(QStringLiteral("BgColor_myText"));
  t.m.openPanel = QStringLiteral("16");
  t.pick(5);
  EXPECT_EQ(tool.fillColor, colours[20]);
  EXPECT_FALSE(s.paletteOpen);
}

TEST(Balloons, PasteBurnsTheBalloonWithoutItsHandlesAndClosesThePanel) {
  BalloonApp t;
  stage::Node* b = t.add(34);
  t.tapControl(QStringLiteral("BgColor_myText"));
  t.pick(39);  // blue fill
  const std::uint32_t blue = CurrentTextStyle::palette()[39];
  const QPointF inside = fixtures::onScreen(b, QPointF(100, 60));
  const QPointF outline = fixtures::onScreen(b, QPointF(100, 0.5));
  const QPointF besideTip = fixtures::onScreen(b, QPointF(275, 250));  // on the tip handle only
  const QPointF onControl = fixtures::onScreen(b, QPointF(229, 180));  // on the control handle only
  const std::size_t entries = t.m.drawingHistory.size();

  t.tapControl(QStringLiteral("paste_myText"));
  EXPECT_EQ(t.m.drawingHistory.size(), entries + 1);
  EXPECT_TRUE(t.m.movables.empty());
  EXPECT_EQ(t.app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(t.m.openPanel, QString());
  EXPECT_EQ(t.m.textStyle->colorPicker, nullptr);

  EXPECT_EQ(fixtures::drawingPixelAt(t.m, inside), 0xFF000000u | blue);
  EXPECT_EQ(fixtures::drawingPixelAt(t.m, outline), 0xFF555555u);
  EXPECT_EQ(fixtures::drawingPixelAt(t.m, besideTip) >> 24, 0u) << "no tip handle in the picture";
  EXPECT_EQ(fixtures::drawingPixelAt(t.m, onControl) >> 24, 0u) << "no control handle in the picture";
  const QImage shown = t.app.render();
  EXPECT_EQ(shown.pixel(int(inside.x()), int(inside.y())) & 0xFFFFFF, blue);

  // the tool holds no balloon now: the callbacks leave everything be, and a new one may come
  BalloonTool& tool = t.tool(34);
  EXPECT_FALSE(tool.holdsBalloon());
  tool.refreshAnchor();
  tool.redrawCurvedTail();
  stage::Node* next = t.add(34);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->name(), QStringLiteral("34,2"));
}

TEST(Balloons, BackKeyClosesThePaletteFirstThenThePanelAndTheBalloonStays) {
  BalloonApp t;
  stage::Node* b = t.add(36);
  t.tapControl(QStringLiteral("lineColor_myText"));
  ASSERT_TRUE(t.m.textStyle->paletteOpen);
  t.app.backKey();
  EXPECT_FALSE(t.m.textStyle->paletteOpen);
  EXPECT_NE(t.app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(t.m.openPanel, QStringLiteral("36"));

  t.tapControl(QStringLiteral("j_btn"));
  t.app.backKey();
  EXPECT_EQ(t.app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(t.app.find(QStringLiteral("MyPoint")), nullptr) << "the slider goes with the panel";
  EXPECT_FALSE(t.tool(36).slider);
  EXPECT_EQ(t.m.openPanel, QString());
  EXPECT_EQ(t.m.textStyle->colorPicker, nullptr);
  ASSERT_EQ(t.m.movables.size(), 1u);
  EXPECT_EQ(t.m.movables.front(), b);
  EXPECT_NE(b->byName(QStringLiteral("popOut_sp")), nullptr);

  // the next back key, with nothing open, leaves the editing screen
  t.app.backKey();
  EXPECT_NE(t.m.startSheet, nullptr);
  EXPECT_TRUE(t.m.movables.empty());
  EXPECT_FALSE(t.tool(36).holdsBalloon());
}

}  // namespace
