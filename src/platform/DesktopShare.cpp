/*
 * Mails a picture in three stages: share() checks the request and finds the program, a job on the
 * work queue encodes and writes the PNG, and handOver() starts the program back on the
 * application's thread. Reports and the hand-over are posted through later_, so destroying the
 * share drops those still pending. The written file stays behind until removeOldShareFiles() finds
 * it older than its cutoff.
 */
#include "platform/DesktopShare.h"

#include "platform/PngEncode.h"
#include "platform/UniqueFile.h"
#include "platform/WorkQueue.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

namespace {

// The pattern in removeOldShareFiles() spells out this stem and suffix, so a change here must be
// made there too.
const QString kStem = QStringLiteral("share");
const QString kSuffix = QStringLiteral(".png");

}  // namespace

DesktopShare::DesktopShare(QString cacheFolder, QString program, std::shared_ptr<WorkQueue> worker)
    : folder_(std::move(cacheFolder)), program_(std::move(program)), worker_(std::move(worker)) {
  if (folder_.isEmpty()) folder_ = defaultFolder();
  if (!worker_) worker_ = std::make_shared<WorkQueue>();
}

DesktopShare::~DesktopShare() = default;

QString DesktopShare::defaultFolder() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

QStringList DesktopShare::arguments(const ShareRequest& request, const QString& attachment) {
  // Each value is a list item of its own, whatever spaces or quotes it holds. Recipients follow
  // the options: two of them give eight items, three pairs and then the addresses.
  QStringList args{QStringLiteral("--subject"), request.subject, QStringLiteral("--body"), request.body,
                   QStringLiteral("--attach"), attachment};
  args << request.recipients;
  return args;
}

void DesktopShare::removeOldShareFiles(const QString& folder, const QDateTime& cutoff) {
  // The names writeUniqueFile gives: share.png, share-2.png, ... and .incoming-<hex>.
  static const QRegularExpression ours(QStringLiteral("^(share(-[0-9]+)?\\.png|\\.incoming-[0-9a-f]+)$"));
  // Hidden is needed for the .incoming- names, which start with a dot; symbolic links are passed
  // over.
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  for (const QFileInfo& info : entries) {
    if (!ours.match(info.fileName()).hasMatch()) continue;
    // A file written exactly at the cutoff stays. One still being written is newer than a cutoff
    // in the past, so it stays as well.
    if (info.lastModified() < cutoff) QFile::remove(info.filePath());
  }
}

void DesktopShare::share(const ShareRequest& request, Shared done) {
  auto report = [this, done](ShareResult result) {
    if (done) later_.post([done, result] { done(result); });
  };
  // Early failures are posted too, so `done` does not run inside share().
  if (request.image.isNull()) return report({false, {}, QStringLiteral("no picture")});
  // Looked up before the job is queued, so a missing program costs no encoding and leaves no file.
  const QString program = QStandardPaths::findExecutable(program_);
  if (program.isEmpty()) return report({false, {}, QStringLiteral("%1 not found").arg(program_)});

  // The mail client is started from the application's thread once the file is whole.
  const Later::Handle later = later_.handle();
  worker_->post([this, later, program, request, done, folder = folder_] {
    const QByteArray png = encodePng(request.image);
    const UniqueFileResult file = png.isEmpty() ? UniqueFileResult{false, {}, QStringLiteral("cannot encode picture")}
                                                : writeUniqueFile(folder, kStem, kSuffix, png);
    // `this` is used only on the application's thread, and only while this share lives.
    later.post([this, program, request, done, file] {
      if (!file.ok) {
        // Called directly, because this already runs on a later turn.
        if (done) done({false, {}, file.error});
        return;
      }
      handOver(program, request, file.path, done);
    });
  });
}

void DesktopShare::handOver(const QString& program, const ShareRequest& request, const QString& attachment,
                            Shared done) {
  // The process is not owned by this object: a mail client may still be reading the
  // attachment after the caller has let go of its share service.
  auto* process = new QProcess;
  process->setProgram(program);
  process->setArguments(arguments(request, attachment));
  // With all three streams on the null device, the program cannot wait for input or fill a pipe
  // that nobody reads.
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  const Later::Handle later = later_.handle();
  auto finish = [process, later, done, attachment](bool ok, const QString& error) {
    // Disconnecting first keeps a further signal from reporting twice; deletion is deferred
    // because this runs inside one of the process's own signals.
    process->disconnect();
    process->deleteLater();
    if (done) later.post([done, r = ShareResult{ok, attachment, error}] { done(r); });
  };
  QObject::connect(process, &QProcess::finished, process, [finish](int code, QProcess::ExitStatus status) {
    // A crash counts as failure even if the code is 0.
    const bool ok = status == QProcess::NormalExit && code == 0;
    finish(ok, ok ? QString() : QStringLiteral("mail hand-over failed (exit %1)").arg(code));
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [finish, process](QProcess::ProcessError error) {
    // Only a failed start is handled here, since no finished signal follows it; after a crash
    // finished arrives and reports.
    if (error == QProcess::FailedToStart) finish(false, process->errorString());
  });
  // Started after both connections, so that an early failure is not missed.
  process->start();
}

}  // namespace platform
