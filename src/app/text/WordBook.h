#pragma once
// The word book's rules: registering a phrase, listing the phrases in two columns, and
// finding the phrase under a press on the word-book overlay. The phrases themselves live in
// Editor's `wordBookPhrases`; these functions only work on a list they are given.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <utility>

namespace WordBook {

constexpr int kMaxEntries = 28;
// Where the two lists stand on the overlay, and the height of one listed line.
constexpr double kListTop = 150;
constexpr double kLeftListX = 30;
constexpr double kRightListX = 400;
constexpr double kListWidth = 320;
constexpr double kRowHeight = 72;
// The lists' fields reach to the foot of the overlay, 1280 + 350 high; lines past them
// would never show, so a book of many phrases lists only the rows that fit there and the
// overlay costs the same whatever the book holds.
constexpr double kListHeight = 1280 + 350 - kListTop;
constexpr int kListedRows = 21;  // ceil(kListHeight / kRowHeight)
static_assert(kListedRows * kRowHeight >= kListHeight && (kListedRows - 1) * kRowHeight < kListHeight);

// Appends `phrase` while the book holds fewer than kMaxEntries phrases. Each "," becomes
// "，", because the file joins phrases with ","; a phrase must come back whole.
bool registerEntry(QStringList& book, const QString& phrase);

// The text without carriage returns and line feeds.
QString stripLineBreaks(const QString& text);

// The markup of the left and the right list: entries 0, 2, 4 ... on the left and 1, 3, 5 ...
// on the right, each by its first five characters without line breaks, one per line; each
// list ends with a line holding an ideographic space. Only the first kListedRows rows are
// listed.
std::pair<QString, QString> listMarkup(const QStringList& book);

// The index of the entry under a press at `local` (overlay coordinates), or -1 when the
// press is on no entry (above the lists, on a closing line, past the end).
int entryIndexAt(const QStringList& book, QPointF local);

}  // namespace WordBook
