/*
 * Runs a frame loop and an input path for one stage. A timer ticks the stage, a needed render
 * schedules a paint, and paintEvent() updates a kept image and draws it to the window. The mouse
 * and the first finger reach the dispatcher as pointers and also feed the touch recognizer, while
 * wheel and touchpad events have recognizers of their own; the resulting gestures go to the same
 * dispatcher. The back key, window closing and exit signals lead to agreeToExit(), and exiting_
 * keeps an exit under way from being questioned again.
 */
#include "shell/ShellWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "platform/DesktopLifecycle.h"
#include "shell/ExitSignals.h"
#include "stage/Clock.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"

namespace shell {
namespace {

constexpr double kW = stage::Stage::kDesignWidth;
constexpr double kH = stage::Stage::kDesignHeight;

// Qt makes mouse events out of touches a window leaves unhandled; ours handles them itself.
bool madeFromTouch(const QMouseEvent* e) {
  return e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen;
}

// Keeps touch ids clear of the mouse's id 0: touch 0 becomes pointer 1 and touch 3 becomes pointer
// 4.
int touchPointer(int touchId) { return ShellWindow::kMousePointer + 1 + touchId; }

bool isRectQuery(Qt::InputMethodQuery q) {
  return q == Qt::ImCursorRectangle || q == Qt::ImAnchorRectangle ||
         q == Qt::ImInputItemClipRectangle;
}

}  // namespace

// Keeps references to the stage, dispatcher and clock, so all three must outlive the window.
ShellWindow::ShellWindow(stage::Stage& stage, stage::Dispatcher& input, stage::Clock& clock)
    : stage_(stage), input_(input), clock_(clock) {
  setTitle(QStringLiteral("photodeco"));
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  resize(fittingSize(s ? s->availableGeometry().size() : QSize(720, 1280)));

  stage_.setRepaintRequest([this] { scheduleRepaint(); });
  input_.textFocus().setOnChange([this](stage::TextInputClient* c) { textFocusChanged(c); });

  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, &ShellWindow::tick);
  // The interval is in whole milliseconds: 60 frames a second gives 16.67, rounded to 17.
  frameTimer_.start(int(std::lround(1000.0 / stage_.frameRate())));

  wheelIdle_.setSingleShot(true);
  // A wheel has no release event, so a pause ends its gesture. The timer is single-shot and is
  // started again while the recognizer still has something pending.
  connect(&wheelIdle_, &QTimer::timeout, this, [this] {
    input_.gestures(wheel_.idle(now()));
    if (wheel_.pending()) wheelIdle_.start(int(stage::WheelGestureRecognizer::kIdleMs));
  });

  // A signal forces the exit: listeners are still told, but their refusal does not stop it.
  signals_ = std::make_unique<ExitSignals>([this](int) { requestExit(true); });
}

// The stage and the dispatcher outlive the window, and their callbacks capture this, so they are
// cleared before it goes.
ShellWindow::~ShellWindow() {
  stage_.setRepaintRequest({});
  input_.textFocus().setOnChange({});
}

// Takes 90% of the free height first and falls back to 90% of the width if that is too wide. For
// 1920 x 1080 the height is 972 and the width 546.75, giving 547 x 972. For 400 x 1000 the width
// 506.25 exceeds 360, giving 360 x 640. The floors of 160 and 90 keep a tiny or empty area from
// yielding a zero size.
QSize ShellWindow::fittingSize(const QSize& available) {
  double h = std::max(160.0, available.height() * 0.9);
  double w = h * 9 / 16;
  if (w > available.width() * 0.9) {
    w = std::max(90.0, available.width() * 0.9);
    h = w * 16 / 9;
  }
  return {int(std::lround(w)), int(std::lround(h))};
}

QPointF ShellWindow::toStage(QPointF p) const {
  // The lower bound of 1 avoids dividing by zero while the window has no size. Each axis scales
  // separately, so in a 360-pixel-wide window x = 90 becomes 180.
  return {p.x() * kW / std::max(1, width()), p.y() * kH / std::max(1, height())};
}

QRectF ShellWindow::toWindow(const QRectF& r) const {
  const double sx = width() / kW, sy = height() / kH;
  return {r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy};
}

QTransform ShellWindow::stageToDevice() const {
  // Window sizes are logical pixels, so the pixel ratio is needed to reach the image's real
  // pixels.
  const double dpr = devicePixelRatio();
  return QTransform::fromScale(width() * dpr / kW, height() * dpr / kH);
}

std::int64_t ShellWindow::now() const { return clock_.nowMs(); }

void ShellWindow::tick() {
  stage_.tick();
  const int interval = int(std::lround(1000.0 / stage_.frameRate()));
  // Picks up a changed frame rate; setting the interval on each tick would restart the timer
  // needlessly.
  if (frameTimer_.interval() != interval) frameTimer_.setInterval(interval);
  if (stage_.needsRender()) scheduleRepaint();
}

void ShellWindow::scheduleRepaint() { update(); }

void ShellWindow::paintEvent(QPaintEvent*) {
  const QSize device = (QSizeF(size()) * devicePixelRatio()).toSize();
  if (device.isEmpty()) return;
  bool fresh = false;
  // The image survives between paints, so the stage can redraw just its damaged parts. A new image
  // has undefined content and needs a full render. An expose without stage changes merely copies
  // the old image.
  if (frame_.size() != device) {
    frame_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
    fresh = true;
  }
  if (fresh) stage_.invalidateAll();
  if (fresh || stage_.needsRender()) stage_.render(frame_, stageToDevice());
  QPainter p(this);
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), frame_);
}

void ShellWindow::resizeEvent(QResizeEvent*) { stage_.invalidateAll(); }

void ShellWindow::mousePressEvent(QMouseEvent* e) {
  if (madeFromTouch(e)) return;
  if (e->button() == Qt::BackButton) {
    backKey();
    return;
  }
  // A second press while the button counts as down is dropped, so pointer downs and ups stay
  // paired.
  if (e->button() != Qt::LeftButton || mouseDown_) return;
  mouseDown_ = true;
  const QPointF pos = toStage(e->position());
  const auto t = now();
  input_.pointerDown(kMousePointer, pos, t);
  input_.gestures(touches_.pointDown(kMousePointer, pos, t));
}

void ShellWindow::mouseMoveEvent(QMouseEvent* e) {
  if (madeFromTouch(e) || !mouseDown_) return;  // the mouse is a finger: no hovering
  const QPointF pos = toStage(e->position());
  const auto t = now();
  input_.pointerMove(kMousePointer, pos, t);
  input_.gestures(touches_.pointMove(kMousePointer, pos, t));
}

void ShellWindow::mouseReleaseEvent(QMouseEvent* e) {
  if (madeFromTouch(e) || e->button() != Qt::LeftButton || !mouseDown_) return;
  mouseDown_ = false;
  // The release is mapped even when it falls outside the window, so the stage can receive
  // coordinates beyond its design area.
  const QPointF pos = toStage(e->position());
  const auto t = now();
  input_.pointerUp(kMousePointer, pos, t);
  input_.gestures(touches_.pointUp(kMousePointer, pos, t));
}

void ShellWindow::wheelEvent(QWheelEvent* e) {
  input_.gestures(wheel_.wheel(e->angleDelta(), toStage(e->position()), e->modifiers(),
                               e->inverted(), e->phase(), now()));
  if (wheel_.pending()) wheelIdle_.start(int(stage::WheelGestureRecognizer::kIdleMs));
  e->accept();
}

void ShellWindow::touchEvent(QTouchEvent* e) {
  const auto t = now();
  // A cancel ends the pointer without a release and clears primaryTouch_, so the next finger
  // pressed can become the pointer.
  if (e->type() == QEvent::TouchCancel) {
    if (primaryTouch_) input_.pointerCancel(touchPointer(*primaryTouch_), t);
    primaryTouch_.reset();
    input_.gestures(touches_.cancel(t));
    e->accept();
    return;
  }
  for (const QEventPoint& point : e->points()) {
    const int id = touchPointer(point.id());
    // For a window the scene position is the position in the window.
    const QPointF pos = toStage(point.scenePosition());
    // An empty primaryTouch_ equals no id, so this is false when no finger acts as the pointer.
    const bool primary = primaryTouch_ == point.id();
    switch (point.state()) {
      case QEventPoint::Pressed:
        // Like a phone's gesture mode: the first finger is the pointer, the others only
        // take part in gestures.
        if (!primaryTouch_) {
          primaryTouch_ = point.id();
          input_.pointerDown(id, pos, t);
        }
        input_.gestures(touches_.pointDown(id, pos, t));
        break;
      case QEventPoint::Updated:
        if (primary) input_.pointerMove(id, pos, t);
        input_.gestures(touches_.pointMove(id, pos, t));
        break;
      case QEventPoint::Released:
        if (primary) {
          // Fingers still down are not promoted when the first one lifts; the next new press
          // becomes the pointer.
          primaryTouch_.reset();
          input_.pointerUp(id, pos, t);
        }
        input_.gestures(touches_.pointUp(id, pos, t));
        break;
      default:
        break;
    }
  }
  e->accept();
}

void ShellWindow::nativeGesture(QNativeGestureEvent* e) {
  const QPointF pos = toStage(e->position());
  const auto t = now();
  switch (e->gestureType()) {
    case Qt::BeginNativeGesture:
      input_.gestures(native_.begin(pos, t));
      break;
    case Qt::EndNativeGesture:
      input_.gestures(native_.end(pos, t));
      break;
    case Qt::ZoomNativeGesture:
      input_.gestures(native_.zoom(e->value(), pos, t));
      break;
    case Qt::RotateNativeGesture:
      // Reported clockwise-positive by the touchpad drivers we target, like our rotation.
      input_.gestures(native_.rotate(e->value(), pos, t));
      break;
    case Qt::SwipeNativeGesture: {
      QPointF d = e->delta();
      if (d.isNull()) {  // some platforms give only the direction's angle, counter-clockwise
        const double a = e->value() * M_PI / 180;
        // The sine is negated because y grows downwards here: an angle of 90 degrees becomes (0,
        // -1), which points up.
        d = QPointF(std::cos(a), -std::sin(a));
      }
      input_.gestures(native_.swipe(d.x(), d.y(), pos, t));
      break;
    }
    default:
      break;
  }
}

// close() leads to closeEvent(), so even an unhandled back key still goes through agreeToExit().
void ShellWindow::backKey() {
  // The back key's default is to leave the app; a listener on the stage may keep it.
  if (!input_.keyDown(stage::Key::Back, now())) close();
}

void ShellWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back) {
    // Repeats from a held key are swallowed, so one press asks to go back once.
    if (!e->isAutoRepeat()) backKey();
    return;
  }
  // The focused text client sees the key first, and the stage's key listeners hear it as well.
  if (stage::TextInputClient* client = input_.textFocus().client()) client->keyPress(*e);
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  input_.keyDown(enter ? stage::Key::Enter : stage::Key::Other, now());
}

void ShellWindow::inputMethodQuery(QInputMethodQueryEvent* e) {
  stage::TextInputClient* client = input_.textFocus().client();
  const Qt::InputMethodQueries queries = e->queries();
  // One event can ask for several properties as a bit mask, so each set bit gets its own answer.
  // ImEnabled is answered even without a client, which is how the input method learns that no text
  // has focus.
  for (int bit = 0; bit < 32; ++bit) {
    const auto q = Qt::InputMethodQuery(1u << bit);
    if (!(queries & q)) continue;
    if (q == Qt::ImEnabled) {
      e->setValue(q, client != nullptr);
      continue;
    }
    if (!client) continue;
    QVariant v = client->inputMethodQuery(q);
    // The client answers in stage units, while the input method places its popups by window
    // coordinates.
    if (isRectQuery(q) && v.canConvert<QRectF>()) v = toWindow(v.toRectF());
    e->setValue(q, v);
  }
  e->accept();
}

void ShellWindow::textFocusChanged(stage::TextInputClient* client) {
  QInputMethod* im = QGuiApplication::inputMethod();
  // The input method must query the new focus state before it is shown or hidden, or it would act
  // on the previous client's answers.
  im->update(Qt::ImQueryAll);
  if (client)
    im->show();
  else
    im->hide();
}

bool ShellWindow::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::InputMethod:
      if (stage::TextInputClient* client = input_.textFocus().client())
        client->inputMethod(*static_cast<QInputMethodEvent*>(e));
      e->accept();
      return true;
    case QEvent::InputMethodQuery:
      inputMethodQuery(static_cast<QInputMethodQueryEvent*>(e));
      return true;
    case QEvent::NativeGesture:
      nativeGesture(static_cast<QNativeGestureEvent*>(e));
      return true;
    case QEvent::WindowDeactivate: {
      const auto t = now();
      // A press whose release will never come here must not stay down.
      if (mouseDown_) {
        mouseDown_ = false;
        input_.pointerCancel(kMousePointer, t);
        input_.gestures(touches_.cancel(t));
      }
      // An open wheel gesture is finished here rather than by its idle timer, before the
      // dispatcher and then the life-cycle service hear of the deactivation.
      input_.gestures(wheel_.finish(t));
      input_.deactivate(t);
      if (lifecycle_) lifecycle_->deactivate();
      break;
    }
    default:
      break;
  }
  return QRasterWindow::event(e);
}

bool ShellWindow::agreeToExit() {
  // Both parties are asked before the answers are combined, so a listener that keeps the app does
  // not stop the service from hearing about the exit.
  const bool kept = input_.exiting(now());
  // The service's app may decline by not asking to exit (its handler runs either way).
  const bool asked = lifecycle_ ? lifecycle_->exiting() : true;
  return !kept && asked;
}

void ShellWindow::requestExit(bool force) {
  if (exiting_) return;
  if (!agreeToExit() && !force) return;
  // Set before close(), so closeEvent() accepts at once instead of asking a second time.
  exiting_ = true;
  close();
  QCoreApplication::exit(0);
}

void ShellWindow::closeEvent(QCloseEvent* e) {
  // Reached with exiting_ unset when the close came from the window system or the back key; the
  // question is then asked here.
  if (!exiting_) {
    if (!agreeToExit()) {
      e->ignore();
      return;
    }
    exiting_ = true;
    QCoreApplication::exit(0);
  }
  e->accept();
}

}  // namespace shell
