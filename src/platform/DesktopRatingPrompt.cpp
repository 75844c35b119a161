#include "platform/DesktopRatingPrompt.h"

#include <QDesktopServices>

namespace platform {

DesktopRatingPrompt::DesktopRatingPrompt(std::shared_ptr<RatingCounter> counter,
                                         std::shared_ptr<RatingDialog> dialog, OpenUrl openUrl)
    : counter_(std::move(counter)), dialog_(std::move(dialog)), openUrl_(std::move(openUrl)) {
  if (!openUrl_) openUrl_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void DesktopRatingPrompt::configure(const RatingSettings& settings) { settings_ = settings; }

void DesktopRatingPrompt::startMonitoring() {
  counter_->countLaunch(settings_);
  if (settings_.promptWhenDue) promote();
}

bool DesktopRatingPrompt::isDue() const { return counter_->isDue(settings_); }

void DesktopRatingPrompt::promote() {
  if (!dialog_ || dialog_->isShown() || !isDue()) return;
  // The answer is recorded even when this prompt is gone by then (the caller configures
  // a new one at times): the counter is shared and the rest is captured by value.
  std::shared_ptr<RatingCounter> counter = counter_;
  const QUrl url = settings_.rateUrl;
  const OpenUrl open = openUrl_;
  dialog_->present(settings_, [counter, url, open](RatingChoice choice) {
    counter->record(choice);
    if (choice == RatingChoice::Rate && url.isValid() && !url.isEmpty()) open(url);
  });
}

}  // namespace platform
