// The desktop window, offscreen: what mouse, touch, wheel, keys and window state become on
// the stage, in design units stretched on both axes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>
#include <memory>
#include <vector>

#include "platform/DesktopLifecycle.h"
#include "shell/ShellWindow.h"
#include "stage/ClockManual.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"

using namespace stage;

namespace {

// Fixture that sends Qt events straight to the window and records what the stage hears. The window
// holds on to the stage, dispatcher and clock, so they are declared before it and outlive it. With
// a design of 720 x 1280, window x is multiplied by 2 and window y by 1.6.
class Shell : public ::testing::Test {
 protected:
  Shell() {
    window.resize(360, 800);  // half as wide, 0.625 as high as the design: not 9:16
    // Only these nine types are recorded, so a check on seen.size() counts nothing else. Events
    // are stored as copies, in the order they arrive.
    for (auto t : {EventType::Press, EventType::Move, EventType::Release, EventType::Click,
                   EventType::Pinch, EventType::Rotate, EventType::KeyDown, EventType::Deactivate,
                   EventType::Exiting})
      stage.addEventListener(t, [this](Event& e) { seen.push_back(e); });
  }
  // A release reports no button held, as Qt does, while a press or move reports its button as
  // held. The event is delivered synchronously, so its effects can be checked on the next line.
  void mouse(QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, pos, window.mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &e);
  }
  void key(int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &e);
  }
  // Returns copies in arrival order, so a result stays usable after seen grows or is cleared.
  std::vector<Event> of(EventType type) const {
    std::vector<Event> out;
    for (const auto& e : seen)
      if (e.type == type) out.push_back(e);
    return out;
  }

  ManualClock clock;
  Stage stage;
  Dispatcher input{stage};
  shell::ShellWindow window{stage, input, clock};
  std::vector<Event> seen;
};

}  // namespace

TEST_F(Shell, MouseIsOneFingerInStretchedDesignUnits) {
  // Event times come from the injected clock, so the press below must carry exactly 1000.
  clock.advance(1000);
  mouse(QEvent::MouseButtonPress, {90, 200});
  mouse(QEvent::MouseMove, {180, 400});
  mouse(QEvent::MouseButtonRelease, {180, 400});
  // The helper marks the left button as held even here, so the window cannot drop this move by
  // looking at the held buttons; it has to know that the press has ended.
  mouse(QEvent::MouseMove, {10, 10});  // no hovering: a lifted mouse is no finger
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].type, EventType::Press);
  // 90 x 2 = 180 and 200 x 1.6 = 320. The two axes scale separately, so a swapped or shared factor
  // would show.
  EXPECT_EQ(seen[0].stagePos, QPointF(180, 320));
  EXPECT_EQ(seen[0].pointerId, shell::ShellWindow::kMousePointer);
  EXPECT_EQ(seen[0].timeMs, 1000);
  EXPECT_EQ(seen[1].type, EventType::Move);
  EXPECT_EQ(seen[1].stagePos, QPointF(360, 640));
  EXPECT_EQ(seen[2].type, EventType::Release);
  // The click still comes although the pointer travelled between press and release.
  EXPECT_EQ(seen[3].type, EventType::Click);

  // The whole design fills the window's device pixels.
  const QTransform t = window.stageToDevice();
  const double dpr = window.devicePixelRatio();
  EXPECT_EQ(t.map(QPointF(720, 1280)), QPointF(360 * dpr, 800 * dpr));
  // Unlike stageToDevice(), this result is in logical window units, without the device pixel
  // ratio.
  EXPECT_EQ(window.toWindow(QRectF(0, 0, 720, 1280)), QRectF(0, 0, 360, 800));
}

TEST_F(Shell, FittingSizeIsNineBySixteenWithinTheScreen) {
  // Nine tenths of the height is 972, and 972 x 9 / 16 = 546.75 rounds to 547. On the narrow
  // screen below the width is the limit: nine tenths of 400 is 360, which gives 640 high.
  EXPECT_EQ(shell::ShellWindow::fittingSize({1920, 1080}), QSize(547, 972));
  EXPECT_EQ(shell::ShellWindow::fittingSize({400, 1000}), QSize(360, 640));
}

TEST_F(Shell, BackKeysAndWindowStateReachTheStage) {
  window.show();
  bool keep = true;
  // The listener captures keep by reference, so clearing the flag later changes its answer without
  // another listener. While it is true, the back keys must not close the window, or the later
  // steps would run against a closed one.
  stage.addEventListener(EventType::KeyDown, [&](Event& e) {
    if (keep) e.preventDefault();
  });
  key(Qt::Key_Escape);
  key(Qt::Key_Back);
  // The mouse's back button takes the same route as the two back keys and arrives as a KeyDown.
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::BackButton);
  key(Qt::Key_A);
  auto keys = of(EventType::KeyDown);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].key, Key::Back);
  EXPECT_EQ(keys[1].key, Key::Back);
  EXPECT_EQ(keys[2].key, Key::Back);
  EXPECT_EQ(keys[3].key, Key::Other);
  EXPECT_TRUE(of(EventType::Press).empty());  // the back button is no finger
  EXPECT_TRUE(of(EventType::Exiting).empty());

  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&window, &deactivate);
  EXPECT_EQ(of(EventType::Deactivate).size(), 1u);

  // An unkept back key leaves the app: the window closes and the stage hears Exiting once.
  keep = false;
  key(Qt::Key_Escape);
  EXPECT_EQ(of(EventType::Exiting).size(), 1u);
  // Closing again after the exit must not announce Exiting a second time.
  window.close();
  EXPECT_EQ(of(EventType::Exiting).size(), 1u);
}

TEST_F(Shell, AKeptExitingKeepsTheWindowOpen) {
  stage.addEventListener(EventType::Exiting, [](Event& e) { e.preventDefault(); });
  window.show();
  EXPECT_FALSE(window.close());
  EXPECT_EQ(of(EventType::Exiting).size(), 1u);
  // A termination signal quits whatever the listeners say.
  window.requestExit(true);
  EXPECT_EQ(of(EventType::Exiting).size(), 2u);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Shell, CtrlWheelPinchesAndTwoTouchPointsPinchWithOnePointer) {
  // The pixel delta is empty and the angle delta of 120 is one ordinary wheel notch, which must
  // scale by 1.1 around the cursor.
  QWheelEvent wheel({180, 400}, window.mapToGlobal(QPointF(180, 400)), {}, {0, 120},
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&window, &wheel);
  auto pinches = of(EventType::Pinch);
  // A single notch yields two events, a Begin and then the one with the scale; no End has come by
  // this point.
  ASSERT_EQ(pinches.size(), 2u);
  EXPECT_EQ(pinches[0].phase, GesturePhase::Begin);
  EXPECT_NEAR(pinches[1].scaleX, 1.1, 1e-9);
  EXPECT_EQ(pinches[1].stagePos, QPointF(360, 640));

  // Drops the wheel's pinches so that the checks below see only those made by touch.
  seen.clear();
  QPointingDevice screen("test touch screen", 1234, QInputDevice::DeviceType::TouchScreen,
                         QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position,
                         10, 0);
  // Each event lists every finger still on the screen, resting ones as Stationary, and the ids 7
  // and 8 stay the same so that the fingers can be followed from event to event.
  auto touch = [&](QEvent::Type type, std::vector<QEventPoint> pts) {
    QTouchEvent e(type, &screen, Qt::NoModifier, QList<QEventPoint>(pts.begin(), pts.end()));
    QCoreApplication::sendEvent(&window, &e);
  };
  auto pt = [&](int id, QEventPoint::State st, QPointF p) {
    return QEventPoint(id, st, p, window.mapToGlobal(p));
  };
  touch(QEvent::TouchBegin, {pt(7, QEventPoint::Pressed, {100, 400})});
  touch(QEvent::TouchUpdate, {pt(7, QEventPoint::Stationary, {100, 400}),
                              pt(8, QEventPoint::Pressed, {150, 400})});
  // The gap grows from 50 to 100 window units. Both fingers share one y, so the stretch cancels
  // out and the scale is 2 in design units too.
  touch(QEvent::TouchUpdate, {pt(7, QEventPoint::Stationary, {100, 400}),
                              pt(8, QEventPoint::Updated, {200, 400})});
  touch(QEvent::TouchEnd, {pt(7, QEventPoint::Released, {100, 400}),
                           pt(8, QEventPoint::Released, {200, 400})});
  // Only the first finger is a pointer; the second takes part in the gesture alone.
  auto presses = of(EventType::Press);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].stagePos, QPointF(200, 640));
  EXPECT_EQ(of(EventType::Release).size(), 1u);
  pinches = of(EventType::Pinch);
  ASSERT_GE(pinches.size(), 3u);
  EXPECT_EQ(pinches.front().phase, GesturePhase::Begin);
  EXPECT_NEAR(pinches[1].scaleX, 2.0, 1e-9);  // the fingers' distance doubled
  EXPECT_EQ(pinches.back().phase, GesturePhase::End);
}

TEST_F(Shell, TheLifeCycleServiceHearsDeactivationAndDecidesTheExit) {
  platform::DesktopLifecycle life;
  int exitCalls = 0, deactivations = 0, exitings = 0;
  life.setExitAction([&] { ++exitCalls; });
  life.onDeactivate([&] { ++deactivations; });
  bool callExit = false;
  // With a life cycle service attached, leaving depends on whether exit() is called during this
  // callback. The flag is captured by reference, so the same callback first refuses and later
  // agrees.
  life.onExiting([&] {
    ++exitings;
    if (callExit) life.exit();
  });
  window.setLifecycle(&life);
  window.show();

  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&window, &deactivate);
  EXPECT_EQ(deactivations, 1);
  EXPECT_FALSE(window.close());  // the app made no exit call: the window stays
  EXPECT_EQ(exitings, 1);
  callExit = true;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(exitings, 2);
  EXPECT_EQ(exitCalls, 1);
  // The stage hears Exiting on both attempts, the refused one included.
  EXPECT_EQ(of(EventType::Exiting).size(), 2u);
}

namespace {

class TypingField : public Node, public TextInputClient {
 public:
  TypingField() {
    graphics().beginFill(0xffffff);
    graphics().drawRect(0, 0, 720, 100);
    graphics().endFill();
  }
  void keyPress(QKeyEvent& e) override { keys.push_back(e.key()); }
  void inputMethod(QInputMethodEvent& e) override {
    preedit = e.preeditString();
    // Committed text accumulates, while the preedit is replaced by each event and so is emptied by
    // a plain commit.
    committed += e.commitString();
  }
  QVariant inputMethodQuery(Qt::InputMethodQuery q) const override {
    if (q == Qt::ImCursorRectangle) return QRectF(72, 128, 2, 64);
    if (q == Qt::ImSurroundingText) return committed;
    // ImEnabled gets an empty value here, so the true expected in the test below has to come from
    // the window's side, from there being a focused client.
    return {};
  }
  std::vector<int> keys;
  QString preedit, committed;
};

}  // namespace

TEST_F(Shell, TheFocusedFieldGetsKeysAndInputMethodText) {
  // The stage takes ownership; the raw pointer is valid only while the node stays alive there.
  auto* field = stage.add(std::make_unique<TypingField>());
  auto query = [&](Qt::InputMethodQuery q) {
    QInputMethodQueryEvent e(q);
    QCoreApplication::sendEvent(&window, &e);
    return e.value(q);
  };
  EXPECT_FALSE(query(Qt::ImEnabled).toBool());
  key(Qt::Key_A);
  EXPECT_TRUE(field->keys.empty());  // nobody has the focus yet

  // Window (100, 20) is (200, 32) in design units, inside the field's 100 units of height.
  mouse(QEvent::MouseButtonPress, {100, 20});  // a press on the field gives it the focus
  mouse(QEvent::MouseButtonRelease, {100, 20});
  ASSERT_EQ(input.textFocus().client(), field);
  key(Qt::Key_B);
  EXPECT_EQ(field->keys, std::vector<int>{Qt::Key_B});

  QInputMethodEvent pre(QStringLiteral("にほ"), {});
  QCoreApplication::sendEvent(&window, &pre);
  EXPECT_EQ(field->preedit, QStringLiteral("にほ"));
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("日本"));
  QCoreApplication::sendEvent(&window, &commit);
  EXPECT_EQ(field->committed, QStringLiteral("日本"));

  EXPECT_TRUE(query(Qt::ImEnabled).toBool());
  // Design units come back in window coordinates (the window is 360 x 800).
  EXPECT_EQ(query(Qt::ImCursorRectangle).toRectF(), QRectF(36, 80, 1, 40));
  EXPECT_EQ(query(Qt::ImSurroundingText).toString(), QStringLiteral("日本"));

  // This maps to y = 1120 in design units, far below the field. The press alone clears the focus,
  // with no release needed.
  mouse(QEvent::MouseButtonPress, {100, 700});  // elsewhere: the focus goes
  EXPECT_EQ(input.textFocus().client(), nullptr);
}
