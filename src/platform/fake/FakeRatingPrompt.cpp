/*
 * Counts in the shared State how often a prompt would be shown.
 */
#include "platform/fake/FakeRatingPrompt.h"

namespace platform::fake {

FakeRatingPrompt::FakeRatingPrompt(std::shared_ptr<State> state) : state_(std::move(state)) {}

void FakeRatingPrompt::configure(const RatingSettings& settings) {
  settings_ = settings;
  state_->configured << settings;
}

void FakeRatingPrompt::startMonitoring() {
  ++state_->monitoringStarts;
  // This depends on the settings that configure() stored, so configure comes first; promote()
  // looks at due alone.
  if (settings_.promptWhenDue && state_->due) ++state_->shown;
}

void FakeRatingPrompt::promote() {
  ++state_->promotes;
  if (state_->due) ++state_->shown;
}

}  // namespace platform::fake
