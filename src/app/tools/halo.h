#pragma once
// Tool 50, radiating lines: each tap makes a ring of narrow triangles pointing at a common
// centre around a round hole, and opens the panel that styles that ring until it closes.
#include <QString>
#include <cstdint>
#include <memory>

#include "app/tools/Tools.h"
#include "stage/display/Node.h"
#include "stage/display/NodeRef.h"

class SliderClass;
class ToolPanel;
namespace stage {
class Container;
struct Event;
class RadioGroup;
class Shape;
class SwatchPicker;
}  // namespace stage

class halo : public Tools {
 public:
  static constexpr int kNumber = 50;
  halo(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~halo() override;

  void exe() override;
  void panel();
  // Redraws the ring of the current opening from the tool's state.
  void repaint();
  void colorPicTest(stage::Event& e);
  void changeSize(stage::Event& e);
  void releaseSlider(const QString& name, double value) override;
  void pasteText();
  void down(stage::Event& e);
  void up(stage::Event& e);
  void remove1();

  bool panelOpen() const;

  // Carried from one ring to the next while the tool is on the lane.
  std::uint32_t color = 0xFFFF00;
  double line_alpha = 0.8;
  double thickness = 3;
  double angle = 5;     // the turn between neighbouring lines is 35 - angle degrees
  double startXY = 50;  // the hole: every tip lies at (startXY, startXY) before turning
  static constexpr double kEndXY = 200;  // the middle of every base, before turning
  double sweep = 0;     // degrees the next line is turned by; 0 at each opening

  stage::Container* sp = nullptr;  // the ring made at this opening
  stage::Shape* sp1 = nullptr;     // its drawing
  stage::SwatchPicker* cp1 = nullptr;
  std::unique_ptr<ToolPanel> panel_sp;
  std::unique_ptr<stage::RadioGroup> group;
  std::unique_ptr<SliderClass> slider;

 private:
  void showSlider(const QString& choice);

  stage::NodeRef spRef_, sp1Ref_;
  stage::ListenerId pressId_ = 0, releaseId_ = 0, leaveId_ = 0, pickId_ = 0, clickId_ = 0;
};
