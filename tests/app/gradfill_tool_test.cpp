// The gradient fill tool: the refusal on a filled text, the notice without a selection, the
// fill painted plain at opening, the switch, and the turns and scales of the gradient.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "app/fills/GradientFillTool.h"
#include "fills_fixture.h"
#include "stage/display/Picture.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/raster/Raster.h"

namespace {

// Puts the gradient fill tool, number 33, on the lane and drives it by real taps, so a test sees
// what the app would do. Textual expectations are read from the tool's own fields and the status
// line, painted ones from the draw commands of the fill group or from the burnt picture.
struct GradApp : TextApp {
  GradApp() : TextApp(false) { m.putToolOnLane(33); }
  GradientFillTool& tool() { return *m.gradientFillTool; }
  bool tapGradientFill() { return fixtures::tapTool(app, 33); }
  stage::Node* panel() const { return app.find(QStringLiteral("panel_le")); }
  // The text has to exist before the tool is tapped: a tap without a selection opens just the
  // notice, and then there is no fill group to look at.
  stage::Node* textWithPanel() {
    stage::Node* t = makeText(QStringLiteral("Fill"));
    tapGradientFill();
    return t;
  }
  // Gives the first solid fill among the group's commands, or null when it is painted otherwise,
  // so callers assert on the pointer before reading the colour. It points into the command list;
  // fetch it again after an action that repaints.
  static const stage::gfx::SolidFill* solid(const stage::Node* group) {
    for (const auto& c : group->graphics().commands())
      if (const auto* f = std::get_if<stage::gfx::SolidFill>(&c)) return f;
    return nullptr;
  }
  static const stage::gfx::GradientFill* gradient(const stage::Node* group) {
    for (const auto& c : group->graphics().commands())
      if (const auto* f = std::get_if<stage::gfx::GradientFill>(&c)) return f;
    return nullptr;
  }
};

// The matrices are products of scales, turns and shifts in floating point, so mapped points are
// compared within 1e-6 rather than exactly.
void expectPoint(QPointF got, QPointF want) {
  EXPECT_NEAR(got.x(), want.x(), 1e-6);
  EXPECT_NEAR(got.y(), want.y(), 1e-6);
}

}  // namespace

TEST(GradientFill, OpeningOnATextPaintsItBlackAndCloseLeavesItSoAndTheNextTapRefuses) {
  GradApp f;
  stage::Node* text = f.textWithPanel();
  EXPECT_EQ(f.m.openPanel, QStringLiteral("33"));
  ASSERT_NE(f.panel(), nullptr);
  stage::Node* group = text->byName(LetterFill::kFillGroupName);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(text->byName(LetterFill::kPlainCopyName), nullptr);
  ASSERT_NE(GradApp::solid(group), nullptr);
  EXPECT_EQ(GradApp::solid(group)->color, 0x000000u);
  EXPECT_EQ(f.tool().angle, 0);

  f.app.tap(QStringLiteral("panel_le/remove_btn"));
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_EQ(f.m.openPanel, QString());
  // The group found before closing is still read here: closing the panel leaves the black fill and
  // its node on the text.
  EXPECT_EQ(GradApp::solid(group)->color, 0x000000u);

  // The text is still selected and already carries a fill, so this tap changes the status line but
  // opens no panel.
  f.tapGradientFill();
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_EQ(f.m.openPanel, QString());
  EXPECT_EQ(f.m.statusLine->text(), QStringLiteral("gradation, texture is only once"));
}

TEST(GradientFill, WithoutASelectionOnlyTheNoticeShowsAndTheBackKeyCloses) {
  GradApp f;
  f.tapGradientFill();
  ASSERT_NE(f.panel(), nullptr);
  EXPECT_EQ(f.m.openPanel, QStringLiteral("33"));
  // The cast gives null both when the node is not found and when it is not a text field, so one
  // assertion covers both.
  auto* note = dynamic_cast<stage::TextField*>(f.app.find(QStringLiteral("panel_le/b_txt")));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("notice!  Please choose text"));
  EXPECT_EQ(f.app.find(QStringLiteral("panel_le/paste_btn")), nullptr);
  f.app.backKey();
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_EQ(f.m.openPanel, QString());
}

TEST(GradientFill, TheSwitchBeforeAnyStopPaintsRadialWhiteAndTheNextOpeningIsLinear) {
  GradApp f;
  stage::Node* text = f.textWithPanel();
  // No colour point exists yet, so the repaint falls back to a single white stop, on the letters
  // and on the bar alike.
  f.app.tap(QStringLiteral("panel_le/toggle_btn"));
  const auto* g = GradApp::gradient(text->byName(LetterFill::kFillGroupName));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->type, stage::GradientType::Radial);
  EXPECT_EQ(g->spread, stage::SpreadMethod::Repeat);
  EXPECT_EQ(g->colors, std::vector<std::uint32_t>{0xFFFFFF});
  const auto* b = GradApp::gradient(f.tool().bar.barNode);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->colors, std::vector<std::uint32_t>{0xFFFFFF});
  EXPECT_TRUE(f.tool().radialChosen);
  f.app.backKey();
  EXPECT_EQ(f.panel(), nullptr);
  // Closing resets both the flag and the type name; if either survived, the next opening would not
  // start linear.
  EXPECT_FALSE(f.tool().radialChosen);
  EXPECT_EQ(f.tool().gradientType, QStringLiteral("linear"));
}

TEST(GradientFill, TheOpeningMatrixSpansTheLongerSideTurnedForATallBox) {
  // Wide: linear from x 0 to x 300 along the middle.
  const stage::Matrix wide = GradientFillTool::openingMatrix(300, 80);
  expectPoint(wide.map({-819.2, 0}), {0, 150});
  expectPoint(wide.map({819.2, 0}), {300, 150});
  // Tall: turned a quarter clockwise about the origin, so it runs from y 0 down to y 300.
  const stage::Matrix tall = GradientFillTool::openingMatrix(80, 300);
  expectPoint(tall.map({-819.2, 0}), {-150, 0});
  expectPoint(tall.map({819.2, 0}), {-150, 300});
  expectPoint(tall.map({0, 0}), {-150, 150});
}

TEST(GradientFill, TurnsAndScalesAccumulateAboutTheGroupsOrigin) {
  GradApp f;
  stage::Node* text = f.textWithPanel();
  GradientFillTool& t = f.tool();
  const stage::Matrix start = t.gradientMatrix;
  const stage::Node* group = text->byName(LetterFill::kFillGroupName);

  // "½" and "x２" wait for the first bar tap.
  f.app.tap(QStringLiteral("panel_le/scale_btn"));
  EXPECT_EQ(t.gradientMatrix, start);

  // Naming a focused point directly stands in for the bar tap: it unlocks the scale buttons
  // without making a point or opening the palette.
  t.bar.focusName = QStringLiteral("point0");
  f.app.tap(QStringLiteral("panel_le/scale_btn"));
  f.app.tap(QStringLiteral("panel_le/scale_btn"));
  f.app.tap(QStringLiteral("panel_le/scale1_btn"));
  const QPointF p(400, -120);
  // Two halvings and one doubling give 0.5 * 0.5 * 2 = 0.5. The whole mapped point is halved,
  // shift included, because the scale is applied after the existing matrix, about the group's
  // origin.
  expectPoint(t.gradientMatrix.map(p), start.map(p) * 0.5);

  // An untouched release turns nothing; +45 then 30 turns by -15.
  const stage::Matrix before = t.gradientMatrix;
  t.onSliderReleased(QStringLiteral("angle"), 0);
  EXPECT_EQ(t.gradientMatrix, before);
  // The slider reports an absolute angle, while the matrix is turned by the difference to the last
  // one: 45 - 0 = 45, then 30 - 45 = -15, which leaves 30 degrees in total.
  t.onSliderReleased(QStringLiteral("angle"), 45);
  EXPECT_EQ(t.lastRotation, 45);
  t.onSliderReleased(QStringLiteral("angle"), 30);
  EXPECT_EQ(t.lastRotation, -15);
  const QPointF q = before.map(p);
  const double r = 30 * M_PI / 180;
  // The expected point is the already mapped q turned by 30 degrees about the origin. Turning
  // before the old matrix instead of after it would give another point.
  expectPoint(t.gradientMatrix.map(p), {q.x() * std::cos(r) - q.y() * std::sin(r), q.x() * std::sin(r) + q.y() * std::cos(r)});
  const auto* g = GradApp::gradient(group);
  ASSERT_NE(g, nullptr);
  // The painted command must carry the tool's current matrix, which shows that the release also
  // repainted the group.
  EXPECT_EQ(g->matrix, t.gradientMatrix);
  EXPECT_EQ(g->type, stage::GradientType::Linear);
}

namespace {

// Opens the palette from a tap on the bar and picks swatch `index`.
void pointWithColour(GradApp& f, double barX, int index) {
  // The bar node is there while the panel is open. A failed ASSERT leaves just this helper, so the
  // caller still checks the resulting stops itself.
  stage::Node* bar = f.app.find(QStringLiteral("panel_le/bar_sp"));
  ASSERT_NE(bar, nullptr);
  const QPointF at = bar->localToGlobal(QPointF(barX, 15));
  f.app.tap(at.x(), at.y());
  CurrentTextStyle& s = f.textStyle();
  ASSERT_NE(s.colorPicker, nullptr);
  ASSERT_TRUE(s.colorPicker->isOpen()) << "a bar tap opens the palette";
  // The swatch rectangle is in the palette's coordinates, so its centre is taken to the screen
  // before the tap.
  const QPointF swatch = s.colorPicker->palette()->localToGlobal(s.colorPicker->swatchRect(index).center());
  f.app.tap(swatch.x(), swatch.y());
}

}  // namespace

TEST(GradientFill, APickedColourPaintsTheLettersAndPasteBurnsThemInAndTheTextStaysRefused) {
  GradApp f;
  stage::Node* text = f.textWithPanel();
  pointWithColour(f, 100, 115);  // 0xFF0000
  ASSERT_EQ(f.tool().gradient_colors.size(), 1u);
  EXPECT_EQ(f.tool().gradient_colors.front(), 0xFF0000u);
  const stage::gfx::GradientFill* g = GradApp::gradient(text->byName(LetterFill::kFillGroupName));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->colors, std::vector<std::uint32_t>{0xFF0000u});
  EXPECT_EQ(g->spread, stage::SpreadMethod::Repeat);

  f.app.tap(QStringLiteral("panel_le/paste_btn"));
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_TRUE(f.m.movables.empty());
  // ARGB32 holds colours not multiplied by alpha, so the channel limits below mean the same at any
  // opacity.
  const QImage layer = f.m.drawingLayer->raster()->image().convertToFormat(QImage::Format_ARGB32);
  int red = 0;
  // Steps of 2 both ways look at about a quarter of the pixels.
  for (int y = 0; y < layer.height(); y += 2) {
    for (int x = 0; x < layer.width(); x += 2) {
      const QRgb p = layer.pixel(x, y);
      red += (qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ? 1 : 0;
    }
  }
  EXPECT_GT(red, 100) << "the letters are burnt in red";
  // The burnt text is still the selected object: the tool refuses it as filled.
  f.tapGradientFill();
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_EQ(f.status(), QStringLiteral("gradation, texture is only once"));
}

TEST(GradientFill, ABalloonOpensGreen) {
  GradApp f;
  // A real round balloon from its tool, its panel closed again.
  f.m.putToolOnLane(34);
  // Tool 34 makes the balloon and leaves its own panel up; the back key has to close that before
  // tool 33 is tapped.
  fixtures::tapTool(f.app, 34);
  stage::Node* balloon = f.m.selectedObject;
  ASSERT_NE(balloon, nullptr);
  ASSERT_TRUE(balloon->name().startsWith(QStringLiteral("34")));
  f.app.backKey();
  f.tapGradientFill();
  ASSERT_NE(f.panel(), nullptr);
  // A balloon keeps its paint in a group of another name than a text does.
  stage::Node* group = balloon->byName(LetterFill::kGradientGroupName);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(GradApp::solid(group), nullptr);
  EXPECT_EQ(GradApp::solid(group)->color, 0x00FF00u);
  // With the variable unset nothing is written; set, it names the image file for the rendered
  // screen.
  if (const char* shot = std::getenv("PHOTODECO_SHOT")) f.app.render().save(QString::fromLocal8Bit(shot));
}
