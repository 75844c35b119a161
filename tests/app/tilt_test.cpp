// The 3D tilt tool: admission, the layer that takes over the text, each control's effect on
// the projection, the vanishing point, the turn, burning in, deleting and the back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/drawing/DrawingCalls.h"
#include "stage/display/Container.h"
#include "stage/raster/Raster.h"
#include "tilt_fixture.h"

namespace {

// Drives the 3D tilt tool by taps on a simulated editing screen and checks what each action leaves
// in the text, the panel, the drawing layer and the history. Opening moves the letters of the
// selected text into a child named "3D". A panel control then chooses what the slider edits, the
// value reaches that child on release, and paste or delete ends both text and panel. A control
// must be pressed before releaseAt, which asserts that a slider exists. Tests that compare
// pictures measure the text before paste, because paste removes it.
TEST(Tilt, RefusalsOpenNothing) {
  TiltApp t;
  // No selection.
  t.m.selectedObject = nullptr;
  t.open();
  EXPECT_FALSE(t.tilt().panelOpen());
  EXPECT_EQ(t.status(), QStringLiteral("Please choose\ntext"));
  EXPECT_EQ(t.statusColor(), 0xFF0000u);

  // A shape object.
  auto balloon = std::make_unique<stage::Container>(QStringLiteral("34"));
  balloon->graphics().beginFill(0xFF0000);
  balloon->graphics().drawRect(0, 0, 100, 100);
  balloon->graphics().endFill();
  t.m.createMovable(std::move(balloon));
  t.open();
  // The message differs from the no-selection one, so the new shape did become the selected object
  // and was turned down for its kind.
  EXPECT_FALSE(t.tilt().panelOpen());
  EXPECT_EQ(t.status(), QStringLiteral("impossible"));

  // A quarter-turned picture.
  stage::Node* text = t.makeText(QStringLiteral("turn"));
  t.m.pictureContainer->setRotation(90);
  t.open();
  EXPECT_FALSE(t.tilt().panelOpen());
  EXPECT_EQ(t.status(), QStringLiteral("rotated image is impossible"));
  // A refusal must come before any rebuilding: the letters are still the direct child and the
  // selection frame still hangs on the text.
  EXPECT_EQ(text->at(0)->name(), QStringLiteral("text"));
  EXPECT_EQ(t.m.selectionFrame->parent(), text);
}

TEST(Tilt, OpeningMovesTheLettersIntoTheLayerWithScaleAndTurn) {
  TiltApp t;
  stage::Node* text = t.makeText(QStringLiteral("Tilt"));
  text->setScaleX(1.5);
  text->setScaleY(1.5);
  text->setRotation(30);
  stage::Node* letters = text->at(0);
  // Measured before opening, since opening resets the scale and turn of the text itself.
  const QRect before = t.ink(text);
  t.open();

  ASSERT_TRUE(t.tilt().panelOpen());
  EXPECT_EQ(t.m.openPanel, QStringLiteral("30"));
  EXPECT_EQ(t.status(), QStringLiteral("paste text"));
  EXPECT_EQ(t.statusColor(), 0xFF0000u);
  ASSERT_EQ(text->numChildren(), 1);
  stage::Node* layer = text->at(0);
  EXPECT_EQ(layer->name(), QStringLiteral("3D"));
  EXPECT_EQ(layer->blendMode(), stage::BlendMode::Layer);
  // The same node is moved, not copied, so pointers to the letters stay valid.
  EXPECT_EQ(layer->at(0), letters);
  EXPECT_EQ(t.m.selectionFrame->parent(), nullptr);
  // Scale and turn must leave the text when the layer takes them. Left on both, 1.5 would show as
  // 1.5 * 1.5 = 2.25.
  EXPECT_DOUBLE_EQ(text->scaleX(), 1);
  EXPECT_DOUBLE_EQ(text->rotation(), 0);
  EXPECT_DOUBLE_EQ(layer->scaleX(), 1.5);
  EXPECT_DOUBLE_EQ(layer->rotationZ(), 30);
  EXPECT_FALSE(layer->projection().has_value()) << "no projection of its own before the first release";
  // The same place and size on screen.
  const QRect after = t.ink(text);
  // The tolerance is needed because letterPixels looks at every second pixel, on a grid that
  // starts at the corner of the text's bounds and may shift when these change.
  EXPECT_NEAR(after.left(), before.left(), 3);
  EXPECT_NEAR(after.right(), before.right(), 3);
  EXPECT_NEAR(after.top(), before.top(), 3);
  EXPECT_NEAR(after.bottom(), before.bottom(), 3);

  // The turn goes to the layer, never to the object.
  drawingcalls::tiltRotate(t.m, 10);
  // The gesture adds to the turn taken over from the text: 30 + 10 = 40.
  EXPECT_DOUBLE_EQ(layer->rotationZ(), 40);
  EXPECT_DOUBLE_EQ(text->rotation(), 0);

  // The text can no longer be opened again: it holds no frame.
  t.tilt().closePanel();
  t.open();
  EXPECT_FALSE(t.tilt().panelOpen());
}

TEST(Tilt, EachControlShapesTheProjection) {
  TiltApp t;
  stage::Node* text = t.makeText(QStringLiteral("Depth"));
  t.open();
  stage::Node* layer = t.layer(text);
  ASSERT_TRUE(layer);
  auto ink = [&] { return t.ink(text); };
  const QRect flat = ink();
  ASSERT_FALSE(flat.isEmpty());

  // View angle: the left end reads 0, which is shown but not applied.
  t.control(QStringLiteral("fieldOfView"));
  ASSERT_TRUE(t.tilt().slider());
  // The knob starts at the tool's current angle: 55 * 45 / 18 + 200 = 337.5.
  EXPECT_DOUBLE_EQ(t.tilt().slider()->knobClip->x(), TiltApp::viewAt(55));
  EXPECT_EQ(t.app.find(QStringLiteral("panel_le/scale_left"))->visible(), true);
  t.releaseAt(200);
  EXPECT_EQ(t.status(), QStringLiteral(" しやかく:0"));
  EXPECT_EQ(t.statusColor(), 0x333333u);
  // The release gives the layer its projection even though the 0 just read is not used as the
  // angle, which stays 55.
  ASSERT_TRUE(layer->projection().has_value());
  EXPECT_DOUBLE_EQ(layer->projection()->fieldOfView, 55);

  // "vertically" at the right end: a half turn about the horizontal axis.
  t.control(QStringLiteral("axis_X"));
  // Zero tilt is the middle of the track, (0 + 180) * 450 / 360 + 200 = 425, and 180 degrees is
  // its right end at 650.
  EXPECT_DOUBLE_EQ(t.tilt().slider()->knobClip->x(), TiltApp::tiltAt(0));
  t.releaseAt(650);
  EXPECT_EQ(t.status(), QStringLiteral(" X軸\u3000:180度"));
  EXPECT_DOUBLE_EQ(layer->rotationX(), 180);

  // A tilt about the vertical axis of 60 degrees narrows the text on screen; a wider view
  // angle brings the near end closer to the eye.
  t.releaseAt(TiltApp::tiltAt(0));
  t.control(QStringLiteral("axis_Y"));
  t.releaseAt(TiltApp::tiltAt(60));
  EXPECT_EQ(t.status(), QStringLiteral(" Y軸\u3000:60度"));
  EXPECT_DOUBLE_EQ(layer->rotationY(), 60);
  const QRect tilted = ink();
  // Without perspective the width would shrink to cos 60 = 0.5 of the flat one. The limit of 0.8
  // leaves room for the near end, which perspective enlarges.
  EXPECT_LT(tilted.width(), flat.width() * 0.8);
  t.control(QStringLiteral("fieldOfView"));
  t.releaseAt(TiltApp::viewAt(120));
  EXPECT_DOUBLE_EQ(layer->projection()->fieldOfView, 120);
  // The tool stores the angle as well as the layer, so it outlives this text.
  EXPECT_EQ(t.tilt().fieldOfView, 120);
  const QRect narrow = ink();
  EXPECT_NE(narrow, tilted) << "the view angle changes the perspective";
}

TEST(Tilt, TheVanishingPointPicksACellOrNothingAndAlwaysCloses) {
  TiltApp t;
  stage::Node* text = t.makeText(QStringLiteral("Far"));
  t.open();
  const QSizeF size(text->width(), text->height());
  t.pressMap();
  ASSERT_TRUE(t.tilt().picker());
  EXPECT_EQ(t.tilt().picker()->parent(), &t.m);
  t.app.tap(350, 550);
  EXPECT_FALSE(t.tilt().picker());
  // Cells count down each column from 1: column * 3 + row + 1. The press at (350, 550) is column
  // 0, row 2, so cell 3.
  EXPECT_EQ(t.tilt().vanishingCell, 3);
  EXPECT_EQ(QPointF(t.tilt().marker()->x(), t.tilt().marker()->y()), QPointF(350, 130));
  ASSERT_TRUE(t.layer(text)->projection().has_value());
  EXPECT_NEAR(t.layer(text)->projection()->projectionCenter.x(), 0, 1e-9);
  // Cell 3 is the lower left corner of the text, so the centre is x 0 and y the full height
  // measured before the pick.
  EXPECT_NEAR(t.layer(text)->projection()->projectionCenter.y(), size.height(), 1e-6);

  // Outside the nine ranges: nothing chosen, the picker still closes.
  t.pressMap();
  ASSERT_TRUE(t.tilt().picker());
  t.app.tap(300, 350);
  EXPECT_FALSE(t.tilt().picker());
  EXPECT_EQ(t.tilt().vanishingCell, 3);

  // A press on the panel beside the map opens nothing.
  t.app.tap(250, 900 + 120);
  EXPECT_FALSE(t.tilt().picker());
}

TEST(Tilt, PasteBurnsTheTiltedLettersInWhereTheyWereShown) {
  TiltApp t;
  stage::Node* text = t.makeText(QStringLiteral("HHHH"));
  t.open();
  t.control(QStringLiteral("axis_Y"));
  t.releaseAt(TiltApp::tiltAt(50));
  t.control(QStringLiteral("axis_X"));
  t.releaseAt(TiltApp::tiltAt(-30));
  drawingcalls::tiltRotate(t.m, 15);

  // Bounds and both renders are taken while the text still exists. The difference between the
  // shown and the hidden render leaves the letters without the picture behind them.
  const QRect area = text->getBounds(&t.m).toAlignedRect().adjusted(-4, -4, 4, 4);
  const QImage with = t.app.render();
  text->setVisible(false);
  const QImage without = t.app.render();
  text->setVisible(true);
  const std::vector<QPoint> letters = letterPixels(with, without, area);
  // With only a few sample points the share checked below would prove little.
  ASSERT_GT(letters.size(), 50u);

  const std::size_t history = t.m.drawingHistory.size();
  t.control(QStringLiteral("paste_btn"));
  EXPECT_FALSE(t.tilt().panelOpen());
  EXPECT_EQ(t.m.openPanel, QString());
  EXPECT_EQ(t.m.drawingHistory.size(), history + 1);
  EXPECT_EQ(t.m.selectedObject, nullptr);
  EXPECT_TRUE(std::find(t.m.movables.begin(), t.m.movables.end(), text) == t.m.movables.end());

  std::size_t burnt = 0;
  for (const QPoint& p : letters) {
    // The top byte is alpha, so a point counts once it is more than half opaque. The added 0.5
    // aims at the middle of the pixel.
    if ((fixtures::drawingPixelAt(t.m, QPointF(p) + QPointF(0.5, 0.5)) >> 24) > 0x80) ++burnt;
  }
  // Some loss is allowed at the letter edges, where resampling may thin the alpha. Of 60 points,
  // at least 55 must be burnt in.
  EXPECT_GT(burnt, letters.size() * 9 / 10);
  // Nothing outside the shown text.
  EXPECT_EQ(fixtures::drawingPixelAt(t.m, QPointF(area.left() - 30, area.center().y())) >> 24, 0u);
  EXPECT_EQ(fixtures::drawingPixelAt(t.m, QPointF(area.right() + 30, area.center().y())) >> 24, 0u);
}

TEST(Tilt, DeleteAndBackKeyEndTheTextWithoutAHistoryEntry) {
  TiltApp t;
  stage::Node* text = t.makeText(QStringLiteral("gone"));
  t.open();
  const std::size_t history = t.m.drawingHistory.size();
  t.control(QStringLiteral("remove_btn"));
  EXPECT_FALSE(t.tilt().panelOpen());
  EXPECT_EQ(t.m.openPanel, QString());
  EXPECT_EQ(t.m.drawingHistory.size(), history);
  EXPECT_EQ(t.m.selectedObject, nullptr);
  // The pointer is only compared, never followed, because the text has been removed.
  EXPECT_TRUE(std::find(t.m.movables.begin(), t.m.movables.end(), text) == t.m.movables.end());

  // The back key with the picker open: the text goes, the picker and the panel close.
  stage::Node* second = t.makeText(QStringLiteral("back"));
  t.open();
  // A slider is brought up too, so the back key has slider, picker and panel to close at once.
  t.control(QStringLiteral("axis_X"));
  t.pressMap();
  ASSERT_TRUE(t.tilt().picker());
  t.app.backKey();
  EXPECT_FALSE(t.tilt().picker());
  EXPECT_FALSE(t.tilt().panelOpen());
  EXPECT_FALSE(t.tilt().slider());
  EXPECT_EQ(t.m.openPanel, QString());
  // Still the count taken before the first deletion, so neither way of ending a text added an
  // entry.
  EXPECT_EQ(t.m.drawingHistory.size(), history);
  EXPECT_TRUE(std::find(t.m.movables.begin(), t.m.movables.end(), second) == t.m.movables.end());
  EXPECT_TRUE(t.m.pictureContainer) << "the back key did not leave the editing screen";
}

TEST(Tilt, KeptValuesStartTheKnobsAndTheLayerStartsUntilted) {
  TiltApp t;
  t.makeText(QStringLiteral("one"));
  t.open();
  t.control(QStringLiteral("axis_Y"));
  t.releaseAt(TiltApp::tiltAt(45));
  t.pressMap();
  t.app.tap(550, 350);  // column 2, row 0: cell 7
  EXPECT_EQ(t.tilt().vanishingCell, 7);
  t.control(QStringLiteral("remove_btn"));

  stage::Node* text = t.makeText(QStringLiteral("two"));
  t.open();
  stage::Node* layer = t.layer(text);
  // The tool remembers 45 degrees from the first text, but a new layer stays flat until a knob is
  // released.
  EXPECT_DOUBLE_EQ(layer->rotationY(), 0);
  EXPECT_FALSE(layer->projection().has_value());
  // Cell 7 is column 2, row 0. Against the marker of cell 3 at (350, 130) it sits 40 to the right
  // and 40 up.
  EXPECT_EQ(QPointF(t.tilt().marker()->x(), t.tilt().marker()->y()), QPointF(390, 90));
  EXPECT_DOUBLE_EQ(t.tilt().projection().fieldOfView, 55);
  t.control(QStringLiteral("axis_Y"));
  EXPECT_DOUBLE_EQ(t.tilt().slider()->knobClip->x(), TiltApp::tiltAt(45));
  // An untouched knob applies the kept value.
  t.releaseAt(TiltApp::tiltAt(45));
  // The knob already stands at 481.25, so releaseAt sends no move. Press and release alone must
  // apply the value.
  EXPECT_DOUBLE_EQ(layer->rotationY(), 45);
  // The picker shows the kept cell in yellow.
  t.pressMap();
  ASSERT_TRUE(t.tilt().picker());
  const QImage shown = t.app.render();
  // The mask drops alpha. The three samples are the chosen cell 7, the middle cell 5, which is not
  // chosen, and the ground around the cells.
  EXPECT_EQ(shown.pixel(540, 340) & 0xFFFFFFu, 0xFFFF00u);
  EXPECT_EQ(shown.pixel(440, 440) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(shown.pixel(20, 20) & 0xFFFFFFu, 0x555555u);
  t.app.tap(10, 10);
}

TEST(Tilt, WithoutASelectionReleasesAndPasteDoNothing) {
  TiltApp t;
  stage::Node* text = t.makeText(QStringLiteral("keep"));
  t.open();
  t.control(QStringLiteral("axis_X"));
  // The selection is taken away behind the tool's back while panel and slider stay up, so both
  // handlers meet a null object.
  t.m.selectedObject = nullptr;
  const std::size_t history = t.m.drawingHistory.size();
  t.releaseAt(TiltApp::tiltAt(40));
  EXPECT_DOUBLE_EQ(t.layer(text)->rotationX(), 0);
  t.control(QStringLiteral("paste_btn"));
  // Paste without a selection leaves the panel open instead of closing it with nothing burnt in.
  EXPECT_TRUE(t.tilt().panelOpen());
  EXPECT_EQ(t.m.drawingHistory.size(), history);
}

}  // namespace
