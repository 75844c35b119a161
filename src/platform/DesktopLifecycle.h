#pragma once
// Lifecycle on a desktop. The window (the shell) tells it when the app is deactivated or
// asked to end; exit() quits the event loop unless another exit action is set.
#include "platform/Lifecycle.h"

namespace platform {

class DesktopLifecycle : public Lifecycle {
 public:
  DesktopLifecycle();

  void onDeactivate(Handler handler) override { deactivate_ = std::move(handler); }
  void onExiting(Handler handler) override { exiting_ = std::move(handler); }
  void exit() override;

  // Called by the shell.
  void deactivate();
  // Runs the exiting handler; returns whether the app asked to exit meanwhile. With no
  // handler set, the app is taken to agree.
  bool exiting();

  // What exit() does; QCoreApplication::quit() by default.
  void setExitAction(Handler action) { exitAction_ = std::move(action); }
  bool exitRequested() const { return exitRequested_; }

 private:
  Handler deactivate_;
  Handler exiting_;
  Handler exitAction_;
  bool exitRequested_ = false;
};

}  // namespace platform
