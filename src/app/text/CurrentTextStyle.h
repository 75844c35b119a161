#pragma once
// The text style service: the current text style and the sample field that carries it to its
// readers, the one shared swatch colour picker with its palette cover, and the caption
// style sheets of the font tab and the word book. Made once by the root at start-up.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "stage/display/Node.h"
#include "stage/input/Event.h"
#include "stage/text/StyleSheet.h"

class Editor;
namespace stage {
class FontLibrary;
class Node;
class Shape;
class SwatchPicker;
class TextField;
}  // namespace stage

class CurrentTextStyle {
 public:
  // The 140 web colours of every picker, in the palette's order (row by row, 9 a row).
  static const std::array<std::uint32_t, 140>& palette();
  static constexpr int kColumns = 9;
  static constexpr double kSwatchWidth = 70, kSwatchHeight = 72, kPadding = 11;

  explicit CurrentTextStyle(Editor* root);
  ~CurrentTextStyle();
  CurrentTextStyle(const CurrentTextStyle&) = delete;
  CurrentTextStyle& operator=(const CurrentTextStyle&) = delete;

  Editor* editor = nullptr;

  // ---- current text style ----
  stage::TextStyle currentStyle;                    // the record; used as the "div" style
  QString textDecoration = QStringLiteral("none");  // "none" or "underline"
  double letterSpace = 5;
  double leading = 65;
  QString currentFamily = QStringLiteral("Rounds Black");
  stage::StyleSheet style_sheet;
  std::unique_ptr<stage::TextField> sampleField;  // never on screen
  // The embedded fonts of the 30 families (registered for every field that uses them).
  stage::FontLibrary* fonts = nullptr;

  void composeStyle();
  void applyToSelectedText();
  stage::TextField* refreshedSample();

  // ---- colour picker ----
  stage::SwatchPicker* colorPicker = nullptr;
  stage::Shape* paletteCover = nullptr;  // palette cover, on top of the root while the palette is open
  bool paletteOpen = false;

  void addColorPicker(stage::Node& container, double x, double y);
  void removeColorPicker(stage::Node& container);
  void onPaletteOpen(stage::Event& e);
  void onPaletteClose(stage::Event& e);
  void closePalette();
  void removePaletteCover();

  // ---- caption style sheets ----
  stage::TextStyle lastCaptionStyle;
  stage::StyleSheet lastCaptionSheet;
  stage::StyleSheet smallCaptionSheet(const QString& family);
  stage::StyleSheet centredCaptionSheet(const QString& family);
  stage::StyleSheet mediumCaptionSheet(const QString& family);
  stage::StyleSheet narrowCaptionSheet(const QString& family);
  stage::StyleSheet wordBookListSheet(const QString& family);

 private:
  void applyToSample();
  stage::StyleSheet captionSheet(const QString& family, double size, const QString& color, const QString& align);
  stage::NodeRef colorPickerRef_, coverRef_;
  stage::ListenerId openId_ = 0, closeId_ = 0;
};
