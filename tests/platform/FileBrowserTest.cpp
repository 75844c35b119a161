/*
 * Checks the steps of picking a file separately: building Qt's name filter, opening the dialog
 * with the right modality, and reading the chosen path into a result. No file is ever chosen
 * through the dialog; nameFilter and readPicked are called directly, and the last test only opens
 * and closes it.
 */
#include "TestSupport.h"
#include "platform/DesktopFileBrowser.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

// Patterns split at semicolons, with or without a space after them, and are joined by single
// spaces. A caption that already shows its pattern, as "All Files (*.*)" does, is kept as it is;
// "(x)" is not the pattern, so "(*.png)" is still added.
TEST(DesktopFileBrowser, NameFiltersFromCaptionsAndPatterns) {
  struct Case {
    FileFilter filter;
    QString want;
  };
  const Case cases[] = {
      {{"Pictures", "*.jpeg; *.jpg;*.gif;*.png"}, "Pictures (*.jpeg *.jpg *.gif *.png)"},
      {{"All Files (*.*)", "*.*"}, "All Files (*.*)"},
      {{"Odd (x)", "*.png"}, "Odd (x) (*.png)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopFileBrowser::nameFilter(c.filter), c.want);
}

TEST(DesktopFileBrowser, ReadsThePickedFileOrFails) {
  QTemporaryDir dir;
  const QString path = dir.filePath("p.png");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("bytes");
  f.close();
  const PickedFile ok = DesktopFileBrowser::readPicked(path);
  EXPECT_EQ(ok.status, PickStatus::Picked);
  EXPECT_EQ(ok.bytes, "bytes");
  EXPECT_EQ(ok.path, path);
  EXPECT_EQ(DesktopFileBrowser::readPicked(dir.filePath("gone.png")).status, PickStatus::Failed);
}

namespace {

// The test has no handle on the browser's dialog, so it searches the top-level widgets; the
// visibility check passes over dialogs that are already closed.
QFileDialog* openDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}

}  // namespace

// The dialog is modal to the window it was given, so the screen behind it takes no taps
// while it is up; without a window it blocks every window of the application.
TEST(DesktopFileBrowser, TheDialogIsModalToItsWindow) {
  QWindow window;
  window.resize(200, 300);
  auto owner = std::make_shared<QPointer<QWindow>>(&window);
  {
    platform::DesktopFileBrowser browser(owner);
    browser.browse({{QStringLiteral("Pictures"), QStringLiteral("*.png")}}, [](platform::PickedFile) {});
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), &window);
  }
  // Objects given to deleteLater go only when their event is delivered, and no event loop runs
  // here, so those events are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(openDialog(), nullptr) << "the browser closes its dialog when it goes";
  // The browser shares this pointer, and clearing it stands for a window that no longer exists.
  owner->clear();
  platform::DesktopFileBrowser browser(owner);
  browser.browse({{QStringLiteral("Pictures"), QStringLiteral("*.png")}}, [](platform::PickedFile) {});
  QFileDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
}
