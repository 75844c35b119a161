#pragma once
// The application's life cycle as the app sees it: it is told when it loses the user's
// attention (deactivate) and when it is asked to end (exiting), and it can end itself.
#include <functional>

namespace platform {

class Lifecycle {
 public:
  using Handler = std::function<void()>;

  virtual ~Lifecycle() = default;

  // One handler each; setting one replaces the previous.
  virtual void onDeactivate(Handler handler) = 0;
  virtual void onExiting(Handler handler) = 0;

  // Ends the application once control returns to the event loop.
  virtual void exit() = 0;
};

}  // namespace platform
