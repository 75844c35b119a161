#pragma once
// FileBrowser on QFileDialog; the chosen file is read on a later turn of the event loop.
#include "platform/FileBrowser.h"
#include "platform/Later.h"

#include <QPointer>
#include <memory>

class QFileDialog;
class QWindow;

namespace platform {

class DesktopFileBrowser : public FileBrowser {
 public:
  DesktopFileBrowser() = default;
  // The dialog is modal to the window `owner` points to when it opens (to every window of
  // the application while it points to none), so nothing behind it takes input meanwhile.
  explicit DesktopFileBrowser(std::shared_ptr<QPointer<QWindow>> owner) : owner_(std::move(owner)) {}
  ~DesktopFileBrowser() override;

  void browse(const QList<FileFilter>& filters, Picked done) override;

  // QFileDialog's name filter for one entry, e.g. "Pictures (*.jpg *.png)".
  static QString nameFilter(const FileFilter& filter);
  // Reads the chosen file into a PickedFile (Failed when it cannot be read).
  static PickedFile readPicked(const QString& path);

 private:
  void closeDialog();

  std::shared_ptr<QPointer<QWindow>> owner_;
  QPointer<QFileDialog> dialog_;
  Later later_;
};

}  // namespace platform
