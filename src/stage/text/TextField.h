#pragma once
// A text field on the display tree: plain or marked-up text laid out in the library's
// fonts, with border, background, auto-size, word wrap and style sheets; an input field
// also takes typed and input-method text, with a caret and selection kept across focus loss.
#include <QString>
#include <vector>

#include "stage/display/Node.h"
#include "stage/input/TextInputClient.h"
#include "stage/text/StyleSheet.h"
#include "stage/text/TextFormat.h"
#include "stage/text/TextLayout.h"

namespace stage {

class TextFocus;

enum class TextFieldType { Dynamic, Input };
enum class AutoSize { None, Left, Center, Right };

class TextField : public Node, public TextInputClient {
 public:
  static constexpr double kGutter = 2;  // between the frame and the text on every side

  TextField();
  explicit TextField(QString name);
  ~TextField() override;

  // ---- content (setting it from code never sends Change) ----
  QString text() const;                   // "\n" between lines
  void setText(const QString& text);      // plain, in the default format
  QString htmlText() const;
  void setHtmlText(const QString& markup);  // styled through the style sheet
  void appendText(const QString& text);
  void replaceText(int begin, int end, const QString& text);
  int length() const;

  const StyleSheet& styleSheet() const { return sheet_; }
  // Keeps a copy; marked-up text is laid out again in the new styles.
  void setStyleSheet(const StyleSheet& sheet);
  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  void setDefaultTextFormat(const TextFormat& f);
  // Gives every character of the current text this format.
  void setTextFormat(const TextFormat& f);

  // ---- frame ----
  double fieldWidth() const { return width_; }
  double fieldHeight() const { return height_; }
  void setFieldWidth(double w);
  void setFieldHeight(double h);
  void setSize(double w, double h);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  // An auto-sized field grows no taller than this (0: no limit); an input field whose text
  // is taller than its frame scrolls to keep the caret in view.
  double maxFieldHeight() const { return maxHeight_; }
  void setMaxFieldHeight(double h);
  double scrollY() const { return scrollY_; }  // how far the text is scrolled up
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  bool multiline() const { return multiline_; }
  void setMultiline(bool on);
  bool vertical() const { return vertical_; }
  void setVertical(bool on);  // columns from right to left
  double rightMargin() const { return rightMargin_; }
  void setRightMargin(double m);
  bool border() const { return border_; }
  void setBorder(bool on);
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t rgb);
  bool background() const { return background_; }
  void setBackground(bool on);
  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t rgb);
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool on) { embedFonts_ = on; }  // fields always draw with the library's fonts

  // Extent of the laid-out text, without the gutter.
  double textWidth() const { return layout_.textWidth(); }
  double textHeight() const { return layout_.textHeight(); }
  int numLines() const { return layout_.lineCount(); }
  // The laid-out text, in the text's own space (the field adds the gutter and its scroll).
  const TextLayout& textLayout() const { return layout_; }

  // ---- editing ----
  TextFieldType type() const { return type_; }
  void setType(TextFieldType t);
  bool selectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }
  // Characters typing may enter: single characters and ranges such as "0-9"; empty = any.
  QString restrict() const { return restrict_; }
  void setRestrict(const QString& chars) { restrict_ = chars; }
  int maxChars() const { return maxChars_; }  // 0 = no limit; applies to typing only
  void setMaxChars(int n) { maxChars_ = std::max(0, n); }
  int caretIndex() const { return caret_; }
  int selectionBeginIndex() const { return std::min(anchor_, caret_); }
  int selectionEndIndex() const { return std::max(anchor_, caret_); }
  void setSelection(int begin, int end);
  // The caret's rectangle in the field's space, scroll included.
  QRectF caretBounds() const;
  bool focused() const { return focused_; }
  QString preeditText() const { return preedit_; }

  // Gives this field the text focus of `focus`, or gives it back to the app.
  void takeFocus(TextFocus& focus);
  void releaseFocus(TextFocus& focus);
  // Asks for the on-screen keyboard while the field has the focus.
  void requestSoftKeyboard();

  // TextInputClient
  void keyPress(QKeyEvent& event) override;
  void inputMethod(QInputMethodEvent& event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  bool acceptsTextFocus() const override { return type_ == TextFieldType::Input; }
  void focusIn() override;
  void focusOut() override;

  // Node content
  void drawContent(QPainter& p, RenderQuality quality) const override;
  QRectF contentBounds() const override;
  bool hitTestContent(const QPointF& local) const override;

 private:
  void init();
  void relayout();
  void changing() { contentWillChange(); }
  std::vector<TextSpan> resolveMarkup(const QString& markup) const;
  void setSpans(std::vector<TextSpan> spans);
  void editSpans(int begin, int end, const QString& text);
  // Typing: the restriction and the maximum length, then a Change event.
  bool typeText(const QString& text, int begin, int end);
  QString filterTyped(const QString& text) const;
  void moveCaret(int index, bool extend);
  void keepCaretInView();
  void notifyChange();
  void onPress(Event& e);
  void onMove(Event& e);
  int indexAtLocal(const QPointF& local) const;

  std::vector<TextSpan> spans_;
  QString markup_;
  bool markupValid_ = false;  // markup_ still describes the text (no edit since)
  StyleSheet sheet_;
  TextFormat defaultFormat_;
  TextLayout layout_;

  double width_ = 100, height_ = 100;
  AutoSize autoSize_ = AutoSize::None;
  bool wordWrap_ = false, multiline_ = false, vertical_ = false;
  double rightMargin_ = 0;
  double maxHeight_ = 0, scrollY_ = 0;
  bool border_ = false, background_ = false, embedFonts_ = false;
  std::uint32_t borderColor_ = 0x000000, backgroundColor_ = 0xFFFFFF;

  TextFieldType type_ = TextFieldType::Dynamic;
  bool selectable_ = true;
  QString restrict_;
  int maxChars_ = 0;
  int caret_ = 0, anchor_ = 0;
  bool focused_ = false;
  bool dragging_ = false;
  QString preedit_;
  int preeditCursor_ = 0;
};

}  // namespace stage
