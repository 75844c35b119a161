#include "platform/RatingCounter.h"

#include <QSettings>

namespace platform {

namespace {

constexpr auto kFirstLaunch = "firstLaunch";
constexpr auto kLaunches = "launches";
constexpr auto kRemindFrom = "remindFrom";
constexpr auto kDeclined = "declined";
constexpr auto kRated = "rated";
constexpr auto kVersion = "version";

qint64 wholeDaysBetween(const QDateTime& from, const QDateTime& to) {
  if (!from.isValid() || !to.isValid()) return 0;
  return from.secsTo(to) / (24 * 60 * 60);
}

}  // namespace

RatingCounter::RatingCounter(QString settingsFile, Now now)
    : file_(std::move(settingsFile)), now_(std::move(now)) {}

void RatingCounter::countLaunch(const RatingSettings& settings) {
  if (launchCounted_) return;
  launchCounted_ = true;
  QSettings s(file_, QSettings::IniFormat);
  const QDateTime now = now_();
  const QString stored = s.value(kVersion).toString();
  if (!settings.applicationVersion.isEmpty() && stored != settings.applicationVersion) {
    if (!stored.isEmpty()) {
      // A new version is judged on its own days and launches.
      s.remove(kFirstLaunch);
      s.setValue(kLaunches, 0);
      s.remove(kRemindFrom);
      s.remove(kDeclined);
      if (settings.promptAgainForNewVersion) s.remove(kRated);
    }
    s.setValue(kVersion, settings.applicationVersion);
  }
  if (!s.value(kFirstLaunch).toDateTime().isValid()) s.setValue(kFirstLaunch, now);
  s.setValue(kLaunches, s.value(kLaunches, 0).toInt() + 1);
  s.sync();
}

bool RatingCounter::isDue(const RatingSettings& settings) const {
  QSettings s(file_, QSettings::IniFormat);
  if (s.value(kDeclined, false).toBool() || s.value(kRated, false).toBool()) return false;
  const QDateTime now = now_();
  if (s.value(kLaunches, 0).toInt() < settings.launchesUntilPrompt) return false;
  const QDateTime first = s.value(kFirstLaunch).toDateTime();
  if (!first.isValid() || wholeDaysBetween(first, now) < settings.daysUntilPrompt) return false;
  const QDateTime remind = s.value(kRemindFrom).toDateTime();
  return !remind.isValid() || wholeDaysBetween(remind, now) >= settings.remindPeriodDays;
}

void RatingCounter::record(RatingChoice choice) {
  QSettings s(file_, QSettings::IniFormat);
  switch (choice) {
    case RatingChoice::Later: s.setValue(kRemindFrom, now_()); break;
    case RatingChoice::Cancel: s.setValue(kDeclined, true); break;
    case RatingChoice::Rate: s.setValue(kRated, true); break;
  }
  s.sync();
}

int RatingCounter::launches() const {
  return QSettings(file_, QSettings::IniFormat).value(kLaunches, 0).toInt();
}

QDateTime RatingCounter::firstLaunch() const {
  return QSettings(file_, QSettings::IniFormat).value(kFirstLaunch).toDateTime();
}

}  // namespace platform
