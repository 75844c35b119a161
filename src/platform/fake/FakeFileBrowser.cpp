/*
 * Logs the filters of each browse, then either has DesktopFileBrowser read chosenPath or posts the
 * scripted result, with the path or result taken at call time.
 */
#include "platform/fake/FakeFileBrowser.h"

#include "platform/DesktopFileBrowser.h"

namespace platform::fake {

FakeFileBrowser::FakeFileBrowser(std::shared_ptr<State> state) : state_(std::move(state)) {}

void FakeFileBrowser::browse(const QList<FileFilter>& filters, Picked done) {
  state_->calls << filters;
  later_.cancelAll();  // like the desktop picker, a new browse replaces a pending one
  if (!state_->chosenPath.isEmpty()) {
    // The callback holds its own reference to the State, so counting the delivery does not depend
    // on this browser still existing.
    std::shared_ptr<State> state = state_;
    DesktopFileBrowser::readPickedLater(state_->chosenPath, later_.handle(),
                                        [state, done = std::move(done)](const PickedFile& file) {
                                          ++state->delivered;
                                          done(file);
                                        });
    return;
  }
  const PickedFile result = state_->result;
  std::shared_ptr<State> state = state_;
  later_.post([state, result, done = std::move(done)] {
    ++state->delivered;
    done(result);
  });
}

}  // namespace platform::fake
