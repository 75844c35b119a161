// The word-book file as read at start-up, of any content: split into phrases, listed in
// the overlay's two text fields, picked by presses, extended by a registered phrase, and
// written back; a registered phrase must come back whole from the written file.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "app/text/WordBook.h"
#include "stage/text/Markup.h"
#include "stage/text/TextField.h"

namespace {

void layOut(const QString& markup) {
  stage::TextField field;
  field.setSize(WordBook::kListWidth, 1000);
  field.setMultiline(true);
  field.setHtmlText(markup);
  QImage img(160, 500, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.scale(0.5, 0.5);
  field.drawContent(p, stage::RenderQuality::Best);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::app();
  if (size < 4) return 0;
  // Two bytes place a press on the overlay, the next splits the rest into the file's text
  // and a phrase to register.
  const double pressX = data[0] * 3.0;
  const double pressY = data[1] * 6.0;
  const std::size_t cut = 3 + std::min<std::size_t>(data[2] * 4u, size - 3);
  const QString file = stage::decodeUtf8(QByteArrayView(data + 3, static_cast<qsizetype>(cut - 3)));
  const QString phrase = stage::decodeUtf8(QByteArrayView(data + cut, static_cast<qsizetype>(size - cut)));

  QStringList book = file.split(QLatin1Char(','));
  const auto [left, right] = WordBook::listMarkup(book);
  layOut(left);
  layOut(right);
  const int picked = WordBook::entryIndexAt(book, QPointF(pressX, pressY));
  if (picked < -1 || picked >= book.size()) std::abort();

  const qsizetype before = book.size();
  if (WordBook::registerEntry(book, phrase)) {
    const QStringList reread = book.join(QLatin1Char(',')).split(QLatin1Char(','));
    if (reread.size() != before + 1) std::abort();
    QString whole = phrase;
    whole.replace(QLatin1Char(','), QChar(0xFF0C));
    if (reread.last() != whole) std::abort();
  } else if (before < WordBook::kMaxEntries) {
    std::abort();
  }
  return 0;
}
