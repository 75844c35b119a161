#pragma once
// The desktop window that presents a stage: paints it at device resolution through one
// stage-to-device transform (the 720 x 1280 design stretched on both axes), drives its frame
// tick, and turns mouse, touch, wheel, touchpad, keys, input method and window state into
// stage input.
#include <QImage>
#include <QRasterWindow>
#include <QTimer>
#include <QTransform>
#include <memory>
#include <optional>

#include "stage/input/NativeGestureRecognizer.h"
#include "stage/input/TouchGestureRecognizer.h"
#include "stage/input/WheelGestureRecognizer.h"

namespace stage {
class Clock;
class Dispatcher;
class Stage;
class TextInputClient;
}  // namespace stage

namespace platform {
class DesktopLifecycle;
}

class QInputMethodQueryEvent;
class QNativeGestureEvent;

namespace shell {

class ExitSignals;

class ShellWindow : public QRasterWindow {
  Q_OBJECT
 public:
  // The mouse is one finger with this pointer id; touch points get their own ids above it.
  static constexpr int kMousePointer = 0;

  ShellWindow(stage::Stage& stage, stage::Dispatcher& input, stage::Clock& clock);
  ~ShellWindow() override;

  // A 9:16 size that fits the screen's free area.
  static QSize fittingSize(const QSize& available);

  // Window (logical pixel) coordinates to design units and back.
  QPointF toStage(QPointF windowPos) const;
  QRectF toWindow(const QRectF& stageRect) const;
  QTransform stageToDevice() const;

  // The app's life-cycle service also hears deactivation and exiting from now on.
  void setLifecycle(platform::DesktopLifecycle* lifecycle) { lifecycle_ = lifecycle; }

  // Sends Exiting to the stage (and the life-cycle service) and quits unless a stage
  // listener prevented it or the service's app did not ask to exit; `force` quits anyway.
  void requestExit(bool force);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void touchEvent(QTouchEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::int64_t now() const;
  void tick();
  void scheduleRepaint();
  void nativeGesture(QNativeGestureEvent* e);
  void inputMethodQuery(QInputMethodQueryEvent* e);
  void textFocusChanged(stage::TextInputClient* client);
  void backKey();
  bool agreeToExit();

  stage::Stage& stage_;
  stage::Dispatcher& input_;
  stage::Clock& clock_;
  QImage frame_;
  QTimer frameTimer_;
  QTimer wheelIdle_;
  stage::TouchGestureRecognizer touches_;
  stage::WheelGestureRecognizer wheel_;
  stage::NativeGestureRecognizer native_;
  std::optional<int> primaryTouch_;  // the touch point that acts as the finger
  bool mouseDown_ = false;
  bool exiting_ = false;
  std::unique_ptr<ExitSignals> signals_;
  platform::DesktopLifecycle* lifecycle_ = nullptr;
};

}  // namespace shell
