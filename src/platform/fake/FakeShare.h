#pragma once
// A Share for tests: records every request and answers as scripted.
#include "platform/Later.h"
#include "platform/Share.h"

#include <QList>
#include <memory>

namespace platform::fake {

class FakeShare : public Share {
 public:
  struct State {
    QList<ShareRequest> requests;
    bool fail = false;
  };

  explicit FakeShare(std::shared_ptr<State> state = std::make_shared<State>());

  void share(const ShareRequest& request, Shared done = {}) override;

  State& state() { return *state_; }

 private:
  std::shared_ptr<State> state_;
  Later later_;
};

}  // namespace platform::fake
