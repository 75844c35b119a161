#pragma once
// FileBrowser on QFileDialog; the chosen file is read on a later turn of the event loop.
#include "platform/FileBrowser.h"
#include "platform/Later.h"

#include <QPointer>

class QFileDialog;

namespace platform {

class DesktopFileBrowser : public FileBrowser {
 public:
  DesktopFileBrowser() = default;
  ~DesktopFileBrowser() override;

  void browse(const QList<FileFilter>& filters, Picked done) override;

  // QFileDialog's name filter for one entry, e.g. "Pictures (*.jpg *.png)".
  static QString nameFilter(const FileFilter& filter);
  // Reads the chosen file into a PickedFile (Failed when it cannot be read).
  static PickedFile readPicked(const QString& path);

 private:
  void closeDialog();

  QPointer<QFileDialog> dialog_;
  Later later_;
};

}  // namespace platform
