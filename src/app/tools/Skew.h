#pragma once
// Tool 20, skew: slants the selected object by adding each slider release to the skew angle
// of its x or y axis, so skews accumulate.
#include <QString>
#include <memory>

#include "app/tools/Tools.h"

class SliderClass;
class Text;
class ToolPanel;
namespace stage {
struct Event;
class Shape;
}  // namespace stage

class Skew : public Tools {
 public:
  static constexpr int kNumber = 20;
  Skew(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Skew() override;

  void exe() override;
  void panelFunc(const QString& name, stage::Event& e);
  // Shows the slider of the chosen label (kind 103 or 104), the knob at x 400.
  void selectSlider(unsigned kind);
  void releaseSlider(const QString& name, double value) override;
  void remove1();

  bool panelOpen() const;

  std::unique_ptr<ToolPanel> panel;
  std::unique_ptr<Text> blurX_myText, blurY_myText;
  stage::Shape* highlight = nullptr;
  std::unique_ptr<SliderClass> slider;

 private:
  bool usableSelection() const;
  void chooseLabel(Text& label, unsigned kind);

  // Which slider and which press on its knob the last report taken came from, so that a
  // second report of one release changes the object only once while every new release
  // counts, at whatever spot.
  unsigned sliderSerial_ = 0;
  unsigned takenSlider_ = 0;
  unsigned takenPress_ = 0;
};
