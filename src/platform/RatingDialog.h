#pragma once
// Shows the rating prompt's question with its three buttons and reports the user's choice.
#include "platform/RatingCounter.h"

namespace platform {

class RatingDialog {
 public:
  using Chosen = std::function<void(RatingChoice)>;

  virtual ~RatingDialog() = default;
  virtual void present(const RatingSettings& texts, Chosen done) = 0;
  virtual bool isShown() const = 0;
};

}  // namespace platform
