#pragma once
// Tool 35, crop: a pink frame with four edge handles over the picture and a panel with its
// size readouts; "OK" merges the drawing layer into the photo and cuts both layers to the
// frame as a new generation of the picture history.
#include <QRect>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "app/lane/Tool.h"

class ToolPanel;
namespace stage {
class Container;
class PushButton;
class TextField;
}  // namespace stage

class CropTool : public Tool {
 public:
  static constexpr int kNumber = 35;
  static constexpr double kFrameSize = 250;

  CropTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~CropTool() override;

  // The frame ("35", a child of the picture container above the drawing layer) and its
  // handles "x1" (left), "x2" (right), "y1" (top), "y2" (bottom); null while closed.
  stage::Container* cropFrame = nullptr;
  stage::Container* leftHandle = nullptr;
  stage::Container* rightHandle = nullptr;
  stage::Container* topHandle = nullptr;
  stage::Container* bottomHandle = nullptr;

  // The panel and its controls; null while closed.
  stage::Container* panelSheet = nullptr;
  stage::Node* closeButton = nullptr;
  stage::PushButton* okButton = nullptr;
  stage::PushButton* widthPlusButton = nullptr;    // width + 1
  stage::PushButton* widthMinusButton = nullptr;   // width - 1
  stage::PushButton* heightPlusButton = nullptr;   // height + 1
  stage::PushButton* heightMinusButton = nullptr;  // height - 1
  stage::TextField* widthReadout = nullptr;        // "W：" + frame width
  stage::TextField* heightReadout = nullptr;       // "H：" + frame height
  bool pressPending = false;                       // a press on the frame or a handle is pending

  void onButtonTap() override;
  // Builds the frame over the picture and the panel.
  void buildFrameAndPanel();
  // Taps on the panel, by the tapped control's name.
  void onPanelTap(const QString& name);
  // Press, and release or leave, on the frame or a handle.
  void onFramePress(stage::Event& e);
  void onFrameRelease(stage::Event& e);
  void closePanel();
  // Taken off the lane: an open frame and panel go with it.
  void onTakenOffLane() override;

  // The part of the picture "OK" would cut out, in picture pixels: the frame's rectangle
  // corner with the frame's bounds as its size; none while closed or when the frame shows
  // no area.
  std::optional<QRect> cropRect() const;

 private:
  void addHandle(stage::Container*& handle, const QString& name, double x, double y, double cx, double cy);
  void listen(stage::Node& part);
  // Draws the frame's rectangle between the handles' edges with an outline of `outline`.
  void drawFrame(double outline);
  // The rectangle the frame draws, with its outline and any stretching, in picture pixels:
  // what the readouts show and the crop cuts (the handles' circles are no part of it).
  QSizeF shownSize() const;
  void showReadouts();
  void stretch(bool horizontally, double by);
  void crop();
  void stopDrag();
  // Forgets the frame's pointers once the frame has gone with the picture.
  bool frameAlive();

  std::unique_ptr<ToolPanel> panel_;
  stage::NodeRef frameRef_;
  QString pressedPart_;  // the part the pending press went to
};
