#pragma once
// Tool 50, radiating lines: each tap makes a ring of narrow triangles pointing at a common
// centre around a round hole, and opens the panel that styles that ring until it closes.
#include <QString>
#include <cstdint>
#include <memory>

#include "app/lane/Tool.h"
#include "stage/display/Node.h"
#include "stage/display/NodeRef.h"

class PanelSlider;
class ToolPanel;
namespace stage {
class Container;
struct Event;
class RadioGroup;
class Shape;
class SwatchPicker;
}  // namespace stage

class RadiatingLinesTool : public Tool {
 public:
  static constexpr int kNumber = 50;
  RadiatingLinesTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~RadiatingLinesTool() override;

  void onButtonTap() override;
  void makeRingAndPanel();
  // Redraws the ring of the current opening from the tool's state.
  void repaint();
  void onColorPicked(stage::Event& e);
  void onChoiceClicked(stage::Event& e);
  void onSliderReleased(const QString& name, double value) override;
  void pasteRing();
  void onRingPress(stage::Event& e);
  void onRingRelease(stage::Event& e);
  void closePanel();

  bool panelOpen() const;

  // Carried from one ring to the next while the tool is on the lane.
  std::uint32_t color = 0xFFFF00;
  double lineAlpha = 0.8;
  double thickness = 3;
  double lineDensity = 5;                 // the turn between neighbouring lines is 35 - lineDensity degrees
  double holeSize = 50;                   // the hole: every tip lies at (holeSize, holeSize) before turning
  static constexpr double kBaseXY = 200;  // the middle of every base, before turning
  double sweep = 0;                       // degrees the next line is turned by; 0 at each opening

  stage::Container* ringBox = nullptr;  // the ring made at this opening
  stage::Shape* ringDrawing = nullptr;  // its drawing
  stage::SwatchPicker* colorPicker = nullptr;
  std::unique_ptr<ToolPanel> toolPanel;
  std::unique_ptr<stage::RadioGroup> group;
  std::unique_ptr<PanelSlider> slider;

 private:
  void showSlider(const QString& choice);

  stage::NodeRef ringBoxRef_, ringDrawingRef_;
  stage::ListenerId pressId_ = 0, releaseId_ = 0, leaveId_ = 0, pickId_ = 0, clickId_ = 0;
};
