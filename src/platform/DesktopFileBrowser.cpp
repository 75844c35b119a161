#include "platform/DesktopFileBrowser.h"

#include "platform/RegularFileRead.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWindow>

#include <thread>

namespace platform {

DesktopFileBrowser::~DesktopFileBrowser() { closeDialog(); }

QString DesktopFileBrowser::nameFilter(const FileFilter& filter) {
  const QStringList patterns = filter.patterns.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
  const QString list = patterns.join(QLatin1Char(' '));
  const QString caption = filter.caption.trimmed();
  // A caption that already names its patterns ("All Files (*.*)") is shown as it stands.
  if (caption.endsWith(QLatin1Char(')')) && caption.contains(QLatin1Char('('))) {
    const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
    const QStringList shown = caption.mid(open + 1, caption.size() - open - 2)
                                  .split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    if (shown == patterns) return caption;
  }
  return QStringLiteral("%1 (%2)").arg(caption, list);
}

PickedFile DesktopFileBrowser::readPicked(const QString& path) {
  FileRead read = readRegularFile(path, kMaxPickedBytes);
  if (!read.ok) return {PickStatus::Failed, {}, path, read.error};
  if (read.bytes.isEmpty()) return {PickStatus::Failed, {}, path, QStringLiteral("empty file")};
  return {PickStatus::Picked, std::move(read.bytes), path, {}};
}

void DesktopFileBrowser::readPickedLater(const QString& path, const Later::Handle& later, Picked done) {
  // A thread of its own rather than the shared pool: a read that hangs (a dead network
  // mount) then holds up neither the decoder's work nor the app's exit.
  auto finish = std::make_shared<Picked>(std::move(done));
  std::thread([path, later, finish = std::move(finish)]() mutable {
    PickedFile file = readPicked(path);
    later.post([finish = std::move(finish), file = std::move(file)] { (*finish)(file); });
  }).detach();
}

void DesktopFileBrowser::closeDialog() {
  if (!dialog_) return;
  dialog_->disconnect();
  dialog_->close();
  dialog_->deleteLater();
  dialog_.clear();
}

void DesktopFileBrowser::browse(const QList<FileFilter>& filters, Picked done) {
  closeDialog();
  later_.cancelAll();
  QStringList names;
  for (const FileFilter& f : filters) names << nameFilter(f);
  auto* dialog = new QFileDialog(nullptr);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  if (!names.isEmpty()) dialog->setNameFilters(names);
  dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  QWindow* owner = owner_ ? owner_->data() : nullptr;
  if (owner) {
    dialog->winId();  // makes the dialog's window, so that it can name its owner
    if (QWindow* own = dialog->windowHandle()) own->setTransientParent(owner);
  }
  dialog_ = dialog;
  auto finish = std::make_shared<Picked>(std::move(done));
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this, finish](const QString& path) {
    dialog_.clear();
    readPickedLater(path, later_.handle(), [finish](const PickedFile& file) { (*finish)(file); });
  });
  QObject::connect(dialog, &QFileDialog::rejected, dialog, [this, finish] {
    dialog_.clear();
    later_.post([finish] { (*finish)({PickStatus::Cancelled, {}, {}, {}}); });
  });
  if (owner) {
    dialog->open();  // window-modal: its owner takes no input while it is up
  } else {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
  }
}

}  // namespace platform
