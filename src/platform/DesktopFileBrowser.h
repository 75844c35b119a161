#pragma once
// FileBrowser on QFileDialog; the chosen file is read off the application's thread and
// handed back on a later turn of the event loop.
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
  // The largest file handed over; anything bigger is no picture the app can use.
  static constexpr qint64 kMaxPickedBytes = 512ll * 1024 * 1024;
  // Reads the chosen file into a PickedFile, on the calling thread: Failed when it cannot
  // be read, is empty, is no regular file (a FIFO, a device) or is longer than
  // kMaxPickedBytes.
  static PickedFile readPicked(const QString& path);
  // The same on a thread of its own; `done` runs on the application's thread through
  // `later`, and not at all once that Later is gone or cancelled.
  static void readPickedLater(const QString& path, const Later::Handle& later, Picked done);

 private:
  void closeDialog();

  QPointer<QFileDialog> dialog_;
  Later later_;
};

}  // namespace platform
