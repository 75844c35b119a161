// Editing of input fields: typing, keys, the input method and pointer placement of the caret.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "stage/text/TextField.h"

namespace stage {

namespace {

// Index of the character boundary before / after `i`, keeping surrogate pairs whole.
int prevBoundary(const QString& s, int i) {
  // Both boundary helpers clamp, so a caret at either end of the text stays there instead of
  // running out of range.
  if (i <= 0) return 0;
  --i;
  // With "a" followed by one emoji the size is 3. From 3, `i` drops to 2, which is a low surrogate
  // with its high half at 1, so the result is 1 and Backspace removes the whole emoji.
  if (i > 0 && s[i].isLowSurrogate() && s[i - 1].isHighSurrogate()) --i;
  return i;
}
int nextBoundary(const QString& s, int i) {
  if (i >= s.size()) return static_cast<int>(s.size());
  ++i;
  if (i < s.size() && s[i].isLowSurrogate() && s[i - 1].isHighSurrogate()) ++i;
  return i;
}

// Reads `restrict` as a list of single characters and `x-y` ranges, where empty permits
// everything. In "a-z0" the first three entries form a range and "0" stands alone; a "-" in first
// or last place has no neighbour on one side and so counts as itself.
bool allowedBy(const QString& restrict, char32_t c) {
  if (restrict.isEmpty()) return true;
  const QList<uint> r = restrict.toUcs4();
  for (qsizetype i = 0; i < r.size(); ++i) {
    if (i + 2 < r.size() && r[i + 1] == '-') {
      if (c >= r[i] && c <= r[i + 2]) return true;
      // Together with the loop's own step this passes the whole range, so its "-" and upper end
      // are not tested again as single characters.
      i += 2;
    } else if (c == r[i]) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Works on whole code points, so a surrogate pair is kept or dropped as one. A line break in a
// multiline field skips the `restrict_` test, so it need not be listed there.
QString TextField::filterTyped(const QString& text) const {
  QString out;
  for (char32_t c : text.toUcs4()) {
    if (c == '\r') c = '\n';
    if (c == '\n' && !multiline_) continue;
    if (c != '\n' && (c < 0x20 || c == 0x7F)) continue;  // control characters are never typed
    if (c != '\n' && !allowedBy(restrict_, c)) continue;
    out += QString::fromUcs4(&c, 1);
  }
  return out;
}

// All edits made by keys, clipboard and input method pass through here: [begin, end) is replaced
// by what the filter and the length limit leave. An empty `typed` with a non-empty range is a
// deletion. Returns false when nothing was changed.
bool TextField::typeText(const QString& typed, int begin, int end) {
  QString text = filterTyped(typed);
  if (maxChars_ > 0) {
    // The replaced range frees its own space: with a limit of 10, 9 characters present and 2
    // selected, room is 10 - (9 - 2) = 3.
    const int room = maxChars_ - (length() - (end - begin));
    if (room <= 0) text.clear();
    else if (text.size() > room) text.truncate(text[room].isLowSurrogate() ? room - 1 : room);
  }
  if (text.isEmpty() && begin == end) return false;
  if (text.isEmpty() && !typed.isEmpty()) return false;  // nothing allowed: the selection stays
  changing();
  editSpans(begin, end, text);
  caret_ = anchor_ = begin + static_cast<int>(text.size());
  relayout();
  // Sent last, so a listener finds the new text, caret and layout already in place.
  notifyChange();
  return true;
}

void TextField::notifyChange() {
  Event e;
  e.type = EventType::Change;
  e.text = text();
  dispatchEvent(e);
}

// `begin` becomes the anchor and `end` the caret, unsorted, so a selection can run backwards.
void TextField::setSelection(int begin, int end) {
  changing();
  const int n = length();
  anchor_ = std::clamp(begin, 0, n);
  caret_ = std::clamp(end, 0, n);
  keepCaretInView();
}

void TextField::moveCaret(int index, bool extend) {
  changing();
  caret_ = std::clamp(index, 0, length());
  if (!extend) anchor_ = caret_;
  keepCaretInView();
}

// A key that matches no case and carries no text returns before `accept()`. Text made up only of
// filtered characters changes nothing, yet the event is still accepted.
void TextField::keyPress(QKeyEvent& event) {
  if (type_ != TextFieldType::Input) return;
  const QString all = text();
  const bool shift = event.modifiers() & Qt::ShiftModifier;
  const int a = selectionBeginIndex(), b = selectionEndIndex();
  if (event.matches(QKeySequence::SelectAll)) {
    setSelection(0, length());
  } else if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
    if (b > a) {
      QGuiApplication::clipboard()->setText(all.mid(a, b - a));
      if (event.matches(QKeySequence::Cut)) typeText(QString(), a, b);
    }
  } else if (event.matches(QKeySequence::Paste)) {
    typeText(QGuiApplication::clipboard()->text(), a, b);
  } else {
    switch (event.key()) {
      case Qt::Key_Backspace:
        if (b > a) typeText(QString(), a, b);
        else if (caret_ > 0) typeText(QString(), prevBoundary(all, caret_), caret_);
        break;
      case Qt::Key_Delete:
        if (b > a) typeText(QString(), a, b);
        else if (caret_ < all.size()) typeText(QString(), caret_, nextBoundary(all, caret_));
        break;
      // Without Shift an existing selection collapses to its near edge instead of moving by a
      // character: with 2 to 5 selected, Left goes to 2 and Right to 5.
      case Qt::Key_Left: moveCaret(!shift && b > a ? a : prevBoundary(all, caret_), shift); break;
      case Qt::Key_Right: moveCaret(!shift && b > a ? b : nextBoundary(all, caret_), shift); break;
      // In "ab\ncd" with the caret at 4 the search starts at 3, finds the break at 2 and lands on
      // 3. No break gives -1, hence 0. Home and End look for "\n" only, so wrapped rows do not
      // stop them.
      case Qt::Key_Home: moveCaret(static_cast<int>(all.lastIndexOf(u'\n', std::max(0, caret_ - 1)) + 1), shift); break;
      case Qt::Key_End: {
        const qsizetype nl = all.indexOf(u'\n', caret_);
        moveCaret(nl < 0 ? static_cast<int>(all.size()) : static_cast<int>(nl), shift);
        break;
      }
      case Qt::Key_Up:
      case Qt::Key_Down: {
        const QRectF r = layout_.caretRect(caret_);
        const double y = event.key() == Qt::Key_Up ? r.top() - 1 : r.bottom() + 1;
        moveCaret(layout_.indexAt(QPointF(r.left(), y)), shift);
        break;
      }
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (multiline_) typeText(QStringLiteral("\n"), a, b);
        break;
      default:
        if (!event.text().isEmpty()) typeText(event.text(), a, b);
        else return;
    }
  }
  event.accept();
}

void TextField::inputMethod(QInputMethodEvent& event) {
  if (type_ != TextFieldType::Input) return;
  changing();
  int a = selectionBeginIndex(), b = selectionEndIndex();
  if (event.replacementLength() > 0 || event.replacementStart() != 0) {
    // The replacement is given relative to the caret: caret 5, start -2 and length 2 give the
    // range 3 to 5. Both ends are clamped to the text.
    a = std::clamp(caret_ + event.replacementStart(), 0, length());
    b = std::clamp(a + event.replacementLength(), a, length());
  }
  // Emptied before the commit, so that the layout and the Change event inside `typeText` do not
  // meet the old pre-edit text.
  preedit_.clear();
  if (!event.commitString().isEmpty() || b > a) typeText(event.commitString(), a, b);
  preedit_ = event.preeditString();
  // The pre-edit caret sits at the end unless a Cursor attribute places it elsewhere.
  preeditCursor_ = static_cast<int>(preedit_.size());
  for (const QInputMethodEvent::Attribute& at : event.attributes())
    if (at.type == QInputMethodEvent::Cursor) preeditCursor_ = std::clamp(at.start, 0, static_cast<int>(preedit_.size()));
  if (!preedit_.isEmpty() && b > a && event.commitString().isEmpty()) {
    // pre-edit text replaces the selection once it is committed; hide the selection meanwhile
    anchor_ = caret_;
  }
  // Needed even after a commit, because `preedit_` was set after the layout made in `typeText`.
  relayout();
  event.accept();
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return type_ == TextFieldType::Input;
    case Qt::ImCursorRectangle: {
      // Moves from text space to field space by gutter and scroll; `indexAtLocal` applies the same
      // offset the other way round, so the two must change together.
      const QRectF r = layout_.caretRect(caret_).translated(kGutter, kGutter - scrollY_);
      const QPointF tl = localToGlobal(r.topLeft()), br = localToGlobal(r.bottomRight());
      return QRectF(tl, br).normalized();
    }
    case Qt::ImCursorPosition: return caret_;
    case Qt::ImAnchorPosition: return anchor_;
    case Qt::ImSurroundingText: return text();
    case Qt::ImCurrentSelection: return text().mid(selectionBeginIndex(), selectionEndIndex() - selectionBeginIndex());
    case Qt::ImMaximumTextLength: return maxChars_ > 0 ? QVariant(maxChars_) : QVariant();
    case Qt::ImHints: {
      Qt::InputMethodHints h = Qt::ImhNone;
      if (restrict_ == u"0-9" || restrict_ == u"0123456789") h |= Qt::ImhDigitsOnly;
      if (multiline_) h |= Qt::ImhMultiLine;
      return static_cast<int>(h);
    }
    default: return {};
  }
}

int TextField::indexAtLocal(const QPointF& local) const {
  return layout_.indexAt(local - QPointF(kGutter, kGutter - scrollY_));
}

void TextField::onPress(Event& e) {
  if (type_ != TextFieldType::Input && !selectable_) return;
  if (!preedit_.isEmpty()) return;  // the input method owns the caret until it commits
  // Sets the anchor as well, and the moves that follow extend the selection from it.
  moveCaret(indexAtLocal(e.localPos), false);
  dragging_ = true;
}

void TextField::onMove(Event& e) {
  if (!dragging_ || !preedit_.isEmpty()) return;
  moveCaret(indexAtLocal(e.localPos), true);
}

}  // namespace stage
