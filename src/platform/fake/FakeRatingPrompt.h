#pragma once
// A RatingPrompt for tests: due when the test says so; records configuration, monitoring
// and every time the dialog would have shown.
#include "platform/RatingPrompt.h"

#include <QList>
#include <memory>

namespace platform::fake {

class FakeRatingPrompt : public RatingPrompt {
 public:
  struct State {
    bool due = false;
    QList<RatingSettings> configured;
    int monitoringStarts = 0;
    int promotes = 0;
    int shown = 0;
  };

  explicit FakeRatingPrompt(std::shared_ptr<State> state = std::make_shared<State>());

  void configure(const RatingSettings& settings) override;
  void startMonitoring() override;
  bool isDue() const override { return state_->due; }
  void promote() override;

  State& state() { return *state_; }

 private:
  std::shared_ptr<State> state_;
  RatingSettings settings_;
};

}  // namespace platform::fake
