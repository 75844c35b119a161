/*
 * Turns formatted spans into positioned text, paints it, and converts between points and character
 * indexes. `layout()` comes first: it rebuilds either one QTextLayout per paragraph or, in
 * vertical mode, a flat list of glyph boxes, and measures the result. `align()` then shifts
 * horizontal lines sideways and has to follow each new layout, which puts them back at x 0.
 * Drawing, hit testing and caret placement only read that state. Indexes count UTF-16 units over
 * all spans joined, with each "\n" taking one. The font library is kept by pointer for drawing, so
 * it must outlive its use here.
 */
#include "stage/text/TextLayout.h"

#include <QFontMetricsF>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>

#include "stage/text/FontLibrary.h"

namespace stage {

namespace {

constexpr double kNoWrapWidth = 1e7;

QFont fontFor(const TextFormat& f, const FontLibrary& fonts) {
  QFont font = fonts.font(f.fontFamily, f.fontSize, f.bold, f.italic);
  font.setUnderline(f.underline);
  if (f.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing);
  return font;
}

QColor rgb(std::uint32_t c) { return QColor::fromRgb(c & 0xFFFFFFu); }

// The span that formats the character at `index` (the last span for the end of the text).
const TextSpan* spanAt(const std::vector<TextSpan>& spans, int index) {
  // With spans "ab" and "cd", index 2 fails 2 < 2 and falls to the second span, while index 4 gets
  // the last one. The result is null only when there are no spans.
  int pos = 0;
  const TextSpan* last = nullptr;
  for (const TextSpan& s : spans) {
    last = &s;
    if (index < pos + s.text.size()) return &s;
    pos += static_cast<int>(s.text.size());
  }
  return last;
}

}  // namespace

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

int TextLayout::lineCount() const {
  if (vertical_) return 0;
  int n = 0;
  for (const Paragraph& p : paras_) n += p.layout->lineCount();
  return n;
}

void TextLayout::layout(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                        const FontLibrary& fonts) {
  fonts_ = &fonts;
  paras_.clear();
  glyphs_.clear();
  vertical_ = options.vertical;
  textWidth_ = textHeight_ = 0;
  QString text;
  for (const TextSpan& s : spans) text += s.text;
  length_ = static_cast<int>(text.size());
  if (vertical_) {
    layoutVertical(spans, options, fonts);
    return;
  }
  const TextSpan empty{QString(), options.emptyFormat};
  double y = 0;
  int start = 0;
  // The `<=` gives an empty text one paragraph and a final "\n" an empty line after it: "a\n" has
  // length 2 and yields paragraphs starting at 0 and 2.
  while (start <= length_) {
    int end = static_cast<int>(text.indexOf(u'\n', start));
    if (end < 0) end = length_;
    // The format at the paragraph's first character decides alignment, leading and tab stops for
    // the whole paragraph. For an empty line that character is its own "\n".
    const TextSpan* first = spanAt(spans, start);
    if (!first) first = &empty;
    Paragraph para;
    para.start = start;
    para.align = first->format.align;
    para.leading = first->format.leading;
    para.layout = std::make_unique<QTextLayout>(text.mid(start, end - start), fontFor(first->format, fonts));

    QList<QTextLayout::FormatRange> ranges;
    int pos = 0;
    for (const TextSpan& s : spans) {
      // Cuts the span to this paragraph. With spans "ab\nc" and "de", the paragraph from 3 to 6
      // gets the ranges 0 to 1 and 1 to 3, relative to its start.
      const int s0 = std::max(pos, start), s1 = std::min(pos + static_cast<int>(s.text.size()), end);
      if (s1 > s0) {
        QTextLayout::FormatRange r;
        r.start = s0 - start;
        r.length = s1 - s0;
        r.format.setFont(fontFor(s.format, fonts), QTextCharFormat::FontPropertiesAll);
        r.format.setForeground(rgb(s.format.color));
        ranges << r;
      }
      pos += static_cast<int>(s.text.size());
    }
    // These ranges do more than style the text: `drawGlyphs` walks them to paint, so characters
    // outside every range would not appear.
    para.layout->setFormats(ranges);

    QTextOption opt;
    opt.setWrapMode(options.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    opt.setFlags(QTextOption::IncludeTrailingSpaces);
    opt.setUseDesignMetrics(true);
    if (!first->format.tabStops.empty()) {
      QList<QTextOption::Tab> tabs;
      for (double t : first->format.tabStops) tabs << QTextOption::Tab(t, QTextOption::LeftTab);
      opt.setTabs(tabs);
    } else {
      opt.setTabStopDistance(std::max(1.0, first->format.fontSize * 4));
    }
    para.layout->setTextOption(opt);
    para.layout->setCacheEnabled(true);

    // Leading goes between paragraphs and, further down, between lines, but not after the last.
    // Two one-line paragraphs of height 14 with leading 2 have tops 0 and 16 and a total height of
    // 30.
    if (!paras_.empty()) y += paras_.back().leading;
    para.top = y;
    para.layout->setPosition(QPointF(0, y));
    double ly = 0;
    para.layout->beginLayout();
    for (;;) {
      QTextLine line = para.layout->createLine();
      if (!line.isValid()) break;
      // A zero or negative wrap width is raised to 1, so lines still get a usable width.
      line.setLineWidth(options.wordWrap ? std::max(1.0, options.wrapWidth) : kNoWrapWidth);
      if (line.lineNumber() > 0) ly += para.leading;
      line.setPosition(QPointF(0, ly));
      ly += line.ascent() + line.descent();
      textWidth_ = std::max(textWidth_, line.naturalTextWidth());
    }
    para.layout->endLayout();
    para.height = ly;
    y += ly;
    paras_.push_back(std::move(para));
    // Steps over the "\n", which belongs to no paragraph's QTextLayout but still counts in the
    // index.
    start = end + 1;
  }
  textHeight_ = y;
}

void TextLayout::layoutVertical(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                                const FontLibrary& fonts) {
  struct Column {
    double width = 0, height = 0, leading = 0;
    // Positions in `glyphs_` rather than pointers, since that vector grows while columns are being
    // filled.
    std::vector<std::size_t> glyphs;
  };
  std::vector<Column> cols(1);
  for (const TextSpan& s : spans) {
    const QFont font = fontFor(s.format, fonts);
    const double adv = s.format.fontSize + s.format.letterSpacing;
    for (qsizetype i = 0; i < s.text.size(); ++i) {
      QString ch(s.text[i]);
      if (s.text[i].isHighSurrogate() && i + 1 < s.text.size()) ch += s.text[++i];
      if (ch == u"\n") {
        cols.back().leading = s.format.leading;
        cols.emplace_back();
        // an empty column still takes the width of a line
        cols.back().width = s.format.fontSize;
        // The break keeps a textless entry with a null box, so that `indexAt` and `caretRect` can
        // count it as one index; it is left out of the column and is not drawn.
        glyphs_.push_back({QString(), font, s.format.color, false, QRectF()});
        continue;
      }
      Column& c = cols.back();
      // With a wrap height of 30 and an advance of 12, two characters reach 24 and the third would
      // reach 36, so it opens a column. The test for a height above 0 lets an oversized character
      // stay in an empty column instead of leaving that column blank.
      if (options.wordWrap && options.wrapHeight > 0 && c.height > 0 && c.height + adv > options.wrapHeight) {
        c.leading = s.format.leading;
        cols.emplace_back();
      }
      // Fetched again because `emplace_back` may have moved the columns and left `c` dangling.
      Column& col = cols.back();
      Glyph g{ch, font, s.format.color, s.format.underline, QRectF(0, col.height, s.format.fontSize, adv)};
      col.height += adv;
      col.width = std::max(col.width, s.format.fontSize);
      col.glyphs.push_back(glyphs_.size());
      glyphs_.push_back(std::move(g));
    }
  }
  double total = 0;
  for (std::size_t i = 0; i < cols.size(); ++i) total += cols[i].width + (i + 1 < cols.size() ? cols[i].leading : 0);
  // Columns are placed from the right edge leftwards. Two columns of width 12 with leading 4 total
  // 28: the first gets x 16, the second x 0. Smaller characters are centred in their column.
  double right = total;
  for (const Column& c : cols) {
    const double x = right - c.width;
    for (std::size_t gi : c.glyphs) glyphs_[gi].box.moveLeft(x + (c.width - glyphs_[gi].box.width()) / 2);
    right = x - c.leading;
    textHeight_ = std::max(textHeight_, c.height);
  }
  textWidth_ = total;
}

void TextLayout::align(double boxWidth) {
  if (vertical_) return;
  for (Paragraph& p : paras_) {
    const double k = p.align == TextAlign::Center ? 0.5 : p.align == TextAlign::Right ? 1.0 : 0.0;
    for (int i = 0; i < p.layout->lineCount(); ++i) {
      QTextLine line = p.layout->lineAt(i);
      line.setPosition(QPointF(k * (boxWidth - line.naturalTextWidth()), line.y()));
    }
  }
}

const TextLayout::Paragraph* TextLayout::paragraphAt(int index) const {
  const Paragraph* found = paras_.empty() ? nullptr : &paras_.front();
  // Paragraphs are in ascending order, so the last one starting at or before `index` wins. The
  // index of a "\n" thus belongs to the paragraph it ends.
  for (const Paragraph& p : paras_)
    if (p.start <= index) found = &p;
  return found;
}

void TextLayout::draw(QPainter& p, const QPointF& origin, const TextDecorations& deco) const {
  if (vertical_) {
    for (const Glyph& g : glyphs_) {
      if (g.text.isEmpty()) continue;
      p.setFont(g.font);
      p.setPen(rgb(g.color));
      p.drawText(g.box.translated(origin), Qt::AlignHCenter | Qt::AlignTop, g.text);
    }
    return;
  }
  // The selection may arrive with its ends swapped, so they are sorted before use.
  const int selA = std::min(deco.selectionStart, deco.selectionEnd);
  const int selB = std::max(deco.selectionStart, deco.selectionEnd);
  for (const Paragraph& para : paras_) {
    const QTextLayout& l = *para.layout;
    const int len = static_cast<int>(l.text().size());
    for (int li = 0; li < l.lineCount(); ++li) {
      const QTextLine line = l.lineAt(li);
      const double top = origin.y() + para.top + line.y();
      // Clips a range of text indexes to this line and gives its left and right x, or two zeros if
      // they do not meet. For a paragraph starting at 10 and a line covering 0 to 5, the range 12
      // to 20 becomes 2 to 5.
      auto span = [&](int a, int b) -> std::pair<double, double> {
        const int s0 = std::max({a - para.start, line.textStart(), 0});
        const int s1 = std::min({b - para.start, line.textStart() + line.textLength(), len});
        if (s1 <= s0) return {0, 0};
        return {origin.x() + line.cursorToX(s0), origin.x() + line.cursorToX(s1)};
      };
      if (selB > selA) {
        const auto [x0, x1] = span(selA, selB);
        if (x1 > x0) p.fillRect(QRectF(x0, top, x1 - x0, line.height()), rgb(deco.selectionColor));
      }
      // Drawn between the selection fill and the pre-edit underline, so the selection lies behind
      // the glyphs.
      drawGlyphs(p, origin, para, line);
      if (deco.underlineEnd > deco.underlineStart) {
        const auto [x0, x1] = span(deco.underlineStart, deco.underlineEnd);
        if (x1 > x0) p.fillRect(QRectF(x0, top + line.ascent() + 2, x1 - x0, 2), rgb(deco.caretColor));
      }
    }
  }
  if (deco.caret >= 0) {
    if (const Paragraph* para = paragraphAt(deco.caret)) {
      p.setPen(rgb(deco.caretColor));
      // `drawCursor` adds the layout's own position, which already holds the paragraph's top, so
      // `origin` is passed as it is.
      para->layout->drawCursor(&p, origin, deco.caret - para->start, 2);
    }
  }
}

void TextLayout::drawGlyphs(QPainter& p, const QPointF& textOrigin, const Paragraph& para, const QTextLine& line) const {
  const QTransform dev = p.worldTransform();
  // Glyph positions are the paragraph's own; lines carry their x, the paragraph its top.
  const QPointF origin = textOrigin + QPointF(0, para.top);
  // Blitting cached glyphs needs a transform that only scales and moves.
  const bool blit = fonts_ && dev.type() <= QTransform::TxScale && dev.m11() > 0 && dev.m22() > 0;
  const double baseline = origin.y() + line.y() + line.ascent();
  for (const QTextLayout::FormatRange& r : para.layout->formats()) {
    const int s0 = std::max(r.start, line.textStart());
    const int s1 = std::min(r.start + r.length, line.textStart() + line.textLength());
    if (s1 <= s0) continue;
    const QColor color = r.format.foreground().color();
    const QList<QGlyphRun> runs = line.glyphRuns(s0, s1 - s0);
    if (blit) {
      p.save();
      // Glyph positions are mapped through `dev` by hand below, so the painter must work in device
      // pixels or the scale would be applied twice.
      p.resetTransform();
      for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> idx = run.glyphIndexes();
        const QList<QPointF> pos = run.positions();
        for (qsizetype i = 0; i < idx.size(); ++i) {
          const QPointF d = dev.map(origin + pos[i]);
          const double fx = std::floor(d.x());
          // Picks one of four quarter-pixel variants: x 10.6 gives pixel 10 and 0.6 * 4 = 2.4, so
          // variant 2. Because of `floor` the fraction is not negative left of zero either.
          // Vertically the glyph snaps to whole pixels.
          const int sub = std::clamp(int((d.x() - fx) * 4), 0, 3);
          const GlyphCache::Glyph& g = fonts_->glyphCache().get(raw, idx[i], dev.m11(), dev.m22(), sub, color.rgba());
          if (!g.image.isNull()) p.drawImage(QPoint(int(fx), qRound(d.y())) + g.offset, g.image);
        }
      }
      // The underline below is measured in text units and needs the original transform back.
      p.restore();
    } else {
      p.setPen(color);
      for (QGlyphRun run : runs) {
        run.setUnderline(false);  // drawn below with the same rule as blitted text
        p.drawGlyphRun(origin, run);
      }
    }
    if (r.format.fontUnderline()) {
      const double x0 = origin.x() + line.cursorToX(s0), x1 = origin.x() + line.cursorToX(s1);
      // A range without glyph runs has no raw font to ask, so fixed thickness and offset values
      // stand in.
      const QRawFont raw = runs.isEmpty() ? QRawFont() : runs.first().rawFont();
      const double thick = raw.isValid() ? std::max(1.0, raw.lineThickness()) : 1.0;
      const double under = raw.isValid() ? raw.underlinePosition() : 2.0;
      p.fillRect(QRectF(x0, baseline + under, x1 - x0, thick), color);
    }
  }
}

int TextLayout::indexAt(const QPointF& pt) const {
  if (vertical_) {
    int best = 0;
    double bestD = 1e300;
    int index = 0;
    for (const Glyph& g : glyphs_) {
      const int n = g.text.isEmpty() ? 1 : static_cast<int>(g.text.size());
      if (!g.box.isNull()) {
        const QPointF c = g.box.center();
        const double d = std::hypot(c.x() - pt.x(), c.y() - pt.y());
        if (d < bestD) {
          bestD = d;
          // The nearest box centre wins, and a point below that centre means the position after
          // the character. For a surrogate pair that adds 2, so the index does not fall inside the
          // pair.
          best = pt.y() > c.y() ? index + n : index;
        }
      }
      index += n;
    }
    return best;
  }
  for (std::size_t i = 0; i < paras_.size(); ++i) {
    const Paragraph& para = paras_[i];
    const bool last = i + 1 == paras_.size();
    // The leading below a paragraph counts as part of it, and the last paragraph takes everything
    // further down. A point above the text falls to the first line.
    if (!last && pt.y() >= para.top + para.height + para.leading) continue;
    const QTextLayout& l = *para.layout;
    for (int li = 0; li < l.lineCount(); ++li) {
      QTextLine line = l.lineAt(li);
      const bool lastLine = li + 1 == l.lineCount();
      if (!lastLine && pt.y() >= para.top + line.y() + line.height() + para.leading) continue;
      return para.start + line.xToCursor(pt.x());
    }
    return para.start;
  }
  return 0;
}

QRectF TextLayout::caretRect(int index) const {
  if (vertical_) {
    int pos = 0;
    for (const Glyph& g : glyphs_) {
      if (pos >= index && !g.box.isNull()) return QRectF(g.box.left(), g.box.top(), g.box.width(), 2);
      pos += g.text.isEmpty() ? 1 : static_cast<int>(g.text.size());
    }
    return QRectF(0, textHeight_, 2, 2);
  }
  const Paragraph* para = paragraphAt(index);
  if (!para) return {};
  QTextLine line = para->layout->lineForTextPosition(index - para->start);
  // If no line claims the position, the caret falls back to the paragraph's last line.
  if (!line.isValid()) line = para->layout->lineAt(para->layout->lineCount() - 1);
  if (!line.isValid()) return {};
  const double x = line.cursorToX(index - para->start);
  return QRectF(x, para->top + line.y(), 2, line.height());
}

}  // namespace stage
