// Objects stay within reach: after the selection is deleted a press picks any object, the
// move button gives touches back to every object a mode button switched off, and the mode
// buttons decide which two-finger gestures act on the selection (the 3D tilt's mark included).
#include <gtest/gtest.h>

#include <cmath>

#include "app/harness/AppHarness.h"
#include "balloons_fixture.h"
#include "pens_fixture.h"
#include "tilt_fixture.h"
#include "stage/display/Container.h"
#include "stage/geom/Matrix.h"

namespace {

// Feeds one gesture event straight into the input, without any finger presses. The amount is a
// scale factor for a pinch, set equally on both axes, and an angle for the other types. Each
// update carries a change, not a total: angles of 12 and then -2 end at 10, and factors of 2 and 2
// end at 4.
void gesture(AppHarness& app, stage::EventType type, double amount, stage::GesturePhase phase = stage::GesturePhase::Update) {
  stage::Event e;
  e.type = type;
  e.phase = phase;
  if (type == stage::EventType::Pinch) {
    e.scaleX = e.scaleY = amount;
  } else {
    e.rotation = amount;
  }
  // A fixed point, which need not lie on the object: the box at (300, 400) ends at y 450, yet
  // gestures at y 500 still act on it because it is selected.
  e.stagePos = QPointF(360, 500);
  app.input.gesture(e);
}

void drag(AppHarness& app, QPointF from, QPointF to) {
  app.press(from.x(), from.y());
  // Four equal steps, the last landing exactly on the end point, so the release adds no travel. A
  // drag 40 down moves by 10, 20, 30 and 40 from the start.
  for (int i = 1; i <= 4; ++i) app.move(from.x() + (to.x() - from.x()) * i / 4, from.y() + (to.y() - from.y()) * i / 4);
  app.release(to.x(), to.y());
}

// A plain 100 x 50 movable object (of the radiating-lines kind) at `at`, made and selected.
stage::Node* movableBox(Editor& m, QPointF at = {}) {
  auto box = std::make_unique<stage::Container>(QStringLiteral("50"));
  box->graphics().beginFill(0x3366CC);
  box->graphics().drawRect(0, 0, 100, 50);
  box->graphics().endFill();
  box->setPosition(at.x(), at.y());
  // Ownership passes to the editor here, so callers keep only a borrowed pointer, usable while the
  // object exists.
  return m.createMovable(std::move(box));
}

TEST(ObjectsInReach, AfterABalloonIsDeletedTheOtherIsPickedMovedDeletedAndMadeAgain) {
  BalloonApp b;
  stage::Node* round = b.add(34);
  ASSERT_NE(round, nullptr);
  // This control leaves the balloon itself in place: both balloons still exist until the lane tap
  // below deletes one, which is why one movable is expected afterwards.
  b.tapControl(QStringLiteral("remove_btn"));
  stage::Node* rect = b.add(36);
  ASSERT_NE(rect, nullptr);
  b.tapControl(QStringLiteral("remove_btn"));

  b.app.tap(QStringLiteral("lane/14"));  // deletes the rectangular one, selected last
  ASSERT_EQ(b.m.selectedObject, nullptr);
  ASSERT_EQ(b.m.movables.size(), 1u);

  // The round balloon below it reacts to a press as ever.
  const QPointF on = round->localToGlobal(QPointF(100, 170));
  // Taken before the drag, because the object should follow the finger's travel from wherever it
  // stood rather than jump to the finger.
  const double x0 = round->x();
  drag(b.app, on, on + QPointF(-120, -40));
  EXPECT_EQ(b.m.selectedObject, round);
  EXPECT_EQ(b.m.selectionFrame->parent(), round);
  EXPECT_DOUBLE_EQ(round->x(), x0 - 120);

  b.app.tap(QStringLiteral("lane/14"));
  EXPECT_TRUE(b.m.movables.empty());
  // With no round balloon left, its tool makes a new one.
  stage::Node* again = b.add(34);
  ASSERT_NE(again, nullptr);
  // Checked by name and count instead of by comparing pointers, since a new balloon could be given
  // the memory address of a deleted one.
  EXPECT_TRUE(again->name().startsWith(QStringLiteral("34,")));
  EXPECT_EQ(b.m.movables.size(), 1u);
}

TEST(ObjectsInReach, AfterATextIsDeletedTheOtherIsPickedAndBurntIn) {
  TextApp t(false);
  stage::Node* first = t.makeText(QStringLiteral("first"));
  t.makeText(QStringLiteral("second"));
  t.app.tap(QStringLiteral("lane/14"));
  ASSERT_EQ(t.m.selectedObject, nullptr);

  // Read before the pick, so the final check covers both steps: selecting the text must add
  // nothing to the history and burning it in must add exactly one entry.
  const int entries = t.m.historyPosition;
  t.app.tap(t.app.centreOf(first->at(0)).x(), t.app.centreOf(first->at(0)).y());
  EXPECT_EQ(t.m.selectedObject, first);
  EXPECT_EQ(t.m.selectedName(), first->name());
  EXPECT_EQ(t.m.selectionFrame->parent(), first);
  t.app.tap(QStringLiteral("lane/3"));
  EXPECT_TRUE(t.m.movables.empty());
  EXPECT_EQ(t.m.historyPosition, entries + 1);
}

TEST(ObjectsInReach, WithNothingSelectedAPressKeepsTheModeAndMarkRules) {
  struct Case {
    const char* mode;
    const char* mark;
    bool picks;
  };
  // A press picks only when the mode is "move" and the mark is neither "30" nor "33". The mark
  // "16" shows that an open panel alone does not block picking.
  for (const Case& c : {Case{"move", "", true}, Case{"move", "16", true}, Case{"rotate", "", false},
                        Case{"scale", "", false}, Case{"move", "33", false}, Case{"move", "30", false}}) {
    // A fresh app for each case, so a selection, mode or mark from the previous one cannot decide
    // the result.
    TextApp t(false);
    stage::Node* first = t.makeText(QStringLiteral("first"));
    t.makeText(QStringLiteral("second"));
    // Deleting the second text leaves nothing selected, so a later selection of the first can only
    // come from the press.
    t.m.deleteSelected();
    t.m.objectMode = QLatin1String(c.mode);
    t.m.openPanel = QLatin1String(c.mark);
    const QPointF at = t.app.centreOf(first->at(0));
    t.app.press(at.x(), at.y());
    EXPECT_EQ(t.m.selectedObject == first, c.picks) << c.mode << " " << c.mark;
    if (QLatin1String(c.mark) == QLatin1String("30")) {
      // Read while the finger is still down, because releasing a text can empty the status line.
      EXPECT_EQ(t.status(), QStringLiteral("during 3D rotation\t\tOther text can not be selected "));
    }
    t.app.release(at.x(), at.y());
    t.m.openPanel.clear();
  }
}

// Two drawings lose their touches in turn, the first to the scale button and the second to the
// rotate button, each while it is the selection. One tap on the move button must then restore
// both.
TEST(ObjectsInReach, TheMoveButtonGivesTouchesBackToEveryObjectAModeButtonTookThemFrom) {
  PenApp p;
  auto drawingStroke = [&](QPointF from, QPointF to) {
    p.openDrawingPen();
    p.stroke(from, to);
    p.app.backKey();  // closes the drawing pen: the stroke becomes a drawing, selected
    return p.m.selectedObject;
  };
  stage::Node* first = drawingStroke({100, 300}, {300, 300});
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->name().startsWith(QStringLiteral("39,")));
  // Out of the way of the next drawing, which is placed where this one was.
  const QPointF on = first->localToGlobal(QPointF(100, 10));
  drag(p.app, on, on + QPointF(0, -250));
  // Computed again after the drag, because the earlier point no longer lies on the drawing, which
  // is now 250 higher.
  const QPointF moved = first->localToGlobal(QPointF(100, 10));

  p.app.tap(QStringLiteral("switch_mc/scale1_btn"));
  stage::Node* second = drawingStroke({100, 600}, {250, 600});
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  p.app.tap(QStringLiteral("switch_mc/rotate1_btn"));  // switches the second one off too
  p.app.tap(QStringLiteral("switch_mc/move_btn"));
  ASSERT_EQ(p.m.objectMode, QStringLiteral("move"));

  // The second drawing is the selection at this point. If the move button restored touches to the
  // selection alone, this drag would leave the first one where it is.
  const double y0 = first->y();
  drag(p.app, moved, moved + QPointF(0, 40));
  EXPECT_EQ(p.m.selectedObject, first);
  EXPECT_DOUBLE_EQ(first->y(), y0 + 40);
  const QPointF onSecond = second->localToGlobal(QPointF(75, 10));
  p.app.tap(onSecond.x(), onSecond.y());
  EXPECT_EQ(p.m.selectedObject, second);
}

TEST(ObjectsInReach, ModeButtonsSwitchTheGesturesOnAndOff) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(720, 960));
  Editor& m = *app.editor;
  stage::Node* obj = movableBox(m, QPointF(300, 400));

  struct Case {
    const char* button;
    bool pinches, turns;
  };
  // The order makes later buttons bring back what earlier ones switched off, and reaches the move
  // button once from rotate and once from scale.
  for (const Case& c : {Case{"scale1_btn", true, false}, Case{"rotate1_btn", false, true},
                        Case{"move_btn", true, true}, Case{"rotate1_btn", false, true},
                        Case{"scale1_btn", true, false}, Case{"move_btn", true, true}}) {
    app.tap(QStringLiteral("switch_mc/") + QLatin1String(c.button));
    // The listeners on the stage are checked as well as the effect on the object, so a gesture
    // that is heard but ignored, or the reverse, shows up.
    EXPECT_EQ(m.stage()->hasEventListener(stage::EventType::Pinch), c.pinches) << c.button;
    EXPECT_EQ(m.stage()->hasEventListener(stage::EventType::Rotate), c.turns) << c.button;
    // Clears the turn and scale left by the previous case; otherwise an old rotation would pass
    // for a new one.
    obj->setMatrix(stage::Matrix());
    obj->setPosition(300, 400);
    gesture(app, stage::EventType::Pinch, 1.5);
    EXPECT_EQ(obj->scaleX() != 1, c.pinches) << c.button;
    obj->setScaleX(1);
    obj->setScaleY(1);
    gesture(app, stage::EventType::Rotate, 20);
    EXPECT_EQ(obj->rotation() != 0, c.turns) << c.button;
  }
}

// Each axis choice is tried in scale mode and again in move mode, since the choice must outlast
// the change of mode. The same pinch of 2 gives (2, 1) for "width", (1, 2) for "height" and (2, 2)
// for "not".
TEST(ObjectsInReach, APinchActsOnTheAxesLastChosenInScaleMode) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(720, 960));
  Editor& m = *app.editor;
  stage::Node* obj = movableBox(m);

  app.tap(QStringLiteral("switch_mc/scale1_btn"));
  struct Case {
    const char* axis;
    double sx, sy;
  };
  // Each tap on the axis label moves on: "not" -> "width" -> "height" -> "not".
  for (const Case& c : {Case{"width", 2, 1}, Case{"height", 1, 2}, Case{"not", 2, 2}}) {
    app.tap(QStringLiteral("switch_mc/tateyoko_myText"));
    ASSERT_EQ(m.scaleAxis, QLatin1String(c.axis));
    for (const char* mode : {"scale1_btn", "move_btn"}) {
      app.tap(QStringLiteral("switch_mc/") + QLatin1String(mode));
      // Scales multiply from pinch to pinch, so without this reset the second mode would read 4
      // instead of 2.
      obj->setScaleX(1);
      obj->setScaleY(1);
      gesture(app, stage::EventType::Pinch, 2);
      EXPECT_DOUBLE_EQ(obj->scaleX(), c.sx) << c.axis << " " << mode;
      EXPECT_DOUBLE_EQ(obj->scaleY(), c.sy) << c.axis << " " << mode;
    }
    app.tap(QStringLiteral("switch_mc/scale1_btn"));  // the axis label shows only in scale mode
  }
  // Only one axis stretched: the height is not limited.
  app.tap(QStringLiteral("switch_mc/tateyoko_myText"));
  // The loop ended on "not", so two taps are needed: the first reaches "width", the second
  // "height".
  app.tap(QStringLiteral("switch_mc/tateyoko_myText"));
  ASSERT_EQ(m.scaleAxis, QStringLiteral("height"));
  obj->setScaleX(1);
  obj->setScaleY(1);
  // The height doubles with each pinch, through 2, 4, 8 and 16 to 32, while the width stays at 1.
  for (int i = 0; i < 5; ++i) gesture(app, stage::EventType::Pinch, 2);
  EXPECT_DOUBLE_EQ(obj->scaleX(), 1);
  EXPECT_DOUBLE_EQ(obj->scaleY(), 32);
}

// The same gesture has two possible targets, and the open panel's mark decides: under "30" it
// turns the layer inside the text, otherwise the selected text itself.
TEST(ObjectsInReach, TheRotateGestureTurnsTheTiltLayerUnderTheTiltMark) {
  TiltApp t;
  stage::Node* text = t.makeText(QStringLiteral("Turn"));
  t.open();
  ASSERT_EQ(t.m.openPanel, QStringLiteral("30"));
  stage::Node* layer = t.layer(text);
  ASSERT_NE(layer, nullptr);
  // The begin phase carries no turn; it is sent to check that the frame rate goes to 40 while the
  // gesture runs.
  gesture(t.app, stage::EventType::Rotate, 0, stage::GesturePhase::Begin);
  EXPECT_DOUBLE_EQ(t.m.stage()->frameRate(), 40);
  gesture(t.app, stage::EventType::Rotate, 12);
  gesture(t.app, stage::EventType::Rotate, -2);
  EXPECT_DOUBLE_EQ(layer->rotationZ(), 10);
  // The text must stay at 0, or the turn would be applied twice on screen, once by the layer and
  // once by its parent.
  EXPECT_DOUBLE_EQ(text->rotation(), 0);

  // Closed (the text deleted) the mark is gone: a new text turns itself.
  t.control(QStringLiteral("remove_btn"));
  ASSERT_EQ(t.m.openPanel, QString());
  stage::Node* plain = t.makeText(QStringLiteral("Plain"));
  gesture(t.app, stage::EventType::Rotate, 12);
  EXPECT_DOUBLE_EQ(plain->rotation(), 12);
  // With no "3D" child present, the 12 measured above is the text's own rotation.
  EXPECT_EQ(plain->byName(QStringLiteral("3D")), nullptr);
}

}  // namespace
