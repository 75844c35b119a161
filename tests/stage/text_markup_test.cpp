// Colour strings, the lenient markup reader, escaping and UTF-8 decoding.
#include <gtest/gtest.h>

#include "stage/text/ColorString.h"
#include "stage/text/Markup.h"
#include "stage/text/StyleSheet.h"

using namespace stage;

TEST(TextColorString, WritesAndReadsOneHexNumber) {
  struct Case { std::uint32_t rgb; const char* text; };
  // The number is written without leading zeros, so 0x00FF00 becomes "#ff00" and 0x000FFF becomes
  // "#fff". Both directions are checked, since a reader that padded or doubled digits would break
  // the round trip.
  const Case cases[] = {
      {0x111111, "#111111"}, {0x00FF00, "#ff00"}, {0x0000FF, "#ff"}, {0x000000, "#0"},
      {0xFF0000, "#ff0000"}, {0x555555, "#555555"}, {0x000FFF, "#fff"}, {0xABCDEF, "#abcdef"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colorString(c.rgb), QString::fromLatin1(c.text));
    EXPECT_EQ(parseColorString(QString::fromLatin1(c.text)), c.rgb) << c.text;
  }
}

TEST(TextColorString, ReaderNeverUsesTheShortFormAndStopsAtOtherCharacters) {
  struct Case { const char* text; std::uint32_t rgb; };
  // 0x123456 is the fallback passed below and is the result of no other case, so it shows up where
  // no digit was read. "#0" does have a digit and gives 0. In "#12zz" reading stops at "z" and
  // keeps 0x12.
  const Case cases[] = {
      {"#fff", 0x000FFF},      // not white
      {"#ff", 0x0000FF},       // blue
      {"#0", 0},               {"#", 0x123456},       // no digit: the fallback
      {"#FF00ff", 0xFF00FF},   {"ff0000", 0xFF0000},  // "#" may be left out
      {"#12zz", 0x12},         {" #333333 ", 0x333333},
      {"#1ffffff", 0xFFFFFF},  // more than 24 bits: the low 24 bits
      {"#ffffffffffffffffffff", 0xFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(parseColorString(QString::fromLatin1(c.text), 0x123456), c.rgb) << c.text;
}

TEST(TextMarkup, ElementsGiveStyleKeysAndLineBreaksStay) {
  const auto runs = parseMarkup(QStringLiteral("\n<h2>Thank you.</h2>\n<h1>If you like it\n\n\u3000Please</h1>"));
  // Asserted because the indexes up to 3 follow. The run not looked at, number 2, is the line feed
  // between the two elements.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, QStringLiteral("\n"));
  EXPECT_TRUE(runs[0].styles.isEmpty());
  EXPECT_EQ(runs[1].text, QStringLiteral("Thank you."));
  EXPECT_EQ(runs[1].styles, QStringList{QStringLiteral("h2")});
  EXPECT_EQ(runs[3].text, QStringLiteral("If you like it\n\n\u3000Please"));
  EXPECT_EQ(runs[3].styles, QStringList{QStringLiteral("h1")});

  const auto nested = parseMarkup(QStringLiteral("<div>a<span class=\"x\">b</span><br/>c</div>"));
  ASSERT_EQ(nested.size(), 3u);
  // The keys run from the outermost element inwards, and an element's name comes before its class,
  // which carries a dot.
  EXPECT_EQ(nested[1].styles, (QStringList{QStringLiteral("div"), QStringLiteral("span"), QStringLiteral(".x")}));
  // The br becomes a line feed at the head of the text after it, so it makes no run of its own.
  EXPECT_EQ(nested[2].text, QStringLiteral("\nc"));
}

TEST(TextMarkup, ToleratesBrokenInputAndShowsItAsText) {
  struct Case { const char* markup; const char* plain; };
  // A "<" opens a tag only when a tag can be read there; otherwise it stays as text, so "<<div>>"
  // loses its inner tag and leaves "<>". A paragraph breaks the line only between pieces of text,
  // with none at the end. Character number 0 becomes the replacement character.
  const Case cases[] = {
      {"<div>  two spaces</div>", "  two spaces"},
      {"<div>unclosed", "unclosed"},
      {"</b>stray close</i>", "stray close"},
      {"<unknown>kept</unknown>", "kept"},
      {"a < b and c > d", "a < b and c > d"},
      {"<div", "<div"},
      {"<<div>>", "<>"},
      {"<1abc>", "<1abc>"},
      {"<>", "<>"},
      {"&amp;&lt;&gt;&quot;&apos;&#65;&#x42;", "&<>\"'AB"},
      {"&bogus; & &#xZZ; &#0;", "&bogus; & &#xZZ; \xEF\xBF\xBD"},
      {"<p>one</p><p>two</p>", "one\ntwo"},
      {"x<p>y", "x\ny"},
      {"a\r\nb\rc", "a\nb\nc"},
      {"<!-- note -->z", "z"},
      {"<div>サンプル\nです。</div>", "サンプル\nです。"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(markupPlainText(QString::fromUtf8(c.markup)), QString::fromUtf8(c.plain)) << c.markup;
}

TEST(TextMarkup, EscapedUserTextReadsBackUnchanged) {
  // The text holds "&lt;" itself: if the escape left "&" alone, it would read back as "<" and
  // differ from what the user typed.
  const QString user = QStringLiteral("  <div>Tom & \"Jerry\"</div>\n'&lt;' 日本語");
  const QString markup = QStringLiteral("<div>") + escapeMarkup(user) + QStringLiteral("</div>");
  EXPECT_EQ(markupPlainText(markup), user);
  EXPECT_FALSE(escapeMarkup(user).contains(u'<'));
}

TEST(TextMarkup, InvalidUtf8BecomesReplacementCharacters) {
  // 0xC3 announces a second byte, but "(" cannot be one. Only the 0xC3 is replaced, and the "(" is
  // kept.
  const QByteArray bytes("ok\xC3(\xFF\xE3\x81\x82", 8);  // broken pair, stray byte, then "あ"
  const QString s = decodeUtf8(bytes);
  EXPECT_EQ(s, QString::fromUtf8("ok\xEF\xBF\xBD(\xEF\xBF\xBD\xE3\x81\x82"));
}

TEST(TextStyleSheet, ResolvesPropertiesOverAFormatAndKeepsCopies) {
  StyleSheet sheet;
  TextStyle div;
  div.fontFamily = QStringLiteral("Lobster");
  div.fontSize = 32;
  div.color = QStringLiteral("#ff");
  div.textDecoration = QStringLiteral("underline");
  div.letterSpacing = 5;
  div.leading = 65;
  div.textAlign = QStringLiteral("center");
  div.fontWeight = QStringLiteral("bold");
  sheet.setStyle(QStringLiteral("div"), div);
  // Taken before the entry is replaced below, so its div must still have size 32 and the other
  // properties.
  StyleSheet copy = sheet;
  TextStyle other;
  other.fontSize = 10;
  sheet.setStyle(QStringLiteral("DIV"), other);  // names are case-insensitive

  TextFormat f;
  copy.find(QStringLiteral("div"))->applyTo(f);
  EXPECT_EQ(f.fontFamily, QStringLiteral("Lobster"));
  EXPECT_EQ(f.fontSize, 32);
  // The style keeps the colour as a string; applying it turns "#ff" into the number for blue.
  EXPECT_EQ(f.color, 0x0000FFu);
  EXPECT_TRUE(f.underline);
  EXPECT_EQ(f.letterSpacing, 5);
  EXPECT_EQ(f.leading, 65);
  EXPECT_EQ(f.align, TextAlign::Center);
  EXPECT_TRUE(f.bold);
  // "DIV" replaced the entry set as "div" and did not add a second one beside it.
  EXPECT_EQ(sheet.style(QStringLiteral("div"))->fontSize, 10);
  // A name without a style gives an empty optional, not a default style.
  EXPECT_FALSE(sheet.style(QStringLiteral("h1")).has_value());
}
