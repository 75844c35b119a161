#pragma once
// A FileBrowser for tests: records the filters it was opened with and returns a scripted
// result.
#include "platform/FileBrowser.h"
#include "platform/Later.h"

#include <memory>

namespace platform::fake {

class FakeFileBrowser : public FileBrowser {
 public:
  struct State {
    PickedFile result{PickStatus::Cancelled, {}, {}, {}};
    // When set, this file is "chosen" and read the way the desktop picker reads it (off
    // the application's thread, refusing what is no regular file); `result` is unused.
    QString chosenPath;
    int delivered = 0;  // results handed back so far
    QList<QList<FileFilter>> calls;
  };

  explicit FakeFileBrowser(std::shared_ptr<State> state = std::make_shared<State>());

  void browse(const QList<FileFilter>& filters, Picked done) override;

  State& state() { return *state_; }

 private:
  std::shared_ptr<State> state_;
  Later later_;
};

}  // namespace platform::fake
