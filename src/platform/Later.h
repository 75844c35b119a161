#pragma once
// Runs callbacks on a later turn of the event loop, and never after its owner is gone:
// every service that answers asynchronously keeps one of these as a member.
#include <functional>
#include <memory>

namespace platform {

class Later {
 public:
  Later();
  ~Later();
  Later(const Later&) = delete;
  Later& operator=(const Later&) = delete;

  // Safe to call from any thread; the callback always runs on the application's thread.
  void post(std::function<void()> fn) const;

  // A copyable handle for worker threads: it posts through this Later and may outlive
  // it, in which case what it posts is dropped.
  class Handle {
   public:
    void post(std::function<void()> fn) const;

   private:
    friend class Later;
    std::shared_ptr<bool> alive_;
  };
  Handle handle() const;

  // Forget everything posted so far (the owner is being reset, not destroyed).
  void cancelAll();

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace platform
