#pragma once
// Tool 30, 3D tilt: puts the selected text into a layer that tilts in depth under a
// perspective, turns about the axis facing the viewer, and then burns the text into the
// picture or deletes it.
#include <QPointF>
#include <QString>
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
class TextField;
}  // namespace stage

class TiltTool : public Tool {
 public:
  static constexpr int kNumber = 30;
  TiltTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~TiltTool() override;

  void onButtonTap() override;
  void onTakenOffLane() override;
  // Builds the 3D layer round the selected text and the panel.
  void buildLayerAndPanel();
  // The panel's press handler, by the pressed control.
  void onPanelPress(stage::Event& e);
  // Shows the slider of a radio choice ("fieldOfView", "axis_X" or "axis_Y").
  void showSlider(const QString& choice);
  // Moves a scale caption so that its words stand over screen x.
  static void placeOver(stage::TextField& f, double x);
  void onSliderReleased(const QString& name, double value) override;
  // Adds to the layer's turn about the axis facing the viewer.
  void rotateLayer(double degrees);
  // The vanishing-point picker's press handler (stage coordinates).
  void onPickerPress(stage::Event& e);
  void closePanel();

  bool panelOpen() const;
  stage::Container* panelSheet() const;
  stage::Container* layer() const;
  stage::Container* picker() const;
  stage::Node* marker() const { return marker_.get(); }
  PanelSlider* slider() const { return slider_.get(); }
  // The projection the layer gets at its next release or picker press.
  const stage::ProjectionSettings& projection() const { return projection_; }

  // Kept from one opening to the next.
  double fieldOfView = 55;
  double rotationX = 0, rotationY = 0;
  int vanishingCell = 0;  // the vanishing-point cell, 1 .. 9 column by column; 0 none yet

 private:
  void buildPanel();
  void openPicker();
  void closePicker();
  void attachProjection();
  void commit();
  void deleteText();
  // The selected object's size as shown, without the selection frame.
  QPointF shownSize() const;

  stage::ProjectionSettings projection_;
  std::unique_ptr<ToolPanel> panel_;
  std::unique_ptr<stage::RadioGroup> choiceGroup_;
  std::unique_ptr<PanelSlider> slider_;
  stage::NodeRef layer_, picker_, marker_;
  stage::NodeRef scaleLeft_, scaleMiddle_, scaleRight_;
};
