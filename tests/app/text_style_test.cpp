// Text objects and the current text style: colour strings, the first text's style, the box
// and frame geometry, restyling only the selected text, typed text shown as typed, and a
// very long text made and burnt in.
#include <gtest/gtest.h>

#include "stage/display/Container.h"
#include "stage/text/ColorString.h"
#include "text_fixture.h"

// Checks how the current style reaches a text object and what is drawn around it. TextBoxDefaults
// and the current style record feed each new text; a later change to the record reaches the
// selected text through applyToSelectedText(), while other texts keep what they had. The box and
// selection frame are measured from the laid-out letters, so expected sizes are written relative
// to the field's text width and height. The last tests put awkward and very long input through the
// same path.
TEST(TextStyle, ColourStringsAsTheStyleWritesAndReadsThem) {
  TextApp t(false);
  const struct {
    std::uint32_t rgb;
    const char* written;
  } cases[] = {{0x111111, "#111111"}, {0x00FF00, "#ff00"}, {0x0000FF, "#ff"}, {0x000000, "#0"}, {0xFFFFFF, "#ffffff"}};
  for (const auto& c : cases) {
    TextBoxDefaults::textColor = c.rgb;
    stage::TextField* sample = t.m.sampleTextField();
    ASSERT_NE(sample, nullptr);
    const auto div = sample->styleSheet().style(QStringLiteral("div"));
    ASSERT_TRUE(div && div->color);
    EXPECT_EQ(*div->color, QString::fromLatin1(c.written));
    // Reading must go by numeric value: "#ff" is 0x0000FF, not a short form with repeated digits.
    EXPECT_EQ(stage::parseColorString(*div->color), c.rgb) << c.written;
  }
}

TEST(TextStyle, FirstTextTakesTheStartStyleAndNoBox) {
  TextApp t;
  stage::Node* text = t.makeText(QStringLiteral("Hello"));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->name().startsWith(QStringLiteral("16,1,nai,#555555"))) << text->name().toStdString();
  // The first text in a fresh editor gets serial 1, and nai marks its box as off.
  EXPECT_EQ(text->name(), QStringLiteral("16,1,nai,#555555"));
  const stage::TextStyle s = TextApp::div(text);
  EXPECT_EQ(s.fontFamily.value_or(QString()), QStringLiteral("Rounds Black"));
  EXPECT_EQ(s.fontSize.value_or(0), 65);
  EXPECT_EQ(s.color.value_or(QString()), QStringLiteral("#111111"));
  EXPECT_EQ(s.letterSpacing.value_or(-1), 5);
  EXPECT_EQ(s.leading.value_or(-1), 65);
  EXPECT_EQ(s.textDecoration.value_or(QString()), QStringLiteral("none"));
  EXPECT_EQ(t.tool().boxFillAlpha, 0);
  EXPECT_EQ(t.tool().boxOutlineAlpha, 0);
  EXPECT_EQ(TextApp::field(text)->text(), QStringLiteral("  Hello"));
}

TEST(TextStyle, BoxAndFrameGeometryAtTheDefaultAndAtZeroPadding) {
  TextApp t;
  stage::Node* text = t.makeText(QStringLiteral("Box"));
  stage::TextField* f = TextApp::field(text);
  // Measured from the field, so the expected sizes hold whatever the font's metrics are.
  const double w = f->textWidth(), h = f->textHeight();
  ASSERT_GT(w, 0);
  // Outline 2 wide: the bounds grow by 1 on every side.
  const QRectF box = text->graphics().bounds();
  // The default padding is 20, half of it on each side: 7.5 - 10 = -2.5 for the left edge, and w +
  // 5 + 20 for the width.
  EXPECT_NEAR(box.x(), -2.5 - 1, 1e-6);
  EXPECT_NEAR(box.y(), -15 - 1, 1e-6);
  EXPECT_NEAR(box.width(), w + 25 + 2, 1e-6);
  EXPECT_NEAR(box.height(), h + 30 + 2, 1e-6);
  // The frame is a child of the text, so its bounds are in the text's own coordinates and compare
  // directly with the box.
  ASSERT_EQ(t.m.selectionFrame->parent(), text);
  const QRectF frame = t.m.selectionFrame->graphics().bounds();
  // The frame's line is 3 wide and adds 1.5 on each side, hence 3 to the width and height.
  EXPECT_NEAR(frame.x(), 0 - 1.5, 1e-6);
  EXPECT_NEAR(frame.y(), -10 - 1.5, 1e-6);
  EXPECT_NEAR(frame.width(), w + 20 + 3, 1e-6);
  EXPECT_NEAR(frame.height(), h + 20 + 3, 1e-6);

  TextBoxDefaults::padding = 0;
  // Writing the static value redraws nothing; the box keeps its old shape until repaint().
  t.tool().repaint();
  const QRectF tight = text->graphics().bounds();
  EXPECT_NEAR(tight.x(), 7.5 - 1, 1e-6);
  EXPECT_NEAR(tight.y(), -5 - 1, 1e-6);
  EXPECT_NEAR(tight.width(), w + 5 + 2, 1e-6);
}

TEST(TextStyle, RestyleReachesOnlyTheSelectedText) {
  TextApp t;
  stage::Node* first = t.makeText(QStringLiteral("one"));
  first->setPosition(40, 200);
  stage::Node* second = t.makeText(QStringLiteral("two"));
  ASSERT_EQ(t.m.selectedObject, second);
  const double before = TextApp::field(second)->textWidth();

  t.formatEar();
  t.tapControl(QStringLiteral("tab2_sp"), QStringLiteral("U_myText"));
  EXPECT_EQ(TextApp::div(second).textDecoration.value_or(QString()), QStringLiteral("underline"));
  EXPECT_EQ(TextApp::div(first).textDecoration.value_or(QString()), QStringLiteral("none"));
  EXPECT_TRUE(t.tool().underlineOn);

  // The family goes in place into the record; the selected text follows, its box with it.
  t.textStyle().currentStyle.fontFamily = QStringLiteral("Lobster");
  t.textStyle().applyToSelectedText();
  EXPECT_EQ(TextApp::div(second).fontFamily.value_or(QString()), QStringLiteral("Lobster"));
  EXPECT_EQ(TextApp::div(first).fontFamily.value_or(QString()), QStringLiteral("Rounds Black"));
  EXPECT_EQ(t.textStyle().currentFamily, QStringLiteral("Lobster"));
  const double w = TextApp::field(second)->textWidth();
  // A changed width shows that the letters were laid out again in the new font; the box must then
  // follow the new width, not the old one.
  EXPECT_NE(w, before);
  EXPECT_NEAR(second->graphics().bounds().width(), w + 25 + 2, 1e-6);

  // With no text selected only the record changes, and the next text takes it.
  t.m.selectedObject = nullptr;
  t.textStyle().currentStyle.fontFamily = QStringLiteral("Vera");
  t.textStyle().applyToSelectedText();
  EXPECT_EQ(TextApp::div(second).fontFamily.value_or(QString()), QStringLiteral("Lobster"));
  stage::Node* third = t.makeText(QStringLiteral("three"));
  EXPECT_EQ(TextApp::div(third).fontFamily.value_or(QString()), QStringLiteral("Vera"));
  // The underline set earlier is still in the record, so the new text takes it along with the
  // family.
  EXPECT_EQ(TextApp::div(third).textDecoration.value_or(QString()), QStringLiteral("underline"));
}

TEST(TextStyle, TypedMarkupCharactersShowAsTyped) {
  TextApp t;
  // The entity case guards against unescaping typed input: "&amp;" has to stay five characters and
  // not turn into "&".
  for (const QString& typed : {QStringLiteral("a<b & c"), QStringLiteral("<div>x</div>"), QStringLiteral("&amp; &lt;"),
                              QStringLiteral("line1\nline2 <br>")}) {
    stage::Node* text = t.makeText(typed);
    EXPECT_EQ(TextApp::field(text)->text(), QStringLiteral("  ") + typed);
  }
}

TEST(TextStyle, TenThousandCharacterTextLaysOutAndBurnsIn) {
  TextApp t;
  QString lines;
  // 99 letters and a line break, 100 times, make 10,000 characters; the second body has as many
  // with no place to break.
  for (int i = 0; i < 100; ++i) lines += QString(99, QLatin1Char('W')) + QLatin1Char('\n');
  const QString oneLine(10000, QLatin1Char('M'));
  for (const QString& body : {lines, oneLine}) {
    stage::Node* text = t.makeText(body);
    ASSERT_NE(text, nullptr);
    stage::TextField* f = TextApp::field(text);
    EXPECT_GT(f->textWidth(), 0);
    EXPECT_GT(f->textHeight(), 0);
    const QImage shot = t.app.render();
    EXPECT_EQ(shot.width(), 720);
    // Read afresh for each body, because the previous round has already added an entry.
    const std::size_t entries = t.m.drawingHistory.size();
    t.tapControl(QStringLiteral("tab1_sp"), QStringLiteral("paste_myText"));
    EXPECT_EQ(t.m.drawingHistory.size(), entries + 1);
    // Burning in moves the text into the drawing: one more history entry, no movable object left,
    // and the panel closed.
    EXPECT_TRUE(t.m.movables.empty());
    EXPECT_EQ(t.tool().panelSheet, nullptr);
    // The panel closed with the burn-in, so it is reopened for the next body, whose paste button
    // sits on it.
    t.app.tap(QStringLiteral("lane/16"));
    ASSERT_NE(t.tool().panelSheet, nullptr);
  }
}
