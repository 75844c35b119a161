#pragma once
// Lays out formatted text for a field: paragraphs split at "\n", optional word wrap,
// letter spacing after every character, leading between lines, alignment, tab stops and
// a vertical writing mode (columns from right to left). Coordinates are design units with
// (0, 0) at the top left of the text; the field adds its gutter.
#include <QPainter>
#include <QRectF>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "stage/text/TextFormat.h"

namespace stage {

class FontLibrary;

struct TextSpan {
  QString text;
  TextFormat format;
};

struct TextLayoutOptions {
  bool wordWrap = false;
  double wrapWidth = 0;   // width available to a line when wrapping
  bool vertical = false;
  double wrapHeight = 0;  // height available to a column when wrapping vertical text
  // The format of an empty text: its one empty line is as high, and aligned, as the first
  // character typed into it will be.
  TextFormat emptyFormat;
};

// What a field draws besides the text: a selection and a caret, by character index.
struct TextDecorations {
  int selectionStart = 0, selectionEnd = 0;
  std::uint32_t selectionColor = 0xB4D5FE;  // drawn behind the text
  int caret = -1;                   // -1: no caret
  std::uint32_t caretColor = 0x000000;
  int underlineStart = 0, underlineEnd = 0;  // an input method's pre-edit text
};

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void layout(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, const FontLibrary& fonts);
  // Places the lines within a box of this width (the text area), as each paragraph's
  // alignment asks.
  void align(double boxWidth);

  double textWidth() const { return textWidth_; }
  double textHeight() const { return textHeight_; }
  int length() const { return length_; }
  int lineCount() const;

  void draw(QPainter& p, const QPointF& origin, const TextDecorations& deco = {}) const;
  // The character index nearest to a point of the text's space.
  int indexAt(const QPointF& pt) const;
  QRectF caretRect(int index) const;

 private:
  struct Paragraph {
    int start = 0;  // index of its first character in the whole text
    std::unique_ptr<QTextLayout> layout;
    TextAlign align = TextAlign::Left;
    double leading = 0;
    double top = 0, height = 0;
  };
  struct Glyph {  // vertical mode: one upright character
    QString text;
    QFont font;
    std::uint32_t color = 0;
    bool underline = false;
    QRectF box;
  };
  void layoutVertical(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, const FontLibrary& fonts);
  const Paragraph* paragraphAt(int index) const;

  void drawGlyphs(QPainter& p, const QPointF& origin, const Paragraph& para, const QTextLine& line) const;

  const FontLibrary* fonts_ = nullptr;
  std::vector<Paragraph> paras_;
  std::vector<Glyph> glyphs_;
  bool vertical_ = false;
  double textWidth_ = 0, textHeight_ = 0;
  int length_ = 0;
};

}  // namespace stage
