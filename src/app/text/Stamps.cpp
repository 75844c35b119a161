/*
 * Builds short English date and time texts from fixed name tables, whatever the system's language,
 * and splices a piece into a text.
 */
#include "app/text/Stamps.h"

#include <algorithm>
#include <array>

namespace Stamps {

namespace {
// July is written in lower case; stamps made by older versions read that way.
const std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday stands first because date() takes the weekday modulo 7, which turns 7 into 0.
const std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}  // namespace

// Needs a valid date: an invalid QDate has month 0, which gives no index into kMonths.
QString date(const QDateTime& local) {
  const QDate d = local.date();
  const int weekday = d.dayOfWeek() % 7;  // Qt counts Monday 1 ... Sunday 7
  return QString::fromLatin1(kDays[std::size_t(weekday)]) + QStringLiteral(", ") +
         QString::fromLatin1(kMonths[std::size_t(d.month() - 1)]) + QLatin1Char(' ') + QString::number(d.day()) +
         QStringLiteral(", ") + QString::number(d.year());
}

QString time(const QDateTime& local) {
  const QTime t = local.time();
  return QString::number(t.hour()) + QStringLiteral(": ") + QString::number(t.minute());
}

QString insertAt(const QString& text, int at, const QString& piece) {
  // In a text of 3 characters, 7 becomes 3 and appends, while -1 becomes 0 and prepends.
  const int i = std::clamp(at, 0, int(text.size()));
  return text.left(i) + piece + text.mid(i);
}

}  // namespace Stamps
