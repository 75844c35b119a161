#pragma once
// Tool 38, resize: a full-screen panel with the picture's width and height as number
// fields and a "same rate" box; "OK" hands the typed size to the root's resize bake.
#include <QString>
#include <memory>
#include <optional>

#include "app/lane/Tool.h"

class ToolPanel;
namespace stage {
class CheckBox;
class Container;
class PushButton;
class TextField;
}  // namespace stage

class ResizeTool : public Tool {
 public:
  static constexpr int kNumber = 38;
  ResizeTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~ResizeTool() override;

  // Height over width of the picture as shown, taken when the panel opens.
  double aspectRatio = 1;

  // The panel and its controls; null while closed.
  stage::Container* panelSheet = nullptr;
  stage::Node* closeButton = nullptr;
  stage::PushButton* okButton = nullptr;
  stage::TextField* widthField = nullptr;   // width
  stage::TextField* heightField = nullptr;  // height
  stage::TextField* widthLabel = nullptr;   // "W"
  stage::TextField* heightLabel = nullptr;  // "H"
  stage::CheckBox* sameRateBox = nullptr;   // "same rate"

  void onButtonTap() override;
  void buildPanel();
  // Taps on the sheet, by the tapped control's name.
  void onPanelTap(const QString& name);
  // The fields' change handlers (user edits only).
  void onWidthEdited();
  void onHeightEdited();
  void closePanel();
  // Taken off the lane: an open panel goes with it.
  void onTakenOffLane() override;

  // A field's text read as a whole number: its leading digits; none without any.
  static std::optional<long long> leadingNumber(const QString& text);

 private:
  void resize();
  std::unique_ptr<ToolPanel> panel_;
};
