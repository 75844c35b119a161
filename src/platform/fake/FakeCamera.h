#pragma once
// A Camera for tests: present or absent, and each capture returns a scripted result.
#include "platform/Camera.h"
#include "platform/Later.h"

#include <memory>

namespace platform::fake {

class FakeCamera : public Camera {
 public:
  struct State {
    bool supported = true;
    CaptureResult result{CaptureStatus::Cancelled, {}, {}};
    int captures = 0;
  };

  explicit FakeCamera(std::shared_ptr<State> state = std::make_shared<State>());

  bool isSupported() const override { return state_->supported; }
  void capture(Captured done) override;

  State& state() { return *state_; }

 private:
  std::shared_ptr<State> state_;
  Later later_;
};

}  // namespace platform::fake
