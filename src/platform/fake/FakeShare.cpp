/*
 * Records the request and fixes success or failure during the call, then posts the callback
 * through later_, so changing the script afterwards does not alter a pending answer.
 */
#include "platform/fake/FakeShare.h"

namespace platform::fake {

FakeShare::FakeShare(std::shared_ptr<State> state) : state_(std::move(state)) {}

void FakeShare::share(const ShareRequest& request, Shared done) {
  state_->requests << request;
  const ShareResult result = state_->fail ? ShareResult{false, {}, QStringLiteral("share failed")}
                                          : ShareResult{true, QStringLiteral("fake-share.png"), {}};
  if (done) later_.post([result, done = std::move(done)] { done(result); });
}

}  // namespace platform::fake
