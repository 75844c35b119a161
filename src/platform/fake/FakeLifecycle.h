#pragma once
// A Lifecycle for tests: the test triggers deactivate and exiting; exit calls are counted.
#include "platform/Lifecycle.h"

namespace platform::fake {

class FakeLifecycle : public Lifecycle {
 public:
  void onDeactivate(Handler handler) override { deactivate_ = std::move(handler); }
  void onExiting(Handler handler) override { exiting_ = std::move(handler); }
  void exit() override { ++exitCalls; }

  void deactivate() {
    if (deactivate_) deactivate_();
  }
  void exiting() {
    if (exiting_) exiting_();
  }

  int exitCalls = 0;

 private:
  Handler deactivate_;
  Handler exiting_;
};

}  // namespace platform::fake
