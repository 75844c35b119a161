/*
 * Counts each capture and reports through later_ a result copied when capture is called, so later
 * changes to the State don't alter it.
 */
#include "platform/fake/FakeCamera.h"

namespace platform::fake {

FakeCamera::FakeCamera(std::shared_ptr<State> state) : state_(std::move(state)) {}

void FakeCamera::capture(Captured done) {
  ++state_->captures;
  const CaptureResult result =
      state_->supported ? state_->result : CaptureResult{CaptureStatus::Failed, {}, QStringLiteral("no camera")};
  later_.post([result, done = std::move(done)] { done(result); });
}

}  // namespace platform::fake
