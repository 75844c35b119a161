// photodeco entry point: one stage, its input, the window that shows it.
#include <QApplication>

#include "shell/DemoScene.h"
#include "shell/ShellWindow.h"
#include "stage/ClockReal.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("photodeco");
  stage::RealClock clock;
  stage::Stage stage;
  stage::Dispatcher input(stage);
  shell::buildDemoScene(stage, input);
  shell::ShellWindow window(stage, input, clock);
  window.show();
  return app.exec();
}
