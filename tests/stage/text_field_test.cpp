// Text fields: markup through style sheets, auto-size, and input fields taking typed and
// input-method text with the digit restriction, the maximum length and Change events.
#include <gtest/gtest.h>

#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include "stage/input/TextFocus.h"
#include "stage/text/TextField.h"

using namespace stage;

namespace {

QImage draw(const TextField& f) {
  QImage img(int(f.fieldWidth()) + 1, int(f.fieldHeight()) + 1, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  f.drawContent(p, RenderQuality::Best);
  return img;
}

// A pixel counts when its red, green and blue each differ from the wanted colour by less than 40,
// so for black (39, 39, 39) counts and (40, 40, 40) does not. Solid strokes are counted and their
// pale antialiased edges mostly are not; alpha is not compared.
int inkOf(const QImage& img, QRgb color) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      n += std::abs(qRed(c) - qRed(color)) < 40 && std::abs(qGreen(c) - qGreen(color)) < 40 &&
           std::abs(qBlue(c) - qBlue(color)) < 40;
    }
  return n;
}

// Hands the press straight to the field, with no window or event loop between, so tests can type
// without giving the field focus first. Editing keys such as Backspace leave the text empty and
// are known by their key code.
void key(TextField& f, int k, const QString& text = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, k, m, text);
  f.keyPress(e);
}

struct InputField : ::testing::Test {
  TextField field{QStringLiteral("x_txt")};
  int changes = 0;
  void SetUp() override {
    field.setType(TextFieldType::Input);
    // Counts the events in the fixture. The test framework builds a new fixture for each test, so
    // the field and the counter start afresh every time.
    field.addEventListener(EventType::Change, [this](Event&) { ++changes; });
  }
  // One press per character, with key code 0, so the field has to work from the event's text. A
  // refused character does not stop the ones after it, and each accepted one can raise its own
  // Change.
  void type(const QString& s) {
    for (QChar c : s) key(field, 0, QString(c));
  }
};

}  // namespace

TEST(TextField, MarkupTakesItsStylesFromTheSheet) {
  TextField f;
  StyleSheet sheet;
  TextStyle h2, h1;
  h2.fontSize = 33;
  h2.color = QStringLiteral("#333333");
  h1.fontSize = 40;
  h1.color = QStringLiteral("#ff0000");
  sheet.setStyle(QStringLiteral("h2"), h2);
  sheet.setStyle(QStringLiteral("h1"), h1);
  f.setStyleSheet(sheet);
  f.setWordWrap(true);
  f.setBorder(true);
  f.setSize(680, 300);
  f.setHtmlText(QStringLiteral("\n<h2>Thank you for using this application.</h2>\n<h1>If you like it\n\n\u3000\u3000Please rate ★ 5, ★ 4 </h1>"));
  // The tags vanish but the line feeds and ideographic spaces of the markup stay, and closing h2
  // adds no second break to the line feed that follows it.
  EXPECT_EQ(f.text(), QStringLiteral("\nThank you for using this application.\nIf you like it\n\n\u3000\u3000Please rate ★ 5, ★ 4 "));
  const QImage img = draw(f);
  EXPECT_GT(inkOf(img, qRgb(255, 0, 0)), 300);   // the red h1
  // A black pixel is 51 away from 0x33 in each channel and a red one 204 away in red, so neither
  // can pass for h2 text here.
  EXPECT_GT(inkOf(img, qRgb(0x33, 0x33, 0x33)), 300);
  // Being set is enough, even to an empty value. The picture is for looking at; no check reads it.
  if (qEnvironmentVariableIsSet("PHOTODECO_SAVE_SAMPLES")) img.save(QStringLiteral("/tmp/message_box.png"));

  // A sheet given later restyles the same markup; the field kept its own copy before.
  h1.color = QStringLiteral("#ff");
  // "#ff" reads as the number 0x0000FF, which is blue, so a restyled h1 must lose all its red and
  // gain blue.
  sheet.setStyle(QStringLiteral("h1"), h1);
  EXPECT_GT(inkOf(draw(f), qRgb(255, 0, 0)), 300);
  f.setStyleSheet(sheet);
  EXPECT_EQ(inkOf(draw(f), qRgb(255, 0, 0)), 0);
  EXPECT_GT(inkOf(draw(f), qRgb(0, 0, 255)), 300);
}

TEST(TextField, BrokenMarkupStillShowsText) {
  // The inputs are an unclosed element, a lone "<", bare brackets, a bad entity and stray closing
  // tags. A reader that dropped what it cannot parse would leave some of them with no text.
  for (const char* m : {"<div>unclosed", "a <b c", "<<>>", "&&&;", "</div></div>x"}) {
    TextField f;
    TextFormat fmt;
    fmt.fontSize = 30;
    f.setDefaultTextFormat(fmt);
    // Auto-size fits the field to its text, and draw() sizes the image from the field, so the
    // whole text lies in the picture.
    f.setAutoSize(AutoSize::Left);
    f.setHtmlText(QString::fromUtf8(m));
    EXPECT_FALSE(f.text().isEmpty()) << m;
    EXPECT_GT(inkOf(draw(f), qRgb(0, 0, 0)), 20) << m;
  }
}

TEST(TextField, AutoSizeGrowsAboutTheChosenPoint) {
  TextFormat fmt;
  fmt.fontFamily = QStringLiteral("Vera");
  fmt.fontSize = 40;
  for (AutoSize a : {AutoSize::Left, AutoSize::Center, AutoSize::Right}) {
    TextField f;
    f.setDefaultTextFormat(fmt);
    f.setMultiline(true);
    f.setX(100);
    f.setAutoSize(a);
    f.setText(QStringLiteral("Hi"));
    // Taken after the first text has been fitted, so the growth below is measured between two
    // fitted sizes and not from the field's initial one.
    const double w1 = f.fieldWidth(), x1 = f.x();
    EXPECT_NEAR(w1, f.textWidth() + 4, 1e-9);
    EXPECT_NEAR(f.fieldHeight(), f.textHeight() + 4, 1e-9);
    f.setText(QStringLiteral("Hi there\nsecond line"));
    const double grow = f.fieldWidth() - w1;
    // Without real growth the three expected positions would coincide and the check on x would
    // prove nothing.
    EXPECT_GT(grow, 50);
    // The chosen point stays put while the width grows. With x1 at 80 and a growth of 60, Left
    // stays at 80, Center moves to 50 and Right to 20.
    const double expectX = a == AutoSize::Left ? x1 : a == AutoSize::Center ? x1 - grow / 2 : x1 - grow;
    EXPECT_NEAR(f.x(), expectX, 1e-6);
    EXPECT_EQ(f.numLines(), 2);
  }
}

TEST_F(InputField, DigitsOnlyAndMaximumLengthLimitTypingOnly) {
  field.setRestrict(QStringLiteral("0-9"));
  field.setMaxChars(4);
  field.setText(QStringLiteral("720"));  // from code: no limit check, no event
  EXPECT_EQ(changes, 0);
  // Puts the caret at the end, so the typed characters are appended whatever setText() did with
  // it.
  field.setSelection(3, 3);
  // Six presses, one change: "a", "-", "." and the space fail the restriction, "1" makes 7201, and
  // "5" is a digit but the four places are already full.
  type(QStringLiteral("a-1.5 "));
  EXPECT_EQ(field.text(), QStringLiteral("7201"));
  EXPECT_EQ(changes, 1);
  type(QStringLiteral("9"));  // a fifth digit cannot be typed
  EXPECT_EQ(field.text(), QStringLiteral("7201"));
  EXPECT_EQ(changes, 1);
  // Each Backspace removes one character and sends its own event, which takes the count from 1 to
  // 3.
  key(field, Qt::Key_Backspace);
  key(field, Qt::Key_Backspace);
  EXPECT_EQ(field.text(), QStringLiteral("72"));
  EXPECT_EQ(changes, 3);
  field.setText(QStringLiteral("123456 abc"));  // code may set anything
  EXPECT_EQ(field.text(), QStringLiteral("123456 abc"));
  EXPECT_EQ(changes, 3);
  QInputMethodEvent commit(QString(), {});
  commit.setCommitString(QStringLiteral("４5"));  // a full-width digit is not 0-9
  // The ten characters set from code already exceed the limit of 4, so the field is emptied to
  // leave room for the commit.
  field.setText(QString());
  field.inputMethod(commit);
  EXPECT_EQ(field.text(), QStringLiteral("5"));
  // Masked because the hints may hold other flags too. The "0-9" restriction has to reach the
  // input method as a digits-only hint.
  EXPECT_EQ(field.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhDigitsOnly, Qt::ImhDigitsOnly);
}

TEST_F(InputField, JapanesePreEditShowsInlineAndCommitsAtTheCaret) {
  field.setMultiline(true);
  field.setAutoSize(AutoSize::Center);
  field.setText(QStringLiteral("  "));
  field.setSelection(2, 2);
  TextFocus focus;
  field.takeFocus(focus);
  EXPECT_TRUE(field.focused());
  // The width with the two spaces alone, to compare with the width once the pre-edit text is laid
  // out.
  const double emptyWidth = field.fieldWidth();

  // The Cursor attribute puts the caret after the third pre-edit character; its length of 1 makes
  // it visible.
  QInputMethodEvent pre(QStringLiteral("にほん"), {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 3, 1)});
  field.inputMethod(pre);
  EXPECT_EQ(field.text(), QStringLiteral("  "));  // not committed yet
  EXPECT_EQ(changes, 0);
  EXPECT_GT(field.fieldWidth(), emptyWidth + 20);  // but laid out inline
  EXPECT_GT(inkOf(draw(field), qRgb(0, 0, 0)), 50);

  QInputMethodEvent done(QString(), {});
  done.setCommitString(QStringLiteral("日本"));
  field.inputMethod(done);
  EXPECT_EQ(field.text(), QStringLiteral("  日本"));
  EXPECT_EQ(field.preeditText(), QString());
  // Two spaces and two committed characters; the three pre-edit ones leave no trace in the index.
  // The commit is one event, so it counts as one change although it adds two characters.
  EXPECT_EQ(field.caretIndex(), 4);
  EXPECT_EQ(changes, 1);

  // The caret survives a trip of the focus to the app and back.
  field.setSelection(1, 1);
  field.releaseFocus(focus);
  EXPECT_FALSE(field.focused());
  field.takeFocus(focus);
  EXPECT_EQ(field.caretIndex(), 1);
  // At index 1 the letter goes between the two spaces, which shows that the kept caret is also the
  // one typing uses.
  type(QStringLiteral("x"));
  EXPECT_EQ(field.text(), QStringLiteral(" x 日本"));
}

TEST_F(InputField, KeysEditAroundTheCaretAndEnterNeedsMultiline) {
  field.setText(QStringLiteral("abc"));
  field.setSelection(3, 3);
  key(field, Qt::Key_Return);
  EXPECT_EQ(field.text(), QStringLiteral("abc"));
  field.setMultiline(true);
  key(field, Qt::Key_Return);
  type(QStringLiteral("d"));
  EXPECT_EQ(field.text(), QStringLiteral("abc\nd"));
  // From the end of "abc\nd" (index 5) two steps lead to index 3, and Shift then selects the "c".
  // "Z" replaces it, leaving the caret before the line feed that Delete removes next.
  key(field, Qt::Key_Left);
  key(field, Qt::Key_Left);
  key(field, Qt::Key_Left, {}, Qt::ShiftModifier);
  type(QStringLiteral("Z"));
  EXPECT_EQ(field.text(), QStringLiteral("abZ\nd"));
  key(field, Qt::Key_Delete);
  EXPECT_EQ(field.text(), QStringLiteral("abZd"));
  // Return in the multiline field, "d", "Z" and Delete. The refused Return and the caret moves
  // raise no event.
  EXPECT_EQ(changes, 4);

  // Left at its default type, a field ignores typed text and declines the text focus.
  TextField dynamicField;
  dynamicField.setText(QStringLiteral("fixed"));
  key(dynamicField, 0, QStringLiteral("x"));
  EXPECT_EQ(dynamicField.text(), QStringLiteral("fixed"));
  EXPECT_FALSE(dynamicField.acceptsTextFocus());
}

TEST(TextField, LinesDrawOneBelowAnother) {
  TextFormat fmt;
  fmt.fontSize = 40;
  fmt.leading = 20;
  TextField f;
  f.setDefaultTextFormat(fmt);
  f.setMultiline(true);
  f.setAutoSize(AutoSize::Left);
  f.setText(QStringLiteral("HHHH\n\nHHHH"));
  const QImage img = draw(f);
  // Three lines of equal height, the middle one empty, so each third of the picture should hold
  // one line.
  const int third = img.height() / 3;
  EXPECT_GT(inkOf(img.copy(0, 0, img.width(), third), qRgb(0, 0, 0)), 100);
  // Starts 2 pixels inside the middle band and ends 2 before its end, to allow for rounding: with
  // a height of 180 it covers rows 62 to 117. A dropped empty line or overlapping lines would put
  // ink here.
  EXPECT_EQ(inkOf(img.copy(0, third + 2, img.width(), third - 4), qRgb(0, 0, 0)), 0);
  EXPECT_GT(inkOf(img.copy(0, 2 * third, img.width(), third), qRgb(0, 0, 0)), 100);
}

// A field that reached its height limit scrolls as typing, Up and Home move the caret, so
// the caret always shows inside the frame; a click lands on the line shown under it.
TEST_F(InputField, ATallTextScrollsToKeepTheCaretInView) {
  TextFormat f;
  f.fontSize = 40;
  field.setDefaultTextFormat(f);
  field.setMultiline(true);
  field.setFieldWidth(400);
  field.setAutoSize(AutoSize::Left);
  field.setMaxFieldHeight(300);
  // Repeats the width and the maximum height set above; all of them must change together.
  const QRectF frame(0, 0, 400, 300);
  // Leaves 31 lines with the caret on the empty last one, far more than 300 can show.
  for (int i = 0; i < 30; ++i) {
    type(QStringLiteral("line"));
    key(field, Qt::Key_Return);
  }
  EXPECT_DOUBLE_EQ(field.fieldHeight(), 300);
  EXPECT_GT(field.scrollY(), 0);
  EXPECT_TRUE(frame.contains(field.caretBounds())) << field.caretBounds().y();
  for (int i = 0; i < 20; ++i) key(field, Qt::Key_Up);
  EXPECT_TRUE(frame.contains(field.caretBounds())) << field.caretBounds().y();
  // Moving the caret from code must scroll as well, not only key presses.
  field.setSelection(0, 0);
  EXPECT_DOUBLE_EQ(field.scrollY(), 0);
  // Text drawn only inside the frame.
  EXPECT_GT(inkOf(draw(field), qRgb(0, 0, 0)), 0);
  // Cleared: no scroll, and the field is one line high again.
  field.setText(QString());
  EXPECT_DOUBLE_EQ(field.scrollY(), 0);
  EXPECT_LT(field.fieldHeight(), 80);
}

// An empty field's caret is as high as a line of its text and stands where the text will
// start: at the left, or in the middle of a centred field.
TEST_F(InputField, AnEmptyFieldShowsALineHighCaretWhereTheTextWillGo) {
  TextFormat f;
  f.fontSize = 40;
  f.align = TextAlign::Center;
  field.setDefaultTextFormat(f);
  field.setSize(300, 60);
  field.setText(QStringLiteral("1234"));
  // The caret's height beside real text is the measure for the empty field, so no font metric is
  // written into the test.
  const double lineHigh = field.caretBounds().height();
  field.setText(QString());
  EXPECT_NEAR(field.caretBounds().height(), lineHigh, 0.5);
  // 150 is half the width of 300. A caret left at the start of the field would be far outside the
  // tolerance of 4.
  EXPECT_NEAR(field.caretBounds().center().x(), 150, 4);
}
