#pragma once
// The rating prompt's memory: first launch, number of launches, the last "later" and
// whether the user rated or declined, kept in a small ini file of its own.
#include "platform/RatingPrompt.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace platform {

enum class RatingChoice { Later, Cancel, Rate };

class RatingCounter {
 public:
  using Now = std::function<QDateTime()>;
  // The file holds a handful of short lines; a bigger one is not ours and is left alone.
  static constexpr qint64 kMaxBytes = 16 * 1024;

  // `settingsFile` is an ini file owned by the counter; `now` tells the local time.
  RatingCounter(QString settingsFile, Now now);

  // Counts a launch once per counter (one counter lives for the process).
  void countLaunch(const RatingSettings& settings);
  bool isDue(const RatingSettings& settings) const;
  void record(RatingChoice choice);

  int launches() const;
  QDateTime firstLaunch() const;
  bool launchCounted() const { return launchCounted_; }

  struct Counts {
    QDateTime firstLaunch;
    int launches = 0;
    QDateTime remindFrom;
    bool declined = false;
    bool rated = false;
    QString version;
  };

 private:
  // False when the file exists but cannot be read as ours (too big, damaged, not a regular
  // file): the counts are then never written over it.
  bool load(Counts* counts) const;
  bool store(const Counts& counts) const;

  QString file_;
  Now now_;
  bool launchCounted_ = false;
};

}  // namespace platform
