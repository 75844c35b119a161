#pragma once
// Runs a real Editor on a real stage with fake platform services, a manual clock and the
// real input dispatcher, and drives it as a user would.
#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>

#include "app/editor/Editor.h"
#include "platform/fake/FakePlatform.h"
#include "stage/ClockManual.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"

class AppHarness {
 public:
  struct Options {
    bool grantAll = true;  // every permission already granted
    bool settle = true;    // let the file reads finish before the test starts
    // Runs before Editor is made: files, held reads, permission states.
    std::function<void(platform::fake::FakePlatform&)> before;
  };

  AppHarness();
  explicit AppHarness(Options options);
  ~AppHarness();

  // Lets everything that answers on a later turn (files, pickers, decoder) answer.
  void settle();

  void press(double x, double y, int id = 0);
  void move(double x, double y, int id = 0);
  void release(double x, double y, int id = 0);
  void tap(double x, double y);
  void tap(const QString& path);  // the middle of the named node
  void longPress(double x, double y, int ms = 1300);
  void advance(int ms);
  void backKey();

  // Picks `picture` from the camera roll on the start screen, up to the editing screen.
  void pickPicture(const QImage& picture);
  // A plain test picture: a horizontal gradient over a vertical one, opaque.
  static QImage picture(int width, int height);

  QImage render();
  // "start_sp/cameraRoll_btn": children by name from the root.
  stage::Node* find(const QString& path) const;
  QPointF centreOf(const stage::Node* node) const;

  platform::fake::FakePlatform platform;
  stage::ManualClock clock;
  stage::Stage stage;
  stage::Dispatcher input{stage};
  Editor* editor = nullptr;
};
