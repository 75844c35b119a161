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
