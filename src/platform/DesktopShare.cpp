#include "platform/DesktopShare.h"

#include "platform/UniqueFile.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

DesktopShare::DesktopShare(QString cacheFolder, QString program)
    : folder_(std::move(cacheFolder)), program_(std::move(program)) {
  if (folder_.isEmpty()) folder_ = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QStringList DesktopShare::arguments(const ShareRequest& request, const QString& attachment) {
  QStringList args{QStringLiteral("--subject"), request.subject, QStringLiteral("--body"), request.body,
                   QStringLiteral("--attach"), attachment};
  args << request.recipients;
  return args;
}

void DesktopShare::share(const ShareRequest& request, Shared done) {
  auto report = [this, done](ShareResult result) {
    if (done) later_.post([done, result] { done(result); });
  };
  if (request.image.isNull()) return report({false, {}, QStringLiteral("no picture")});
  const QString program = QStandardPaths::findExecutable(program_);
  if (program.isEmpty()) return report({false, {}, QStringLiteral("%1 not found").arg(program_)});

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!request.image.save(&buffer, "PNG")) return report({false, {}, QStringLiteral("cannot encode picture")});
  const UniqueFileResult file = writeUniqueFile(folder_, QStringLiteral("share"), QStringLiteral(".png"), png);
  if (!file.ok) return report({false, {}, file.error});

  // The process is not owned by this object: a mail client may still be reading the
  // attachment after the caller has let go of its share service.
  auto* process = new QProcess;
  process->setProgram(program);
  process->setArguments(arguments(request, file.path));
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  const Later::Handle later = later_.handle();
  const QString attachment = file.path;
  auto finish = [process, later, done, attachment](bool ok, const QString& error) {
    process->disconnect();
    process->deleteLater();
    if (done) later.post([done, r = ShareResult{ok, attachment, error}] { done(r); });
  };
  QObject::connect(process, &QProcess::finished, process, [finish](int code, QProcess::ExitStatus status) {
    const bool ok = status == QProcess::NormalExit && code == 0;
    finish(ok, ok ? QString() : QStringLiteral("mail hand-over failed (exit %1)").arg(code));
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [finish, process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) finish(false, process->errorString());
  });
  process->start();
}

}  // namespace platform
