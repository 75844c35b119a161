/*
 * Reads markup in one pass from left to right and produces runs of text, each with the style keys
 * of the elements open around it. At every '<' or '&' the parser tries a tag or an entity; if that
 * fails it has consumed nothing and the character is added as text. Open elements sit on a stack
 * that supplies the keys, and paragraph breaks are held back until more text arrives. The
 * plain-text function uses the same runs, while escaping works the other way, from text to
 * entities.
 */
#include "stage/text/Markup.h"

#include <QStringDecoder>

namespace stage {

namespace {

bool isNameStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isNameChar(QChar c) {
  return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u':';
}

// An open element: a closing tag is matched against the name, and the keys go to every run inside
// it.
struct Element {
  QString name;
  QStringList keys;  // name and, with a class attribute, ".class"
};

// Good for one run() only, which moves the result out. It keeps a reference to the markup, so the
// string must outlive it.
class Parser {
 public:
  explicit Parser(const QString& s) : s_(s) {}

  std::vector<MarkupRun> run() {
    while (i_ < s_.size()) {
      const QChar c = s_[i_];
      if (c == u'<' && tag()) continue;
      if (c == u'&' && entity()) continue;
      if (c == u'\r') {
        // "\r\n" and a lone "\r" are one line break each
        append(QStringLiteral("\n"));
        i_ += (i_ + 1 < s_.size() && s_[i_ + 1] == u'\n') ? 2 : 1;
        continue;
      }
      append(QString(c));
      ++i_;
    }
    return std::move(runs_);
  }

 private:
  // Reads a tag at '<'. Returns false (and reads nothing) when it is not a well-formed tag,
  // so the '<' shows as text.
  bool tag() {
    qsizetype j = i_ + 1;
    const qsizetype close = s_.indexOf(u'>', j);
    if (close < 0) return false;
    const qsizetype nextOpen = s_.indexOf(u'<', j);
    // Another '<' before the '>' means this one is plain text: in "a < b <i>" the first shows and
    // the second is read as a tag.
    if (nextOpen >= 0 && nextOpen < close) return false;
    if (j < s_.size() && s_[j] == u'!') {  // comment or declaration: dropped
      i_ = close + 1;
      return true;
    }
    bool closing = false;
    if (j < s_.size() && s_[j] == u'/') {
      closing = true;
      ++j;
    }
    if (j >= close || !isNameStart(s_[j])) return false;
    qsizetype n = j;
    while (n < close && isNameChar(s_[n])) ++n;
    // The name must end at a space, a '/' or the '>', so "<a.b>" stays text.
    if (n < close && !s_[n].isSpace() && s_[n] != u'/') return false;
    const QString name = s_.mid(j, n - j).toLower();
    const QString attrs = s_.mid(n, close - n);
    i_ = close + 1;
    const bool selfClosing = attrs.trimmed().endsWith(u'/');

    // Handled before the closing check, so "</br>" breaks the line as well, and nothing is pushed
    // on the stack.
    if (name == u"br") {
      append(QStringLiteral("\n"));
      return true;
    }
    if (closing) {
      for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (it->name == name) {
          // Also drops elements left open inside: in "<div><b>x</div>" both b and div end here. A
          // reverse iterator's base lies one past its element, hence the step with next.
          stack_.erase(std::next(it).base(), stack_.end());
          if (name == u"p") pendingBreak_ = true;  // written only if more text follows
          return true;
        }
      }
      return true;  // a stray closing tag is ignored
    }
    // Must be decided before the element is pushed. "<p>a</p><p>b</p>" gives "a\nb": the first p
    // has nothing before it, and the second finds the break already pending from "</p>", so it is
    // not doubled.
    if (name == u"p" && !pendingBreak_ && !endsWithBreak()) pendingBreak_ = true;
    // A self-closing tag encloses no text, so it leaves the stack alone; a "<p/>" has still asked
    // for its break above.
    if (selfClosing) return true;
    Element e;
    e.name = name;
    e.keys << name;
    const QString cls = attribute(attrs, QStringLiteral("class"));
    if (!cls.isEmpty()) e.keys << QStringLiteral(".") + cls;
    stack_.push_back(std::move(e));
    return true;
  }

  static QString attribute(const QString& attrs, const QString& key) {
    qsizetype k = 0;
    while ((k = attrs.indexOf(key, k, Qt::CaseInsensitive)) >= 0) {
      qsizetype p = k + key.size();
      // The key must start a word: in data-class="a" class="b" the first hit follows a '-' and is
      // passed over, so the result is "b".
      const bool atWordStart = k == 0 || attrs[k - 1].isSpace();
      while (p < attrs.size() && attrs[p].isSpace()) ++p;
      if (atWordStart && p < attrs.size() && attrs[p] == u'=') {
        ++p;
        while (p < attrs.size() && attrs[p].isSpace()) ++p;
        if (p < attrs.size() && (attrs[p] == u'"' || attrs[p] == u'\'')) {
          const QChar q = attrs[p];
          const qsizetype end = attrs.indexOf(q, p + 1);
          // Without a closing quote the value runs to the end of the attributes.
          return attrs.mid(p + 1, end < 0 ? -1 : end - p - 1).trimmed();
        }
        qsizetype end = p;
        while (end < attrs.size() && !attrs[end].isSpace() && attrs[end] != u'/') ++end;
        return attrs.mid(p, end - p);
      }
      k = p;
    }
    return {};
  }

  bool entity() {
    const qsizetype semi = s_.indexOf(u';', i_ + 1);
    // Looks no further than 12 characters for the ';', so a lone '&' in running text is not joined
    // to a distant semicolon.
    if (semi < 0 || semi - i_ > 12) return false;
    const QString body = s_.mid(i_ + 1, semi - i_ - 1);
    char32_t cp = 0;
    if (body.startsWith(u'#')) {
      bool ok = false;
      const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
      const uint v = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
      if (!ok) return false;
      // Zero, surrogates and values past the Unicode range are no characters and become U+FFFD;
      // "&#x41;" gives "A". A body that is not a number is refused above and shows as text.
      const bool valid = v > 0 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
      cp = valid ? v : 0xFFFD;
    } else if (body == u"lt") cp = '<';
    else if (body == u"gt") cp = '>';
    else if (body == u"amp") cp = '&';
    else if (body == u"quot") cp = '"';
    else if (body == u"apos") cp = '\'';
    else if (body == u"nbsp") cp = 0xA0;
    else return false;
    append(QString::fromUcs4(&cp, 1));
    i_ = semi + 1;
    return true;
  }

  // Outermost element first, the order in which styles are applied, so inner ones win. A div of
  // class "note" inside an h1 gives "h1", "div", ".note".
  QStringList keys() const {
    QStringList k;
    for (const Element& e : stack_) k << e.keys;
    return k;
  }

  // Text from the parser goes through here so that a pending break is written just before it. The
  // break takes the styles open now, not those of the paragraph that ended.
  void append(const QString& t) {
    if (pendingBreak_) {
      pendingBreak_ = false;
      appendRaw(QStringLiteral("\n"));
    }
    appendRaw(t);
  }
  void appendRaw(const QString& t) {
    QStringList k = keys();
    // Text under the same keys joins the last run, so characters added one by one do not make a
    // run each.
    if (!runs_.empty() && runs_.back().styles == k) runs_.back().text += t;
    else runs_.push_back({t, std::move(k)});
  }

  bool endsWithBreak() const {
    for (auto it = runs_.rbegin(); it != runs_.rend(); ++it)
      if (!it->text.isEmpty()) return it->text.endsWith(u'\n');
    return true;  // nothing yet: a first paragraph needs no break before it
  }

  const QString& s_;
  qsizetype i_ = 0;
  std::vector<Element> stack_;
  std::vector<MarkupRun> runs_;
  bool pendingBreak_ = false;
};

}  // namespace

std::vector<MarkupRun> parseMarkup(const QString& markup) { return Parser(markup).run(); }

QString markupPlainText(const QString& markup) {
  QString out;
  for (const MarkupRun& r : parseMarkup(markup)) out += r.text;
  return out;
}

QString escapeMarkup(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QStringLiteral("&amp;"); break;
      case '<': out += QStringLiteral("&lt;"); break;
      case '>': out += QStringLiteral("&gt;"); break;
      case '"': out += QStringLiteral("&quot;"); break;
      case '\'': out += QStringLiteral("&apos;"); break;
      default: out += c;
    }
  }
  return out;
}

QString decodeUtf8(QByteArrayView bytes) {
  // Stateless, so a sequence cut off at the end of the bytes becomes U+FFFD now instead of being
  // held for a next call.
  QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = dec(bytes);
  return s;
}

}  // namespace stage
