#include "platform/fake/FakeFileBrowser.h"

namespace platform::fake {

FakeFileBrowser::FakeFileBrowser(std::shared_ptr<State> state) : state_(std::move(state)) {}

void FakeFileBrowser::browse(const QList<FileFilter>& filters, Picked done) {
  state_->calls << filters;
  later_.cancelAll();  // like the desktop picker, a new browse replaces a pending one
  const PickedFile result = state_->result;
  later_.post([result, done = std::move(done)] { done(result); });
}

}  // namespace platform::fake
