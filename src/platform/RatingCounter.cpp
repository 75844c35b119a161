/*
 * Works out whether the rating question is due from launches and days kept in a small ini file.
 * The counts are not held in memory: countLaunch(), isDue() and record() each load the file
 * afresh, and the two that change something write it back as a whole. When load() refuses the
 * file, nothing is counted, recorded or due. Values pass through small text helpers on the way in
 * and out, which also read dates in the form QSettings writes.
 */
#include "platform/RatingCounter.h"

#include "platform/BoundedRead.h"
#include "platform/SafeWrite.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QVariant>
#include <cstring>

namespace platform {

namespace {

// load() and store() share these keys. Renaming one makes load() skip the old line, so that value
// starts again from its default.
constexpr auto kFirstLaunch = "firstLaunch";
constexpr auto kLaunches = "launches";
constexpr auto kRemindFrom = "remindFrom";
constexpr auto kDeclined = "declined";
constexpr auto kRated = "rated";
constexpr auto kVersion = "version";

// Counts full 24-hour spans, not calendar dates: 47 hours give 1. A clock set back by a day or
// more gives a negative count.
qint64 wholeDaysBetween(const QDateTime& from, const QDateTime& to) {
  if (!from.isValid() || !to.isValid()) return 0;
  return from.secsTo(to) / (24 * 60 * 60);
}

// An ini value as QSettings writes it: optionally quoted, with C-like escapes (\0 and \x
// take every octal or hex digit that follows).
QByteArray unescapeIni(QByteArrayView v) {
  v = v.trimmed();
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.sliced(1, v.size() - 2);
  QByteArray out;
  for (qsizetype i = 0; i < v.size(); ++i) {
    const char c = v[i];
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (c != '\\' || i + 1 == v.size()) {
      out += c;
      continue;
    }
    const char e = v[++i];
    // Digits are taken until one does not fit the base: \x41 gives 4 * 16 + 1 = 65, the letter A,
    // and a lone \0 gives a zero byte.
    if (e == 'x' || e == '0') {
      const int base = e == 'x' ? 16 : 8;
      uint value = 0;
      qsizetype j = i + 1;
      for (; j < v.size(); ++j) {
        const int d = QByteArrayView("0123456789abcdef").indexOf(char(QChar::toLower(uint(uchar(v[j])))));
        if (d < 0 || d >= base) break;
        value = value * uint(base) + uint(d);
      }
      out += char(value & 0xFF);
      // j stands on the first character after the digits; the loop's own ++i moves there.
      i = j - 1;
      continue;
    }
    static const char from[] = "abfnrtv";
    static const char to[] = "\a\b\f\n\r\t\v";
    const char* at = std::strchr(from, e);
    out += at ? to[at - from] : e;
  }
  return out;
}

// Dates are kept as ISO text; a file written by QSettings holds them as "@DateTime(...)",
// a serialised QDateTime, which is still read.
QDateTime dateFrom(const QByteArray& value) {
  if (value.startsWith("@DateTime(") && value.endsWith(')')) {
    // The prefix is 10 characters and the closing bracket 1, hence the 11 taken off the size.
    QDataStream in(value.sliced(10, value.size() - 11));
    in.setVersion(QDataStream::Qt_5_6);
    QVariant v;
    in >> v;
    return in.status() == QDataStream::Ok ? v.toDateTime() : QDateTime();
  }
  return QDateTime::fromString(QString::fromLatin1(value), Qt::ISODate);
}

// The quotes keep spaces at either end, which unescapeIni() would trim from a bare value. A
// backslash has to be doubled, or unescapeIni() would take it for the start of an escape.
QByteArray quoted(const QString& text) {
  QByteArray out = "\"";
  for (const char c : text.toUtf8()) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

RatingCounter::RatingCounter(QString settingsFile, Now now)
    : file_(std::move(settingsFile)), now_(std::move(now)) {}

bool RatingCounter::load(Counts* counts) const {
  *counts = {};
  const BoundedReadResult r = readBounded(file_, kMaxBytes);
  // No file yet means a first run: the defaults set above stand, and the caller may store them.
  if (r.status == BoundedReadStatus::Missing) return true;
  if (r.status != BoundedReadStatus::Ok) return false;
  if (!decodeUtf8(r.bytes)) return false;
  for (QByteArrayView line : r.bytes.split('\n')) {
    const qsizetype eq = line.indexOf('=');
    // Passes over the [General] header, blank lines and lines with no key before the '='.
    if (eq <= 0) continue;
    const QByteArrayView key = line.first(eq).trimmed();
    const QByteArray value = unescapeIni(line.sliced(eq + 1));
    if (key == kFirstLaunch) counts->firstLaunch = dateFrom(value);
    else if (key == kLaunches) counts->launches = value.toInt();
    else if (key == kRemindFrom) counts->remindFrom = dateFrom(value);
    else if (key == kDeclined) counts->declined = value == "true";
    else if (key == kRated) counts->rated = value == "true";
    else if (key == kVersion) counts->version = QString::fromUtf8(value);
  }
  return true;
}

// False flags, unset dates and an empty version are left out. load() starts from the defaults, so
// a missing line reads back as the same value.
bool RatingCounter::store(const Counts& c) const {
  QByteArray out = "[General]\n";
  auto line = [&out](const char* key, const QByteArray& value) { out += QByteArray(key) + '=' + value + '\n'; };
  auto date = [](const QDateTime& d) { return d.toString(Qt::ISODateWithMs).toLatin1(); };
  if (c.declined) line(kDeclined, "true");
  if (c.firstLaunch.isValid()) line(kFirstLaunch, date(c.firstLaunch));
  line(kLaunches, QByteArray::number(c.launches));
  if (c.rated) line(kRated, "true");
  if (c.remindFrom.isValid()) line(kRemindFrom, date(c.remindFrom));
  if (!c.version.isEmpty()) line(kVersion, quoted(c.version));
  // replaceFile() makes its temporary file in the same folder, so the folder has to exist first.
  if (!QDir().mkpath(QFileInfo(file_).absolutePath())) return false;
  return replaceFile(file_, out);
}

void RatingCounter::countLaunch(const RatingSettings& settings) {
  if (launchCounted_) return;
  // Set before loading, so a launch whose file cannot be read is not tried again by this counter.
  launchCounted_ = true;
  Counts c;
  if (!load(&c)) return;
  const QDateTime now = now_();
  if (!settings.applicationVersion.isEmpty() && c.version != settings.applicationVersion) {
    // A file that names no version yet only takes on the current one and keeps its counts.
    if (!c.version.isEmpty()) {
      // A new version is judged on its own days and launches.
      c.firstLaunch = {};
      c.launches = 0;
      c.remindFrom = {};
      c.declined = false;
      if (settings.promptAgainForNewVersion) c.rated = false;
    }
    c.version = settings.applicationVersion;
  }
  if (!c.firstLaunch.isValid()) c.firstLaunch = now;
  ++c.launches;
  store(c);
}

// With the default settings this needs 10 launches and 10 full days since the first one. After a
// "later" it also waits 3 full days: an answer at noon on Monday holds the question back until
// noon on Thursday.
bool RatingCounter::isDue(const RatingSettings& settings) const {
  Counts c;
  if (!load(&c) || c.declined || c.rated) return false;
  const QDateTime now = now_();
  if (c.launches < settings.launchesUntilPrompt) return false;
  if (!c.firstLaunch.isValid() || wholeDaysBetween(c.firstLaunch, now) < settings.daysUntilPrompt) return false;
  return !c.remindFrom.isValid() || wholeDaysBetween(c.remindFrom, now) >= settings.remindPeriodDays;
}

void RatingCounter::record(RatingChoice choice) {
  Counts c;
  // Loaded first so that the other counts survive the rewrite of the file.
  if (!load(&c)) return;
  switch (choice) {
    case RatingChoice::Later: c.remindFrom = now_(); break;
    case RatingChoice::Cancel: c.declined = true; break;
    case RatingChoice::Rate: c.rated = true; break;
  }
  store(c);
}

// load() resets the counts before it reads, so a missing or refused file gives 0.
int RatingCounter::launches() const {
  Counts c;
  load(&c);
  return c.launches;
}

QDateTime RatingCounter::firstLaunch() const {
  Counts c;
  load(&c);
  return c.firstLaunch;
}

}  // namespace platform
