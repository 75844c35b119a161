#pragma once
// An in-memory FileStore for tests: files, read outcomes and write failures are scripted
// through a State that the test keeps.
#include "platform/FileStore.h"
#include "platform/Later.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <memory>

namespace platform::fake {

class FakeFileStore : public FileStore {
 public:
  struct PendingRead;

  struct State {
    QMap<QString, QString> files;                // name -> content
    QMap<QString, ReadStatus> readOverrides;     // forces Missing or Failed for a name
    QSet<QString> failingWrites;                 // writes to these names fail
    bool failAllWrites = false;
    bool holdReads = false;                      // reads wait for release()
    QStringList reads;                           // names read, in order
    QList<QPair<QString, QString>> writes;       // successful writes, in order
    QList<std::shared_ptr<PendingRead>> pending;

    // Delivers the held reads of `name` (all held reads when empty) on a later turn.
    void release(const QString& name = {});
  };

  explicit FakeFileStore(std::shared_ptr<State> state = std::make_shared<State>());
  ~FakeFileStore() override;

  void read(const QString& fileName, ReadDone done, qint64 maxBytes = kDefaultMaxBytes) override;
  bool write(const QString& fileName, const QString& text) override;

  State& state() { return *state_; }

 private:
  std::shared_ptr<State> state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Later later_;
};

struct FakeFileStore::PendingRead {
  QString name;
  ReadDone done;
  qint64 maxBytes;
  std::weak_ptr<bool> alive;
};

}  // namespace platform::fake
