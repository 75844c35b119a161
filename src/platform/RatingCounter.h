#pragma once
// The rating prompt's memory: first launch, number of launches, the last "later" and
// whether the user rated or declined, kept in a settings file of its own.
#include "platform/RatingPrompt.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace platform {

enum class RatingChoice { Later, Cancel, Rate };

class RatingCounter {
 public:
  using Now = std::function<QDateTime()>;

  // `settingsFile` is an ini file owned by the counter; `now` tells the local time.
  RatingCounter(QString settingsFile, Now now);

  // Counts a launch once per counter (one counter lives for the process).
  void countLaunch(const RatingSettings& settings);
  bool isDue(const RatingSettings& settings) const;
  void record(RatingChoice choice);

  int launches() const;
  QDateTime firstLaunch() const;
  bool launchCounted() const { return launchCounted_; }

 private:
  QString file_;
  Now now_;
  bool launchCounted_ = false;
};

}  // namespace platform
