#pragma once
// Tool 16, text: builds text objects with their background box, restyles the selected text,
// and runs the text panel (base, format, font and background tabs) with its input sheet.
//
// This header is the one map of the tool's fields. TextTool.cpp holds the text objects and the
// box; TextToolPanel.cpp the panel, its controls, sliders and colour picks; TextToolInputSheet.cpp
// the input sheet, word book and stamps; TextToolFontTab.cpp the font tab.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/Filter.h"
#include "stage/text/StyleSheet.h"

class PanelSlider;
class LabelButton;
class TwoStateSwitch;
namespace stage {
class Container;
class PushButton;
class Shape;
class TextField;
}  // namespace stage

class TextTool : public Tool {
 public:
  static constexpr int kNumber = 16;
  TextTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~TextTool() override;

  // ======================= text objects and the box (TextTool.cpp) =======================
  std::uint32_t boxOutlineColor = 0x0000FF;  // box outline colour
  std::uint32_t boxFillColor = 0xF3F3F3;     // box fill colour
  double boxOutlineAlpha = 1;                // set to 0 each time the panel opens
  double boxFillAlpha = 1;                   // read by createMovable for a new text's box flag
  stage::StyleSheet style_sheet;             // the tool's one-style sheet
  stage::NodeRef lastText;                   // the text object made last
  stage::NodeRef lastTextField;              // its letters field

  // Builds a text object from the input sheet's text and hands it to createMovable.
  void makeTextObject();
  // Redraws the selected text's box and, when it holds it, the selection frame.
  void repaint();
  // Gives the selected text the current text style, then repaint().
  void applyStyleToSelected();
  // The selected text's letters field (child 0, "text" or "under_txt"), or null when no text
  // in that sense is selected.
  stage::TextField* selectedField() const;

  // ======================= the text panel (TextToolPanel.cpp) =======================
  stage::Container* panelSheet = nullptr;      // the panel while open
  stage::Container* baseTab = nullptr;         // base
  stage::Container* formatTab = nullptr;       // format
  stage::Container* fontTab = nullptr;         // font (three pages wide)
  stage::Container* backgroundTab = nullptr;   // background
  TwoStateSwitch* boxSwitch = nullptr;         // background switch: frame 1 off, frame 2 on
  stage::TextField* hintText = nullptr;        // panel message line (red)
  stage::Shape* formatHighlight = nullptr;     // format tab's highlight
  stage::Shape* underlineHighlight = nullptr;  // "U" highlight, shown while underline is on
  bool underlineOn = false;
  QString paletteTarget = QStringLiteral("font");  // "font", "line" or "bg"
  QString selectedValueKey;                        // the slider choice made last
  double textAlpha = 1;

  // Base tab
  stage::PushButton* addButton = nullptr;
  stage::PushButton* deleteButton = nullptr;
  std::unique_ptr<LabelButton> editLabel;
  std::unique_ptr<LabelButton> pasteLabel;
  // Format tab
  std::unique_ptr<LabelButton> underlineLabel;
  std::unique_ptr<LabelButton> letterSpacingLabel;
  std::unique_ptr<LabelButton> lineSpacingLabel;
  std::unique_ptr<LabelButton> colorLabel;
  std::unique_ptr<LabelButton> transparencyLabel;
  // Background tab
  std::unique_ptr<LabelButton> cornerLabel;
  std::unique_ptr<LabelButton> outlineWidthLabel;
  std::unique_ptr<LabelButton> outlineAlphaLabel;
  std::unique_ptr<LabelButton> outlineColorLabel;
  std::unique_ptr<LabelButton> boxPaddingLabel;
  std::unique_ptr<LabelButton> fillAlphaLabel;
  std::unique_ptr<LabelButton> fillColorLabel;
  // Slider slots, one per slider choice ("font_alpha", "letterSpace", ...); at most one
  // holds an open slider.
  std::map<QString, std::unique_ptr<PanelSlider>> sliders;

  void onButtonTap() override;
  void buildPanel();
  void onPanelTap(stage::Event& e);
  // A pressed text's writing direction (unused) and box flag set the background switch.
  void onTextTouched(bool vertical, const QString& boxFlag);
  void onColorPicked(stage::Event& e);
  void showSlider();
  void onSliderReleased(const QString& name, double value) override;
  void closePanel();
  void onCloseTap(stage::Event& e);
  // Takes every open slider down.
  void removeSliders();

  // Raises `tab` to the top of the panel (an ear press).
  void raiseTab(stage::Container* tab);

 private:
  bool boxSwitchOn() const;
  void drawBox(stage::Node& object, double w, double h);
  void buildBaseTab();
  void buildFormatTab();
  void buildBackgroundTab();
  void earPress(stage::Container* tab);
  void pressControl(const QString& name);
  void toggleBox();
  void moveHighlight(const LabelButton& label);
  void openPalette(const QString& target);
  void chooseSlider(const QString& choice);
  stage::ListenerId panelId_ = 0, fontTabId_ = 0, closeId_ = 0, pickId_ = 0;

 public:
  // ==== input sheet, word book and stamps (TextToolInputSheet.cpp) ====
  stage::Container* inputSheet = nullptr;       // the input sheet while open
  stage::Container* wordBookOverlay = nullptr;  // the word-book overlay while open
  stage::TextField* inputField = nullptr;       // the input field
  stage::PushButton* okButton = nullptr;        // "OK"
  std::unique_ptr<LabelButton> registerLabel;
  std::unique_ptr<LabelButton> wordBookLabel;
  std::unique_ptr<LabelButton> dateLabel;
  std::unique_ptr<LabelButton> timeLabel;
  stage::Node* wordBookCloseSquare = nullptr;    // the overlay's close square
  TwoStateSwitch* wordBookModeSwitch = nullptr;  // word-book mode: frame 1 insert, 2 delete
  stage::TextField* leftList = nullptr;          // left list
  stage::TextField* rightList = nullptr;         // right list
  bool editing = false;                 // an edit is under way
  stage::FilterList editLetterFilters;  // letters' effects of the object selected at opening
  stage::FilterList editObjectFilters;  // its whole-object effects
  bool hasEditLetterFilters = false;    // editLetterFilters holds a stored list
  bool hasEditObjectFilters = false;    // editObjectFilters holds a stored list

  void openInputSheet(const QString& initial);
  void onSheetTap(stage::Event& e);
  void onWordBookTap(stage::Event& e);
  void listWordBook();
  void onWordBookCloseTap(stage::Event& e);
  void closeWordBook();
  void closeInputSheet();
  static QString stripLineBreaks(const QString& text);

  // ==== font tab (TextToolFontTab.cpp) ====
  stage::Shape* fontHighlight = nullptr;  // font-grid highlight
  // Adds the 30 captions and the highlight to fontTab; called by buildPanel().
  void buildFontTab();
  void onFontTabPress(stage::Event& e);
  void onSwipe(int offsetX);

  // Starts an edit of the selected text ("editor"): the sheet opens with its text, and the
  // text leaves the screen until "OK" replaces it or the back key puts it back unchanged.
  void startEdit();

 private:
  void focusField();
  void insertAtCaret(const QString& piece);
  void removeSheetLabels();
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
