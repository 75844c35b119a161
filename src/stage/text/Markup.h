#pragma once
// The lenient markup of rich text fields: elements styled by a style sheet ("div", "h1",
// "h2", any other name), "p" paragraphs, "br" breaks and character entities. Unknown or
// unclosed tags are tolerated and anything that is not a well-formed tag shows as text,
// so no input ever renders blank or fails.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace stage {

struct MarkupRun {
  QString text;        // "\n" separates lines
  QStringList styles;  // style keys from the outermost element in: "div", ".note", ...
  bool operator==(const MarkupRun&) const = default;
};

std::vector<MarkupRun> parseMarkup(const QString& markup);

// The markup's text without tags, entities decoded.
QString markupPlainText(const QString& markup);

// Makes user text safe to put between tags: & < > " and ' become entities; line breaks stay.
QString escapeMarkup(const QString& text);

// UTF-8 from outside (files, the clipboard) to text; invalid sequences become U+FFFD.
QString decodeUtf8(QByteArrayView bytes);

}  // namespace stage
