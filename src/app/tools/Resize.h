#pragma once
// Tool 38, resize: a full-screen panel with the picture's width and height as number
// fields and a "same rate" box; "OK" hands the typed size to the root's resize bake.
#include <QString>
#include <memory>
#include <optional>

#include "app/tools/Tools.h"

class ToolPanel;
namespace stage {
class CheckBox;
class Container;
class PushButton;
class TextField;
}  // namespace stage

class Resize : public Tools {
 public:
  static constexpr int kNumber = 38;
  Resize(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Resize() override;

  // Height over width of the picture as shown, taken when the panel opens.
  double rate = 1;

  // The panel and its controls; null while closed.
  stage::Container* panel_sp = nullptr;
  stage::Node* remove_btn = nullptr;
  stage::PushButton* paste_btn = nullptr;
  stage::TextField* x_txt = nullptr;   // width
  stage::TextField* y_txt = nullptr;   // height
  stage::TextField* x1_txt = nullptr;  // "W"
  stage::TextField* y1_txt = nullptr;  // "H"
  stage::CheckBox* ch = nullptr;       // "same rate"

  void exe() override;
  void panel();
  // Taps on the sheet, by the tapped control's name.
  void pasteText(const QString& name);
  // The fields' change handlers (user edits only).
  void changeWidth();
  void changeHeight();
  void remove1();
  // Taken off the lane: an open panel goes with it.
  void remove() override;

  // A field's text read as a whole number: its leading digits; none without any.
  static std::optional<long long> leadingNumber(const QString& text);

 private:
  void resize();
  std::unique_ptr<ToolPanel> panel_;
};
