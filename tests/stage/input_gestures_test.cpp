// Gesture recognition from synthetic touch points, wheels and touchpad reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "stage/input/NativeGestureRecognizer.h"
#include "stage/input/TouchGestureRecognizer.h"
#include "stage/input/WheelGestureRecognizer.h"

using namespace stage;

namespace {

// Joins the events of successive recognizer calls in the order they came out, so a test can check
// positions in one list, such as a turn's End standing before the next pinch's Begin.
GestureEvents& append(GestureEvents& all, GestureEvents more) {
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// Keeps the order of the input, so back() on the result is the last event of that type.
GestureEvents only(const GestureEvents& all, EventType type) {
  GestureEvents out;
  for (const auto& e : all)
    if (e.type == type) out.push_back(e);
  return out;
}

double productOfScales(const GestureEvents& pinches) {
  double f = 1;
  for (const auto& e : pinches) f *= e.scaleX;
  return f;
}

// Turns are increments in degrees, so they add up. Begin and End events count too when the caller
// passes them in.
double sumOfTurns(const GestureEvents& turns) {
  double d = 0;
  for (const auto& e : turns) d += e.rotation;
  return d;
}

}  // namespace

TEST(InputGestures, TwoFingersPinchAndRotateWithPhases) {
  TouchGestureRecognizer r;
  GestureEvents all;
  EXPECT_TRUE(r.pointDown(1, {300, 600}, 0).empty());
  append(all, r.pointDown(2, {400, 600}, 10));  // 100 apart, horizontal
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].type, EventType::Pinch);
  EXPECT_EQ(all[0].phase, GesturePhase::Begin);
  EXPECT_EQ(all[1].type, EventType::Rotate);
  EXPECT_EQ(all[1].phase, GesturePhase::Begin);
  // The gesture sits midway between the fingers: (300 + 400) / 2 = 350.
  EXPECT_EQ(all[0].stagePos, QPointF(350, 600));

  // Spread to 200 apart in steps, then turn the pair by 90 degrees clockwise.
  append(all, r.pointMove(2, {450, 600}, 20));
  append(all, r.pointMove(2, {500, 600}, 30));
  // Finger 2 goes from right of finger 1 to straight below it. The distance stays 200, and because
  // y grows downwards the quarter turn counts as +90.
  append(all, r.pointMove(2, {300, 800}, 40));
  // The release repeats the last position, so it closes both gestures without another update.
  append(all, r.pointUp(2, {300, 800}, 50));

  auto pinches = only(all, EventType::Pinch);
  auto turns = only(all, EventType::Rotate);
  EXPECT_EQ(pinches.back().phase, GesturePhase::End);
  EXPECT_EQ(turns.back().phase, GesturePhase::End);
  GestureEvents pinchUpdates, turnUpdates;
  for (auto& e : pinches)
    if (e.phase == GesturePhase::Update) pinchUpdates.push_back(e);
  for (auto& e : turns)
    if (e.phase == GesturePhase::Update) turnUpdates.push_back(e);
  ASSERT_EQ(pinchUpdates.size(), 2u);  // the turn keeps the distance
  EXPECT_NEAR(pinchUpdates[0].scaleX, 1.5, 1e-9);
  // Measured against the previous update (150 apart), not against the starting 100, which would
  // give 2.0 here.
  EXPECT_NEAR(pinchUpdates[1].scaleX, 200.0 / 150.0, 1e-9);
  EXPECT_EQ(pinchUpdates[0].scaleX, pinchUpdates[0].scaleY);
  EXPECT_NEAR(productOfScales(pinchUpdates), 2.0, 1e-9);
  EXPECT_NEAR(sumOfTurns(turnUpdates), 90.0, 1e-9);
  EXPECT_TRUE(only(all, EventType::Swipe).empty());
  // Finger 1 is still down, but one finger is enough to end the two-finger state.
  EXPECT_FALSE(r.twoFingerActive());
}

TEST(InputGestures, SlowTurnsAddUpInWholeDegrees) {
  TouchGestureRecognizer r;
  r.pointDown(1, {0, 0}, 0);
  r.pointDown(2, {100, 0}, 0);
  GestureEvents all;
  // 40 steps of a quarter degree each: 10 degrees in whole-degree updates.
  for (int i = 1; i <= 40; ++i) {
    // The angle is computed afresh from i, so rounding errors do not build up over the 40 steps.
    const double a = i * 0.25 * M_PI / 180;
    // Finger 2 moves on a circle of radius 100 around finger 1, so only the angle changes.
    append(all, r.pointMove(2, {100 * std::cos(a), 100 * std::sin(a)}, i));
  }
  auto turns = only(all, EventType::Rotate);
  // A quarter degree alone is less than a whole-degree update. The recognizer has to carry the
  // remainder from move to move, or the slow turn would be lost.
  EXPECT_NEAR(sumOfTurns(turns), 10.0, 1e-9);
  for (auto& e : turns) EXPECT_EQ(e.rotation, std::round(e.rotation));
}

TEST(InputGestures, FingersOnOnePointGiveNoBrokenFactors) {
  TouchGestureRecognizer r;
  GestureEvents all;
  r.pointDown(1, {200, 200}, 0);
  append(all, r.pointDown(2, {200, 200}, 0));  // both fingers on the same spot
  append(all, r.pointMove(2, {200, 200}, 5));
  // From distance 0 to 100 there is no finite ratio, so this move yields no pinch update and 100
  // becomes the base for the next one.
  append(all, r.pointMove(2, {300, 200}, 10));
  append(all, r.pointMove(2, {400, 200}, 15));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN coordinate must add no pinch event. The count of two below would catch one.
  append(all, r.pointMove(2, {nan, 200}, 20));
  // Begin events are checked as well, so they too need a positive scale and a finite rotation.
  for (auto& e : all) {
    EXPECT_TRUE(std::isfinite(e.scaleX) && e.scaleX > 0);
    EXPECT_TRUE(std::isfinite(e.rotation));
  }
  auto pinches = only(all, EventType::Pinch);
  ASSERT_EQ(pinches.size(), 2u);  // begin, then 100 -> 200
  EXPECT_NEAR(pinches[1].scaleX, 2.0, 1e-9);
}

TEST(InputGestures, SwipeDirectionFromFlicks) {
  struct Case {
    const char* what;
    QPointF from, to;
    int ms;
    // The sign is the direction of the swipe, and 0 means that none may be reported.
    int expected;
  } cases[] = {
      {"quick flick to the right", {100, 500}, {400, 520}, 200, 1},
      {"quick flick to the left", {500, 500}, {200, 480}, 200, -1},
      {"too slow", {100, 500}, {400, 500}, 900, 0},
      {"too short", {100, 500}, {160, 500}, 100, 0},
      {"mostly vertical", {100, 500}, {250, 900}, 200, 0},
  };
  for (const auto& c : cases) {
    // One finger (and the mouse, which is one finger)
    TouchGestureRecognizer one;
    // A start time other than 0 shows that the duration is taken as a difference of timestamps.
    one.pointDown(0, c.from, 1000);
    one.pointMove(0, (c.from + c.to) / 2, 1000 + c.ms / 2);
    // Only the events of the release are examined, because the swipe is decided when the finger
    // lifts.
    auto swipes = only(one.pointUp(0, c.to, 1000 + c.ms), EventType::Swipe);
    ASSERT_EQ(swipes.size(), c.expected ? 1u : 0u) << c.what;
    if (c.expected) { EXPECT_EQ(swipes[0].offsetX, c.expected) << c.what; }

    // Two fingers side by side moving together
    TouchGestureRecognizer two;
    const QPointF gap(0, 80);
    two.pointDown(1, c.from, 0);
    two.pointDown(2, c.from + gap, 0);
    // The fingers report one after the other, so the pair looks spread for a moment: in the first
    // case from 80 to about 306 apart, then back to 80 with the next move. That must not turn the
    // swipe into a pinch.
    two.pointMove(1, c.to, c.ms);
    two.pointMove(2, c.to + gap, c.ms);
    auto swipes2 = only(two.pointUp(1, c.to, c.ms), EventType::Swipe);
    ASSERT_EQ(swipes2.size(), c.expected ? 1u : 0u) << c.what << " (two fingers)";
    if (c.expected) { EXPECT_EQ(swipes2[0].offsetX, c.expected) << c.what; }
  }
}

TEST(InputGestures, PinchIsNoSwipeAndItsLastFingerIsNoFlick) {
  TouchGestureRecognizer r;
  GestureEvents all;
  r.pointDown(1, {100, 600}, 0);
  r.pointDown(2, {200, 600}, 0);
  append(all, r.pointMove(2, {600, 600}, 100));  // a fast wide spread
  append(all, r.pointUp(2, {600, 600}, 120));
  // 300 to the right within 160 ms of its press would pass for a flick by a lone finger. Having
  // been part of a pair rules it out.
  append(all, r.pointMove(1, {400, 600}, 150));  // the remaining finger flicks
  append(all, r.pointUp(1, {400, 600}, 160));
  EXPECT_TRUE(only(all, EventType::Swipe).empty());
}

TEST(InputGestures, CtrlWheelPinchesAndShiftWheelTurns) {
  WheelGestureRecognizer w;
  GestureEvents all;
  append(all, w.wheel({0, 120}, {360, 640}, Qt::ControlModifier, false, Qt::NoScrollPhase, 0));
  append(all, w.wheel({0, -240}, {360, 640}, Qt::ControlModifier, false, Qt::NoScrollPhase, 50));
  EXPECT_TRUE(w.idle(100).empty());  // not quiet long enough yet
  // The quiet time counts from the last wheel report, at 50, not from the first.
  append(all, w.idle(50 + WheelGestureRecognizer::kIdleMs));
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].phase, GesturePhase::Begin);
  EXPECT_EQ(all[1].phase, GesturePhase::Update);
  EXPECT_NEAR(all[1].scaleX, 1.1, 1e-9);
  // -240 is two notches back, so the factor is 1.1 to the power -2, about 0.826. Notches multiply,
  // so equal turns back and forth cancel out.
  EXPECT_NEAR(all[2].scaleY, 1 / (1.1 * 1.1), 1e-9);
  EXPECT_EQ(all[3].phase, GesturePhase::End);
  for (auto& e : all) EXPECT_EQ(e.type, EventType::Pinch);
  EXPECT_FALSE(w.pending());

  // Shift: the rotate gesture; a sideways report (some desktops swap the axis) counts too.
  all.clear();
  append(all, w.wheel({0, 120}, {10, 20}, Qt::ShiftModifier, false, Qt::NoScrollPhase, 1000));
  append(all, w.wheel({-240, 0}, {10, 20}, Qt::ShiftModifier, false, Qt::NoScrollPhase, 1010));
  // Switching to Ctrl ends the turn before the pinch begins.
  append(all, w.wheel({0, 120}, {10, 20}, Qt::ControlModifier, false, Qt::NoScrollPhase, 1020));
  // Begin and two updates of the turn, its End, then Begin and the first update of the pinch.
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].type, EventType::Rotate);
  EXPECT_EQ(all[0].phase, GesturePhase::Begin);
  EXPECT_EQ(all[1].rotation, WheelGestureRecognizer::kDegreesPerNotch);
  EXPECT_EQ(all[2].rotation, -2 * WheelGestureRecognizer::kDegreesPerNotch);
  EXPECT_EQ(all[3].type, EventType::Rotate);
  EXPECT_EQ(all[3].phase, GesturePhase::End);
  EXPECT_EQ(all[4].type, EventType::Pinch);
  EXPECT_EQ(all[4].phase, GesturePhase::Begin);
  EXPECT_EQ(all[0].stagePos, QPointF(10, 20));
  // A touchpad's end of scroll ends it at once.
  auto end = w.wheel({0, 0}, {10, 20}, Qt::ControlModifier, false, Qt::ScrollEnd, 1030);
  // The zero delta adds no update, and no idle() call is needed to close the pinch.
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0].phase, GesturePhase::End);
}

TEST(InputGestures, SidewaysWheelSwipesOncePerScroll) {
  WheelGestureRecognizer w;
  GestureEvents all;
  // A touchpad scrolls sideways in small steps: one swipe, however long it goes on.
  for (int i = 0; i < 20; ++i)
    append(all, w.wheel({-30, 2}, {0, 0}, Qt::NoModifier, false, Qt::ScrollUpdate, i * 10));
  auto swipes = only(all, EventType::Swipe);
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0].offsetX, 1);  // wheel turned right: fingers moved right
  // A swipe is a single event without phases, so going idle has no End to send.
  EXPECT_TRUE(w.idle(190 + WheelGestureRecognizer::kIdleMs).empty());
  // With natural scrolling the report is reversed.
  swipes = only(w.wheel({-120, 0}, {0, 0}, Qt::NoModifier, true, Qt::NoScrollPhase, 5000),
                EventType::Swipe);
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0].offsetX, -1);
  // A plain vertical scroll is no gesture.
  EXPECT_TRUE(w.wheel({0, 120}, {0, 0}, Qt::NoModifier, false, Qt::NoScrollPhase, 9000).empty());
}

TEST(InputGestures, TouchpadGesturesWithPhasesAndFilteredNumbers) {
  NativeGestureRecognizer n;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  GestureEvents all;
  append(all, n.begin({100, 100}, 0));
  // The touchpad reports a change rather than a factor: 0.25 means 1 + 0.25 = 1.25, and -1 would
  // mean 0.
  append(all, n.zoom(0.25, {100, 100}, 10));
  append(all, n.zoom(nan, {100, 100}, 11));
  append(all, n.zoom(-1, {100, 100}, 12));  // a zero factor
  append(all, n.zoom(inf, {100, 100}, 13));
  append(all, n.rotate(0.6, {100, 100}, 14));
  append(all, n.rotate(0.6, {100, 100}, 15));
  append(all, n.rotate(inf, {100, 100}, 16));
  // Both gestures end here, pinch first. The 0.2 degrees left over from 1.2 are not sent as a last
  // update.
  append(all, n.end({100, 100}, 20));
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].type, EventType::Pinch);
  EXPECT_EQ(all[0].phase, GesturePhase::Begin);
  EXPECT_NEAR(all[1].scaleX, 1.25, 1e-12);
  EXPECT_EQ(all[2].type, EventType::Rotate);
  EXPECT_EQ(all[2].phase, GesturePhase::Begin);
  EXPECT_EQ(all[3].rotation, 1);  // 0.6 + 0.6, handed out in whole degrees
  EXPECT_EQ(all[4].type, EventType::Pinch);
  EXPECT_EQ(all[4].phase, GesturePhase::End);
  EXPECT_EQ(all[5].type, EventType::Rotate);
  EXPECT_EQ(all[5].phase, GesturePhase::End);

  // Only the sign of the dominant sideways part is kept: -40 becomes -1. Mostly vertical movement,
  // as in (2, 40) below, gives nothing.
  auto s = n.swipe(-40, 3, {0, 0}, 30);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].offsetX, -1);
  EXPECT_TRUE(n.swipe(2, 40, {0, 0}, 31).empty());
}
