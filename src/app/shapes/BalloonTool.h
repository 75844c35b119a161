#pragma once
// What the two speech-balloon tools share: a balloon as a movable object with a tail whose
// tip and control point are two draggable handles, the tail recomputed when a handle is let
// go, and the panel that sets the outline's thickness, the outline and fill colours through
// the shared picker and burns the balloon into the picture.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/shapes/BalloonKind.h"
#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"

class PanelSlider;
class LabelButton;
class ToolPanel;
namespace stage {
struct Event;
class Graphics;
}  // namespace stage

class BalloonTool : public Tool {
 public:
  ~BalloonTool() override;

  // Makes a balloon and opens the panel, or refuses while a balloon of this kind lives.
  void onButtonTap() override;
  // Builds the balloon and the panel.
  void makeBalloonAndPanel();
  void onPanelTap(const QString& name, stage::Event& e);
  void onColorPicked(stage::Event& e);
  void onSliderReleased(const QString& name, double value) override;
  void closePanel();
  // Taken off the lane: the panel goes with the tool.
  void onTakenOffLane() override;

  // Called by the root when a tail handle is let go; each does nothing unless the tool
  // holds a live balloon of its own.
  void refreshAnchor();          // the tail anchor for the tip's current position
  void redrawStraightTail();     // the shape with a straight tail
  void redrawCurvedTail();       // the shape with a tail curved through the control handle
  void recentreControlHandle();  // the control handle to its home for the tip and anchor

  bool panelOpen() const;
  // Whether the balloon this tool made last is still a live movable object.
  bool holdsBalloon() const;
  const BalloonKind& kind() const { return kind_; }

  std::uint32_t fillColor = 0xF8F8F8;                // fill
  std::uint32_t lineColor = 0x555555;                // outline
  double lineThickness = 3;                          // outline thickness
  int anchorIndex = 0;                               // the tail anchor: an entry of the outline table
  QString colorRole = QStringLiteral("background");  // "line" picks the outline colour
  QPointF startPoint;
  std::vector<BalloonKind::Entry> outline;  // the outline table

  // The balloon made last: its container, its shape drawing and its two handles.
  stage::NodeRef balloonRef, shapeRef, tipHandleRef, controlHandleRef;

  // The panel and its controls, while it is open.
  std::unique_ptr<ToolPanel> toolPanel;
  std::unique_ptr<LabelButton> thicknessLabel, lineColorLabel, fillColorLabel, pasteLabel;
  stage::NodeRef highlight;
  std::unique_ptr<PanelSlider> slider;

 protected:
  BalloonTool(Editor* root, std::unique_ptr<stage::Clip> button, const BalloonKind& kind);

 private:
  bool liveBalloonOfKind() const;
  void buildBalloon();
  void buildPanel();
  void moveHighlight(const LabelButton& label);
  void openPalette(const QString& target);
  void removeSlider();
  void dropPicker();
  // The four callbacks' work, for a balloon whose parts are there (registered or not yet).
  bool hasParts() const;
  void chooseAnchor();
  void drawStraightTail();
  void drawCurvedTail();
  void placeControlHandle();
  // Clears the shape drawing and starts the outline's path at the start point.
  stage::Graphics* beginOutline();
  void endOutline(stage::Graphics& g);
  static void drawEntry(stage::Graphics& g, const BalloonKind::Entry& e);
  stage::Graphics* shapeGraphics() const;
  QPointF tip() const;
  QPointF control() const;

  const BalloonKind& kind_;
  stage::NodeRef pickerRef_;
  stage::ListenerId pickId_ = 0;
};
