#pragma once
// The settings service: the current text style and the sample field that carries it to its
// readers, the one shared swatch colour picker with its palette cover, and the caption
// style sheets of the font tab and the word book. Made once by the root at start-up.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "stage/display/Node.h"
#include "stage/input/Event.h"
#include "stage/text/StyleSheet.h"

class Main;
namespace stage {
class FontLibrary;
class Node;
class Shape;
class SwatchPicker;
class TextField;
}  // namespace stage

class Setting {
 public:
  // The 140 web colours of every picker, in the palette's order (row by row, 9 a row).
  static const std::array<std::uint32_t, 140>& palette();
  static constexpr int kColumns = 9;
  static constexpr double kSwatchWidth = 70, kSwatchHeight = 72, kPadding = 11;

  explicit Setting(Main* root);
  ~Setting();
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

  Main* mc = nullptr;

  // ---- current text style ----
  stage::TextStyle normalStyle;               // the record; used as the "div" style
  QString underline = QStringLiteral("none");  // "none" or "underline"
  double letterSpace = 5;
  double lead = 65;
  QString nowFont = QStringLiteral("Rounds Black");
  stage::StyleSheet style_sheet;
  std::unique_ptr<stage::TextField> sample_txt;  // never on screen
  // The embedded fonts of the 30 families (registered for every field that uses them).
  stage::FontLibrary* fonts = nullptr;

  void style();
  void selectedFont();
  stage::TextField* getSampleText();

  // ---- colour picker ----
  stage::SwatchPicker* cp1 = nullptr;
  stage::Shape* underCP = nullptr;  // palette cover, on top of the root while the palette is open
  bool cp_bl = false;

  void addColorPicker(stage::Node& container, double x, double y);
  void removeColorPicker(stage::Node& container);
  void colorPicOPEN(stage::Event& e);
  void colorPicClose(stage::Event& e);
  void closeCP();
  void closeUnderCP();

  // ---- caption style sheets ----
  stage::TextStyle textStyle;
  stage::StyleSheet text_style_sheet;
  stage::StyleSheet textStyleFunc(const QString& family);
  stage::StyleSheet textStyle_1_Func(const QString& family);
  stage::StyleSheet textStyle_2_Func(const QString& family);
  stage::StyleSheet textStyle_3_Func(const QString& family);
  stage::StyleSheet textStyle_5_Func(const QString& family);

 private:
  void giveSample();
  stage::StyleSheet captionSheet(const QString& family, double size, const QString& color, const QString& align);
  stage::NodeRef cp1Ref_, coverRef_;
  stage::ListenerId openId_ = 0, closeId_ = 0;
};
