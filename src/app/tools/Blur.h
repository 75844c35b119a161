#pragma once
// Tool 51, blur brush: the user draws strokes on the stroke surface, steps through them, and
// on "ぼかし決定" the photo under them is blurred into the drawing layer (the root's apply).
#include <QString>
#include <memory>

#include "app/tools/Tools.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/BlurFilter.h"

class SliderClass;
class ToolPanel;
namespace stage {
class Container;
class RadioGroup;
}  // namespace stage

class Blur : public Tools {
 public:
  static constexpr int kNumber = 51;
  Blur(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Blur() override;

  void exe() override;
  void remove() override;
  // A press on the panel, dispatched by the pressed control's name.
  void functionSP(stage::Event& e);
  void releaseSlider(const QString& name, double value) override;
  void remove1();

  double blurX = 30, blurY = 30;  // the apply's blur amounts
  double penWidth = 5;            // the stroke width last set here
  stage::Container* panel_sp = nullptr;  // the panel while open
  // Picture undos taken by the undo button and not yet redone, as 0 or below.
  int minusDisplayBitmap = 0;
  const double touch = 30;  // where the offset slider's knob starts
  // The sample's filter, made anew at every slider release.
  std::unique_ptr<stage::BlurFilter> blurFilter;

  // The panel while it is on the screen (panel_sp, checked against the tree).
  stage::Container* panel() const;
  stage::RadioGroup* group() const { return alphaGrp_.get(); }
  // The slider on show, else null.
  SliderClass* slider() const { return slider_.get(); }
  stage::Container* sample() const;

 private:
  void buildPanel();
  void drawSample();
  void chooseSlider(const QString& name);
  void removeSlider();
  void undo();
  void redo();

  std::unique_ptr<ToolPanel> panel_;
  std::unique_ptr<stage::RadioGroup> alphaGrp_;
  std::unique_ptr<SliderClass> slider_;
  stage::NodeRef sample_;
};
