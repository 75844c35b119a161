// photodeco entry point: one stage, its input, the window that shows it, and the app on
// the desktop's platform services.
#include <QApplication>
#include <QIcon>
#include <memory>

#include "app/editor/Editor.h"
#include "platform/DesktopPlatform.h"
#include "platform/StageRatingDialog.h"
#include "platform/StageToast.h"
#include "shell/ShellWindow.h"
#include "stage/ClockReal.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"
#include "stage/text/FontLibrary.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("photodeco");
  // The window belongs to the launcher entry of the same id, and shows its icon.
  QApplication::setDesktopFileName(QStringLiteral(PHOTODECO_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(PHOTODECO_APP_ID),
                                               QIcon(QStringLiteral(":/photodeco/desktop/" PHOTODECO_APP_ID ".svg"))));
  const QStringList missingFonts = stage::FontLibrary::shared().missing();
  if (!missingFonts.isEmpty())
    qWarning("photodeco: font files missing, texts fall back to other fonts: %s",
             qPrintable(missingFonts.join(QStringLiteral(", "))));
  stage::RealClock clock;
  platform::DesktopPlatform services;
  stage::Stage stage;
  stage::Dispatcher input(stage);
  services.setToast(std::make_shared<platform::StageToast>(stage, clock));
  services.setRatingDialog(std::make_shared<platform::StageRatingDialog>(stage));
  shell::ShellWindow window(stage, input, clock);
  window.setLifecycle(&services.desktopLifecycle());
  services.setDialogOwner(&window);
  stage.add(std::make_unique<Editor>(EditorServices{&services, &clock, &input}));
  window.show();
  const int rc = app.exec();
  stage.removeAll();
  return rc;
}
