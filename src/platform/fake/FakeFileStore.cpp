/*
 * Serves reads and writes from the maps in State. A read either settles at once and reports
 * through later_, or, with holdReads set, waits in pending until release() settles it against the
 * State as it is then.
 */
#include "platform/fake/FakeFileStore.h"

#include <QCoreApplication>

namespace platform::fake {

namespace {

ReadResult resultFor(const FakeFileStore::State& s, const QString& name, qint64 maxBytes) {
  // An override wins over the stored text and over the size bound, and carries no content.
  if (s.readOverrides.contains(name)) return {s.readOverrides.value(name), {}};
  if (!s.files.contains(name)) return {ReadStatus::Missing, {}};
  // As on a desktop: a file past the bound is a failed read.
  if (s.files.value(name).toUtf8().size() > maxBytes) return {ReadStatus::Failed, {}};
  return {ReadStatus::Ok, s.files.value(name)};
}

}  // namespace

void FakeFileStore::State::release(const QString& name) {
  QList<std::shared_ptr<PendingRead>> keep;
  for (const auto& p : pending) {
    if (!name.isEmpty() && p->name != name) {
      keep << p;
      continue;
    }
    // Resolved at release time, so a test can change the file while the read is held.
    const ReadResult result = resultFor(*this, p->name, p->maxBytes);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [p, result] {
          // Held reads bypass the store's later_, so the weak alive token is what drops the
          // callback once the store is gone.
          if (!p->alive.expired()) p->done(result);
        },
        Qt::QueuedConnection);
  }
  pending = keep;
}

FakeFileStore::FakeFileStore(std::shared_ptr<State> state) : state_(std::move(state)) {}

FakeFileStore::~FakeFileStore() = default;

void FakeFileStore::read(const QString& fileName, ReadDone done, qint64 maxBytes) {
  state_->reads << fileName;
  if (state_->holdReads) {
    state_->pending << std::make_shared<PendingRead>(PendingRead{fileName, std::move(done), maxBytes, alive_});
    return;
  }
  const ReadResult result = resultFor(*state_, fileName, maxBytes);
  later_.post([result, done = std::move(done)] { done(result); });
}

bool FakeFileStore::write(const QString& fileName, const QString& text) {
  // A refused write changes neither files nor writes, so the old content stays readable.
  if (state_->failAllWrites || state_->failingWrites.contains(fileName)) return false;
  state_->files[fileName] = text;
  state_->writes << qMakePair(fileName, text);
  return true;
}

}  // namespace platform::fake
