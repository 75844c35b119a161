// photodeco entry point.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("photodeco");
  return 0;
}
