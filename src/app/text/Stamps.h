#pragma once
// The date and time stamps the input sheet writes at the caret, in the app's own short
// forms: "Sun, Jan 5, 2020" and "9: 5".
#include <QDateTime>
#include <QString>

namespace Stamps {

QString date(const QDateTime& local);
QString time(const QDateTime& local);
// `text` with `piece` put in at character position `at` (clamped to the text).
QString insertAt(const QString& text, int at, const QString& piece);

}  // namespace Stamps
