#pragma once
// RatingPrompt on the desktop: the shared counter decides when it is due, a RatingDialog
// asks, and "rate" opens the configured page in the browser.
#include "platform/RatingDialog.h"
#include "platform/RatingPrompt.h"

#include <functional>
#include <memory>

namespace platform {

class DesktopRatingPrompt : public RatingPrompt {
 public:
  using OpenUrl = std::function<bool(const QUrl&)>;

  // `openUrl` defaults to QDesktopServices::openUrl.
  DesktopRatingPrompt(std::shared_ptr<RatingCounter> counter, std::shared_ptr<RatingDialog> dialog,
                      OpenUrl openUrl = {});

  void configure(const RatingSettings& settings) override;
  void startMonitoring() override;
  bool isDue() const override;
  void promote() override;

 private:
  std::shared_ptr<RatingCounter> counter_;
  std::shared_ptr<RatingDialog> dialog_;
  OpenUrl openUrl_;
  RatingSettings settings_;
};

}  // namespace platform
