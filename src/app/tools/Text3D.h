#pragma once
// Tool 30, 3D tilt: puts the selected text into a layer that tilts in depth under a
// perspective, turns about the axis facing the viewer, and then burns the text into the
// picture or deletes it.
#include <QPointF>
#include <QString>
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
class TextField;
}  // namespace stage

class Text3D : public Tools {
 public:
  static constexpr int kNumber = 30;
  Text3D(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Text3D() override;

  void exe() override;
  void remove() override;
  // Builds the 3D layer round the selected text and the panel.
  void panel();
  // The panel's press handler, by the pressed control.
  void downPanel(stage::Event& e);
  // Shows the slider of a radio choice ("fieldOfView", "axis_X" or "axis_Y").
  void selectSlider(const QString& choice);
  // Moves a scale caption so that its words stand over screen x.
  static void placeOver(stage::TextField& f, double x);
  void releaseSlider(const QString& name, double value) override;
  // Adds to the layer's turn about the axis facing the viewer.
  void rotation3D(double degrees);
  // The vanishing-point picker's press handler (stage coordinates).
  void tapPoint(stage::Event& e);
  void remove1();

  bool panelOpen() const;
  stage::Container* panelSheet() const;
  stage::Container* layer() const;
  stage::Container* picker() const;
  stage::Node* marker() const { return marker_.get(); }
  SliderClass* slider() const { return slider_.get(); }
  // The projection the layer gets at its next release or picker press.
  const stage::ProjectionSettings& projection() const { return pp; }

  // Kept from one opening to the next.
  double angle = 55;
  double axis_X = 0, axis_Y = 0;
  int numShape = 0;  // the vanishing-point cell, 1 .. 9 column by column; 0 none yet

 private:
  void buildPanel();
  void openPicker();
  void closePicker();
  void attachProjection();
  void commit();
  void deleteText();
  // The selected object's size as shown, without the selection frame.
  QPointF shownSize() const;

  stage::ProjectionSettings pp;
  std::unique_ptr<ToolPanel> panel_;
  std::unique_ptr<stage::RadioGroup> alphaGrp_;
  std::unique_ptr<SliderClass> slider_;
  stage::NodeRef in_sp_, picker_, marker_;
  stage::NodeRef scaleLeft_, scaleMiddle_, scaleRight_;
};
