#pragma once
// Asks the user, now and then, to rate the app in its store: it keeps its own count of
// days and launches and shows its dialog only when that is due.
#include <QString>
#include <QUrl>

namespace platform {

struct RatingSettings {
  QString applicationId;
  int daysUntilPrompt = 10;
  int launchesUntilPrompt = 10;
  int remindPeriodDays = 3;  // after "later", ask again once this many days have passed
  bool promptWhenDue = false;  // show by itself from startMonitoring(), not only on promote()
  QString applicationVersion;  // a new version starts the counts afresh
  bool promptAgainForNewVersion = true;  // also when the user has rated an older one
  QUrl rateUrl;  // the page "rate" opens; empty: the button only closes the dialog

  // The dialog's texts, as the caller wants them shown.
  QString title;
  QString message;
  QString remindButton;
  QString cancelButton;
  QString rateButton;
};

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;

  virtual void configure(const RatingSettings& settings) = 0;
  // Counts this launch (once per process) and starts the count of days.
  virtual void startMonitoring() = 0;
  virtual bool isDue() const = 0;
  // Shows the dialog when it is due; otherwise does nothing.
  virtual void promote() = 0;
};

}  // namespace platform
