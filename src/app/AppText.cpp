/*
 * Paints a fixed-size text box by building a fresh QTextDocument on every draw from the stored
 * fields, so no layout is kept between draws. Each setter calls contentWillChange() before it
 * stores its value. Whichever of setText and setHtmlText ran last picks the branch drawContent
 * takes; the other string stays stored but undrawn.
 */
#include "app/AppText.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextDocument>
#include <QTextOption>

AppText::AppText(const QString& name, double width, double height)
    : stage::Node(name), width_(width), height_(height) {}

void AppText::setText(const QString& text) {
  contentWillChange();
  text_ = text;
  isHtml_ = false;
}

void AppText::setText(const QString& text, std::uint32_t color) {
  contentWillChange();
  text_ = text;
  color_ = color;
  isHtml_ = false;
}

void AppText::setTextColor(std::uint32_t color) {
  contentWillChange();
  color_ = color;
}

void AppText::setTextSize(double size) {
  contentWillChange();
  size_ = size;
}

void AppText::setCentered(bool c) {
  contentWillChange();
  centered_ = c;
}

void AppText::setWordWrap(bool w) {
  contentWillChange();
  wordWrap_ = w;
}

void AppText::setBorder(bool b) {
  contentWillChange();
  border_ = b;
}

void AppText::setBackground(std::optional<std::uint32_t> color) {
  contentWillChange();
  background_ = color;
}

void AppText::setHtmlText(const QString& markup) {
  contentWillChange();
  html_ = markup;
  isHtml_ = true;
}

void AppText::setStyleSheet(const QString& css) {
  contentWillChange();
  css_ = css;
}

void AppText::drawContent(QPainter& p, stage::RenderQuality quality) const {
  const QRectF box(0, 0, width_, height_);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, quality == stage::RenderQuality::Best);
  if (background_) p.fillRect(box, QColor::fromRgb(*background_));
  p.setClipRect(box);
  QTextDocument doc;
  doc.setDocumentMargin(2);
  QFont font = doc.defaultFont();
  // A pixel size must be above zero: 12.9 becomes 12, while 0.4 truncates to 0 and is raised to 1.
  font.setPixelSize(std::max(1, int(size_)));
  doc.setDefaultFont(font);
  QTextOption opt;
  opt.setWrapMode(wordWrap_ || isHtml_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  if (centered_) opt.setAlignment(Qt::AlignHCenter);
  doc.setDefaultTextOption(opt);
  doc.setTextWidth(width_);
  if (isHtml_) {
    // The sheet goes in before setHtml because it applies only to markup imported after it.
    doc.setDefaultStyleSheet(css_);
    QString m = html_;
    m.replace('\n', QStringLiteral("<br/>"));
    doc.setHtml(m);
  } else {
    // The mask drops the top byte and the padding keeps six digits: 0xFF0000FF gives #0000ff.
    doc.setDefaultStyleSheet(QStringLiteral("body { color: #%1; white-space: pre; }")
                                 .arg(color_ & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    doc.setHtml(QStringLiteral("<body>") + text_.toHtmlEscaped() + QStringLiteral("</body>"));
    if (centered_) {
      // one line, centred on the box's height too, as the status line shows it
      const double dy = (height_ - doc.size().height()) / 2;
      // Text 40 high in a box 60 high moves down 10; taller text gives a negative dy and stays at
      // the top.
      p.translate(0, std::max(0.0, dy));
    }
  }
  doc.drawContents(&p);
  p.restore();
  if (border_) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel line, which straddles its path, inside the box.
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
  }
}
