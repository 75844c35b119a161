/*
 * Applies the word book's rules to a list the caller owns. Listing and hit testing share one
 * layout, even indexes on the left and odd on the right, so a change to one must be made in the
 * other.
 */
#include "app/text/WordBook.h"

#include <algorithm>
#include <cmath>

#include "stage/text/Markup.h"

namespace WordBook {

bool registerEntry(QStringList& book, const QString& phrase) {
  if (book.size() >= kMaxEntries) return false;
  QString whole = phrase;
  whole.replace(QLatin1Char(','), QChar(0xFF0C));
  book.append(whole);
  return true;
}

QString stripLineBreaks(const QString& text) {
  QString out = text;
  out.remove(QLatin1Char('\r'));
  out.remove(QLatin1Char('\n'));
  return out;
}

namespace {

// The first five characters, never cutting a surrogate pair in two.
QString firstFive(const QString& entry) {
  int units = 0;
  for (int chars = 0; chars < 5 && units < entry.size(); ++chars) {
    units += (entry.at(units).isHighSurrogate() && units + 1 < entry.size()) ? 2 : 1;
  }
  return entry.left(units);
}

}  // namespace

std::pair<QString, QString> listMarkup(const QStringList& book) {
  QString left, right;
  const int listed = std::min<qsizetype>(book.size(), 2 * kListedRows);
  for (int i = 0; i < listed; ++i) {
    // The cut comes before the escaping, so an escape sequence is never split; a line break among
    // the five characters still uses up a place.
    const QString line = stage::escapeMarkup(stripLineBreaks(firstFive(book.at(i)))) + QLatin1Char('\n');
    (i % 2 == 0 ? left : right) += line;
  }
  const QString end = QString(QChar(0x3000)) + QStringLiteral("</div>");
  return {QStringLiteral("<div>") + left + end, QStringLiteral("<div>") + right + end};
}

int entryIndexAt(const QStringList& book, QPointF local) {
  const double row = std::floor((local.y() - kListTop) / kRowHeight);
  if (row < 0) return -1;
  // A press at (450, 300) gives floor(150 / 72) = row 2, right list, so index 5.
  const int index = 2 * int(row) + (local.x() < kRightListX ? 0 : 1);
  return index < book.size() ? index : -1;
}

}  // namespace WordBook
