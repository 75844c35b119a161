#pragma once
// Tool 16, text: builds text objects with their background box, restyles the selected text,
// and runs the text panel (base, format, font and background tabs) with its input sheet.
//
// This header is the one map of the tool's fields. Letter.cpp holds the text objects and the
// box; LetterPanel.cpp the panel, its controls, sliders and colour picks; LetterInputSheet.cpp
// the input sheet, word book and stamps; LetterFontTab.cpp the font tab.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "app/tools/Tools.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/Filter.h"
#include "stage/text/StyleSheet.h"

class SliderClass;
class Text;
class ToggleI;
namespace stage {
class Container;
class PushButton;
class Shape;
class TextField;
}  // namespace stage

class Letter : public Tools {
 public:
  static constexpr int kNumber = 16;
  Letter(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Letter() override;

  // ======================= text objects and the box (Letter.cpp) =======================
  std::uint32_t line = 0x0000FF;  // box outline colour
  std::uint32_t bg = 0xF3F3F3;    // box fill colour
  double line_alpha = 1;          // set to 0 each time the panel opens
  double bg_alpha = 1;            // read by createMovable for a new text's box flag
  stage::StyleSheet style_sheet;  // the tool's one-style sheet
  stage::NodeRef sp;              // the text object made last
  stage::NodeRef txt;             // its letters field

  // Builds a text object from the input sheet's text and hands it to createMovable.
  void makeSP();
  // Redraws the selected text's box and, when it holds it, the selection frame.
  void repaint();
  // Gives the selected text the current text style, then repaint().
  void changeFont();
  // The selected text's letters field (child 0, "text" or "under_txt"), or null when no text
  // in that sense is selected.
  stage::TextField* selectedField() const;

  // ======================= the text panel (LetterPanel.cpp) =======================
  stage::Container* panel_sp = nullptr;  // the panel while open
  stage::Container* tab1_sp = nullptr;   // base
  stage::Container* tab2_sp = nullptr;   // format
  stage::Container* tab3_sp = nullptr;   // font (three pages wide)
  stage::Container* tab4_sp = nullptr;   // background
  ToggleI* toggle_btn = nullptr;        // background switch: frame 1 off, frame 2 on
  stage::TextField* b_txt = nullptr;     // panel message line (red)
  stage::Shape* back1_shape = nullptr;   // format tab's highlight
  stage::Shape* back2_shape = nullptr;   // "U" highlight, shown while underline is on
  bool u_bl = false;
  QString selectedColor = QStringLiteral("font");  // "font", "line" or "bg"
  QString selectedAlpha;                           // the slider choice made last
  double font_alpha = 1;

  // Base tab
  stage::PushButton* add_btn = nullptr;
  stage::PushButton* subtract_btn = nullptr;
  std::unique_ptr<Text> edite_myText;
  std::unique_ptr<Text> paste_myText;
  // Format tab
  std::unique_ptr<Text> U_myText;
  std::unique_ptr<Text> z_myText;
  std::unique_ptr<Text> x_myText;
  std::unique_ptr<Text> color_myText;
  std::unique_ptr<Text> alpha_myText;
  // Background tab
  std::unique_ptr<Text> round_myText;
  std::unique_ptr<Text> o_btn_myText;
  std::unique_ptr<Text> f1_myText;
  std::unique_ptr<Text> b1_myText;
  std::unique_ptr<Text> size_big_myText;
  std::unique_ptr<Text> e5_myText;
  std::unique_ptr<Text> c1_myText;
  // Slider slots, one per slider choice ("font_alpha", "letterSpace", ...); at most one
  // holds an open slider.
  std::map<QString, std::unique_ptr<SliderClass>> sliders;

  void exe() override;
  void panel();
  void panelFunc(stage::Event& e);
  // A pressed text's writing direction (unused) and box flag set the background switch.
  void changeToggle(bool vertical, const QString& boxFlag);
  void colorPicTest(stage::Event& e);
  void selectSlider();
  void releaseSlider(const QString& name, double value) override;
  void remove1();
  void remove_btnFunc(stage::Event& e);
  // Takes every open slider down.
  void removeSliders();

  // Raises `tab` to the top of the panel (an ear press).
  void raiseTab(stage::Container* tab);

 private:
  bool switchOn() const;
  void drawBox(stage::Node& object, double w, double h);
  void buildBaseTab();
  void buildFormatTab();
  void buildBackgroundTab();
  void earPress(stage::Container* tab);
  void pressControl(const QString& name);
  void toggleBox();
  void moveHighlight(const Text& label);
  void openPalette(const QString& target);
  void chooseSlider(const QString& choice);
  stage::ListenerId panelId_ = 0, fontTabId_ = 0, closeId_ = 0, pickId_ = 0;

 public:
  // ==== input sheet, word book and stamps (LetterInputSheet.cpp, the other text engineer) ====
  stage::Container* tmp_sp = nullptr;          // the input sheet while open
  stage::Container* tmp1_sp = nullptr;         // the word-book overlay while open
  stage::TextField* tmp_textField = nullptr;   // the input field
  stage::PushButton* btn = nullptr;            // "OK"
  std::unique_ptr<Text> register_myText;
  std::unique_ptr<Text> display_myText;
  std::unique_ptr<Text> date_myText;
  std::unique_ptr<Text> time_myText;
  stage::Node* remove1_btn = nullptr;          // the overlay's close square
  ToggleI* toggle7_btn = nullptr;              // word-book mode: frame 1 insert, 2 delete
  stage::TextField* registered_txt = nullptr;  // left list
  stage::TextField* registered1_txt = nullptr; // right list
  bool editor_btn_bl = false;                  // an edit is under way
  stage::FilterList effect_ary;                // letters' effects of the object selected at opening
  stage::FilterList effect_bg_ary;             // its whole-object effects
  bool effect_ary_set = false;                 // effect_ary holds a stored list
  bool effect_bg_ary_set = false;              // effect_bg_ary holds a stored list

  void createText(const QString& initial);
  void tmp_spFunc(stage::Event& e);
  void tmp1_spFunc(stage::Event& e);
  void registerFunc();
  void remove1_btnFunc(stage::Event& e);
  void remove_tmp1_sp();
  void remove_tmp_sp();
  static QString deleteBR(const QString& text);

  // ==== font tab (LetterFontTab.cpp, the other text engineer) ====
  stage::Shape* back_shape = nullptr;  // font-grid highlight
  // Adds the 30 captions and the highlight to tab3_sp; called by panel().
  void fontTab();
  void switchFont(stage::Event& e);
  void onSwipe(int offsetX);

  // Starts an edit of the selected text ("editor"): the sheet opens with its text, and the
  // text leaves the screen until "OK" replaces it or the back key puts it back unchanged.
  void startEdit();

 private:
  void focusField();
  void insertAtCaret(const QString& piece);
  void removeLabels();
  void openWordBook();
  void dropLists();
  void dropEditOriginal();
  void restoreEditOriginal();
  stage::ListenerId sheetId_ = 0, overlayId_ = 0, bookCloseId_ = 0;
  std::unique_ptr<stage::Node> editOriginal_;  // the text under edit, off the screen
  stage::NodeRef editParent_;
  int editIndex_ = 0;
  int editMovableIndex_ = -1;
};
