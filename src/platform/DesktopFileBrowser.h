#pragma once
// FileBrowser on QFileDialog; the chosen file is read off the application's thread and
// handed back on a later turn of the event loop.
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

  std::shared_ptr<QPointer<QWindow>> owner_;
  QPointer<QFileDialog> dialog_;
  Later later_;
};

}  // namespace platform
