#pragma once
// The rating prompt's configuration: asks the user to rate the app after 10 days and
// 10 launches, only when the start screen's "Rate" button asks for it.
#include <memory>

namespace platform {
class Platform;
class RatingPrompt;
}  // namespace platform

class RatingReminder {
 public:
  explicit RatingReminder(platform::Platform& platform);
  ~RatingReminder();
  void promote();

 private:
  std::unique_ptr<platform::RatingPrompt> prompt_;
};
