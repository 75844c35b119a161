#pragma once
// Tool 51, blur brush: the user draws strokes on the stroke surface, steps through them, and
// on "ぼかし決定" the photo under them is blurred into the drawing layer (the root's apply).
#include <QString>
#include <memory>

#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/BlurFilter.h"

class PanelSlider;
class ToolPanel;
namespace stage {
class Container;
class RadioGroup;
}  // namespace stage

class BlurBrushTool : public Tool {
 public:
  static constexpr int kNumber = 51;
  BlurBrushTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~BlurBrushTool() override;

  void onButtonTap() override;
  void onTakenOffLane() override;
  // A press on the panel, dispatched by the pressed control's name.
  void onPanelPress(stage::Event& e);
  void onSliderReleased(const QString& name, double value) override;
  void closePanel();

  double blurX = 30, blurY = 30;           // the apply's blur amounts
  double penWidth = 5;                     // the stroke width last set here
  stage::Container* panelSheet = nullptr;  // the panel while open
  // Picture undos taken by the undo button and not yet redone, as 0 or below.
  int pictureStepsBack = 0;
  const double touchKnobStart = 30;  // where the offset slider's knob starts
  // The sample's filter, made anew at every slider release.
  std::unique_ptr<stage::BlurFilter> sampleFilter;

  // The panel while it is on the screen (panelSheet, checked against the tree).
  stage::Container* panel() const;
  stage::RadioGroup* group() const { return choiceGroup_.get(); }
  // The slider on show, else null.
  PanelSlider* slider() const { return slider_.get(); }
  stage::Container* sample() const;

 private:
  void buildPanel();
  void drawSample();
  void chooseSlider(const QString& name);
  void removeSlider();
  void undo();
  void redo();

  std::unique_ptr<ToolPanel> panel_;
  std::unique_ptr<stage::RadioGroup> choiceGroup_;
  std::unique_ptr<PanelSlider> slider_;
  stage::NodeRef sample_;
};
