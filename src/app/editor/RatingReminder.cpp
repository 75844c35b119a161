/*
 * Configures the platform's rating prompt and starts its monitoring as soon as the object is
 * built. After that nothing is shown until promote() is called, and then only if the prompt
 * reports itself due.
 */
#include "app/editor/RatingReminder.h"

#include "platform/Platform.h"

RatingReminder::RatingReminder(platform::Platform& platform) : prompt_(platform.makeRatingPrompt()) {
  platform::RatingSettings s;
  s.applicationId = QStringLiteral("org.photodeco.app");
  s.daysUntilPrompt = 10;
  s.launchesUntilPrompt = 10;
  s.remindPeriodDays = 3;
  s.promptWhenDue = false;
  s.promptAgainForNewVersion = true;
  s.title = QStringLiteral("Link to application description page");
  s.message = QStringLiteral("Please good rate and review.");
  s.remindButton = QStringLiteral("Later");
  s.cancelButton = QStringLiteral("Cancel");
  s.rateButton = QStringLiteral("Rate");
  prompt_->configure(s);
  prompt_->startMonitoring();
}

// Defined here because the header only forward-declares RatingPrompt, and unique_ptr needs the
// complete type to delete it.
RatingReminder::~RatingReminder() = default;

void RatingReminder::promote() {
  if (prompt_->isDue()) prompt_->promote();
}
