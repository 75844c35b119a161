#include "FuzzApp.h"

#include <QGuiApplication>

namespace fuzz {

QGuiApplication& app() {
  static int argc = 1;
  static char name[] = "photodeco-fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* instance = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings about broken pictures and markup are expected by the thousand.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    return new QGuiApplication(argc, argv);
  }();
  return *instance;
}

}  // namespace fuzz
