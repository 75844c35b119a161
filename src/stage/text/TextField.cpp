/*
 * Keeps the field's text as formatted spans and redoes the layout after each change to text,
 * format or frame. Setters announce the change first, then alter the state, then call relayout(),
 * which may also resize, move and scroll the field. Markup is kept beside the spans while it still
 * describes them, so a new style sheet or default format can resolve it again. Text being composed
 * by an input method stays apart from the spans and is only mixed in for layout and drawing.
 */
#include "stage/text/TextField.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "stage/input/TextFocus.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/Markup.h"

namespace stage {

namespace {

QColor rgbColor(std::uint32_t c) { return QColor::fromRgb(c & 0xFFFFFFu); }

// Inserts `text` into the spans at `index`, continuing the format of the character before.
void insertInto(std::vector<TextSpan>& spans, int index, const QString& text, const TextFormat& fallback) {
  if (text.isEmpty()) return;
  if (spans.empty()) {
    spans.push_back({text, fallback});
    return;
  }
  int pos = 0;
  for (TextSpan& s : spans) {
    const int len = static_cast<int>(s.text.size());
    // An index on the border of two spans belongs to the earlier one: with "ab" and "cd", index 2
    // appends to "ab". Index 0 has no character before it and takes the first span's format.
    if (index <= pos + len) {
      s.text.insert(index - pos, text);
      return;
    }
    pos += len;
  }
  spans.back().text += text;
}

}  // namespace

TextField::TextField() { init(); }
TextField::TextField(QString name) : Node(std::move(name)) { init(); }
TextField::~TextField() = default;

// Both constructors end here. Release and Leave both end a drag, so a pointer that leaves the
// field does not go on selecting.
void TextField::init() {
  addEventListener(EventType::Press, [this](Event& e) { onPress(e); });
  addEventListener(EventType::Move, [this](Event& e) { onMove(e); });
  addEventListener(EventType::Release, [this](Event&) { dragging_ = false; });
  addEventListener(EventType::Leave, [this](Event&) { dragging_ = false; });
  relayout();
}

// ---- content ----

QString TextField::text() const {
  QString s;
  for (const TextSpan& sp : spans_) s += sp.text;
  return s;
}

int TextField::length() const {
  int n = 0;
  for (const TextSpan& sp : spans_) n += static_cast<int>(sp.text.size());
  return n;
}

// Callers set markupValid_ beforehand, as this leaves it alone. The caret and anchor are cut to
// the new length, not reset, and text still being composed is dropped.
void TextField::setSpans(std::vector<TextSpan> spans) {
  changing();
  spans_ = std::move(spans);
  const int n = length();
  caret_ = std::min(caret_, n);
  anchor_ = std::min(anchor_, n);
  preedit_.clear();
  relayout();
}

void TextField::setText(const QString& text) {
  QString t = text;
  // The pair has to go first: "a\r\nb" becomes "a\nb", whereas replacing the lone "\r" first would
  // leave two breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  markupValid_ = false;
  std::vector<TextSpan> spans;
  if (!t.isEmpty()) spans.push_back({t, defaultFormat_});
  setSpans(std::move(spans));
}

// Once the text was edited or set as plain text, the result is only its escaped characters,
// without tags.
QString TextField::htmlText() const { return markupValid_ ? markup_ : escapeMarkup(text()); }

void TextField::setHtmlText(const QString& markup) {
  markup_ = markup;
  markupValid_ = true;
  setSpans(resolveMarkup(markup));
}

void TextField::appendText(const QString& text) { replaceText(length(), length(), text); }

void TextField::replaceText(int begin, int end, const QString& text) {
  changing();
  editSpans(begin, end, text);
  relayout();
}

// Each run starts again from the default format and takes its styles from the outermost in; keys
// the sheet does not know are skipped. Neighbours that end up with equal formats share one span.
std::vector<TextSpan> TextField::resolveMarkup(const QString& markup) const {
  std::vector<TextSpan> spans;
  for (const MarkupRun& run : parseMarkup(markup)) {
    TextFormat f = defaultFormat_;
    for (const QString& key : run.styles)
      if (const TextStyle* st = sheet_.find(key)) st->applyTo(f);
    if (!spans.empty() && spans.back().format == f) spans.back().text += run.text;
    else spans.push_back({run.text, std::move(f)});
  }
  return spans;
}

// Only changes the spans and indices: the caller announces the change before and lays out after. A
// reversed range becomes an empty one at `begin`.
void TextField::editSpans(int begin, int end, const QString& text) {
  const int n = length();
  begin = std::clamp(begin, 0, n);
  end = std::clamp(end, begin, n);
  markupValid_ = false;
  int pos = 0;
  for (TextSpan& s : spans_) {
    // The length is taken before the removal, so positions keep counting in the old text.
    // Replacing 2 to 4 in "abc" and "def" with "X" removes "c", then "d", and the insertion gives
    // "abX" and "ef".
    const int len = static_cast<int>(s.text.size());
    const int a = std::max(begin, pos), b = std::min(end, pos + len);
    if (b > a) s.text.remove(a - pos, b - a);
    pos += len;
  }
  // The new text continues the format of the character before it.
  insertInto(spans_, begin, text, defaultFormat_);
  // Emptied spans go only after the insertion: when the whole text is replaced, the first one
  // still lends its format to the new text.
  std::erase_if(spans_, [](const TextSpan& s) { return s.text.isEmpty(); });
  const int moved = static_cast<int>(text.size()) - (end - begin);
  // An index at or past the end moves with the text, one inside the range goes behind the new
  // text, and others stay. Replacing 2 to 5 with "xy" takes 6 to 5, 3 to 4 and leaves 2. On a pure
  // insertion a caret at that spot lands after the new text.
  auto shift = [&](int& i) {
    if (i >= end) i += moved;
    else if (i > begin) i = begin + static_cast<int>(text.size());
  };
  shift(caret_);
  shift(anchor_);
}

void TextField::setStyleSheet(const StyleSheet& sheet) {
  sheet_ = sheet;
  if (markupValid_) setSpans(resolveMarkup(markup_));
}

// Existing plain text keeps the format it was given; only markup is resolved again from the new
// default.
void TextField::setDefaultTextFormat(const TextFormat& f) {
  defaultFormat_ = f;
  if (markupValid_) setSpans(resolveMarkup(markup_));
}

// The markup stays valid, so a later style sheet or default format resolves it afresh and replaces
// this format.
void TextField::setTextFormat(const TextFormat& f) {
  changing();
  for (TextSpan& s : spans_) s.format = f;
  relayout();
}

// ---- frame ----

void TextField::setFieldWidth(double w) { setSize(w, height_); }
void TextField::setFieldHeight(double h) { setSize(width_, h); }
// Negative sizes count as 0. With auto-size on, relayout() may at once replace the height, and the
// width too unless horizontal text wraps.
void TextField::setSize(double w, double h) {
  changing();
  width_ = std::max(0.0, w);
  height_ = std::max(0.0, h);
  relayout();
}

// Setters whose value can alter the layout or the look: an equal value does nothing, and the
// change is announced while the old value is still in place.
#define PHOTODECO_FIELD_SETTER(Name, member, Type) \
  void TextField::Name(Type v) {                   \
    if (member == v) return;                       \
    changing();                                    \
    member = v;                                    \
    relayout();                                    \
  }
PHOTODECO_FIELD_SETTER(setAutoSize, autoSize_, AutoSize)
PHOTODECO_FIELD_SETTER(setMaxFieldHeight, maxHeight_, double)
PHOTODECO_FIELD_SETTER(setWordWrap, wordWrap_, bool)
PHOTODECO_FIELD_SETTER(setMultiline, multiline_, bool)
PHOTODECO_FIELD_SETTER(setVertical, vertical_, bool)
PHOTODECO_FIELD_SETTER(setRightMargin, rightMargin_, double)
PHOTODECO_FIELD_SETTER(setBorder, border_, bool)
PHOTODECO_FIELD_SETTER(setBorderColor, borderColor_, std::uint32_t)
PHOTODECO_FIELD_SETTER(setBackground, background_, bool)
PHOTODECO_FIELD_SETTER(setBackgroundColor, backgroundColor_, std::uint32_t)
#undef PHOTODECO_FIELD_SETTER

void TextField::setType(TextFieldType t) {
  if (type_ == t) return;
  changing();
  type_ = t;
  relayout();
}

// The order matters: lay out the text, fit the frame to it, align in the final width, then scroll.
// Callers announce the change themselves.
void TextField::relayout() {
  // Composed text goes into a copy, so text() and length() do not see it before it is committed.
  std::vector<TextSpan> shown = spans_;
  if (!preedit_.isEmpty()) {
    TextFormat f = defaultFormat_;
    insertInto(shown, caret_, preedit_, f);
  }
  TextLayoutOptions o;
  o.wordWrap = wordWrap_;
  o.vertical = vertical_;
  o.wrapWidth = width_ - 2 * kGutter - rightMargin_;
  o.wrapHeight = height_ - 2 * kGutter;
  o.emptyFormat = defaultFormat_;
  layout_.layout(shown, o, FontLibrary::shared());
  if (autoSize_ != AutoSize::None) {
    const double oldW = width_;
    // Wrapped horizontal text keeps its width, since the wrapping depends on it; only the height
    // follows.
    if (!wordWrap_ || vertical_) width_ = layout_.textWidth() + 2 * kGutter + rightMargin_;
    height_ = layout_.textHeight() + 2 * kGutter;
    if (maxHeight_ > 0) height_ = std::min(height_, maxHeight_);
    // Keeps the centre or the right edge in place: shrinking from 100 to 60 moves x by 20 for
    // Center and by 40 for Right.
    if (autoSize_ == AutoSize::Center) setX(x() + (oldW - width_) / 2);
    else if (autoSize_ == AutoSize::Right) setX(x() + oldW - width_);
  }
  layout_.align(width_ - 2 * kGutter - rightMargin_);
  keepCaretInView();
}

// Scrolls no further than needed. With a view of 50, text 80 high and the caret's bottom at 70, a
// scroll of 0 becomes 20; a caret above the view pulls it back to the caret's top.
void TextField::keepCaretInView() {
  const double view = height_ - 2 * kGutter;
  const double over = layout_.textHeight() - view;
  if (type_ != TextFieldType::Input || vertical_ || over <= 0) {
    scrollY_ = 0;
    return;
  }
  const QRectF caret = layout_.caretRect(caret_ + (preedit_.isEmpty() ? 0 : preeditCursor_));
  double s = scrollY_;
  if (caret.bottom() - s > view) s = caret.bottom() - view;
  if (caret.top() < s) s = caret.top();
  // The early return guarantees that `over` is above zero, so the bounds are in order.
  s = std::clamp(s, 0.0, over);
  if (s != scrollY_) {
    changing();
    scrollY_ = s;
  }
}

// Moves the layout's rectangle by the same offset drawContent() gives the text, so the two agree.
QRectF TextField::caretBounds() const {
  return layout_.caretRect(caret_).translated(kGutter, kGutter - scrollY_);
}

// ---- drawing ----

void TextField::drawContent(QPainter& p, RenderQuality quality) const {
  const QRectF frame(0, 0, width_, height_);
  if (background_) p.fillRect(frame, rgbColor(backgroundColor_));
  if (border_) {
    QPen pen(rgbColor(borderColor_), 1);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A 1 px pen straddles its line, so half a pixel inwards keeps the whole border inside the
    // frame.
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  p.setRenderHint(QPainter::Antialiasing, quality == RenderQuality::Best);
  // A fixed frame clips its text; a field that sizes itself shows script flourishes whole,
  // unless it reached its height limit and scrolls.
  if (autoSize_ == AutoSize::None || layout_.textHeight() > height_ - 2 * kGutter)
    p.setClipRect(frame, Qt::IntersectClip);
  TextDecorations deco;
  if (type_ == TextFieldType::Input || selectable_) {
    deco.selectionStart = selectionBeginIndex();
    // While text is being composed the selection is drawn empty.
    deco.selectionEnd = preedit_.isEmpty() ? selectionEndIndex() : selectionBeginIndex();
  }
  if (!preedit_.isEmpty()) {
    // relayout() put the composed text at the caret, so with the caret at 3 and two characters the
    // underline spans 3 to 5.
    deco.underlineStart = caret_;
    deco.underlineEnd = caret_ + static_cast<int>(preedit_.size());
  }
  if (focused_ && type_ == TextFieldType::Input) {
    deco.caret = caret_ + (preedit_.isEmpty() ? 0 : preeditCursor_);
    deco.caretColor = defaultFormat_.color;
  }
  layout_.draw(p, QPointF(kGutter, kGutter - scrollY_), deco);
}

QRectF TextField::contentBounds() const { return QRectF(0, 0, width_, height_); }

// The whole frame takes the pointer, even where there is no text or background.
bool TextField::hitTestContent(const QPointF& local) const { return contentBounds().contains(local); }

// ---- focus ----

void TextField::takeFocus(TextFocus& focus) { focus.set(this); }
void TextField::releaseFocus(TextFocus& focus) { focus.release(this); }

void TextField::requestSoftKeyboard() {
  if (focused_ && type_ == TextFieldType::Input) QGuiApplication::inputMethod()->show();
}

// The state is set before the event goes out, so listeners already find focused() true.
void TextField::focusIn() {
  changing();
  focused_ = true;
  Event e;
  e.type = EventType::FocusIn;
  dispatchEvent(e);
}

void TextField::focusOut() {
  changing();
  focused_ = false;
  dragging_ = false;
  // Text not yet committed was never in the spans; clearing it and laying out again removes it
  // from view.
  if (!preedit_.isEmpty()) {
    preedit_.clear();
    relayout();
  }
  // The caret and selection stay where they were for when the focus comes back.
  QGuiApplication::inputMethod()->hide();
  Event e;
  e.type = EventType::FocusOut;
  dispatchEvent(e);
}

}  // namespace stage
