#pragma once
// Tool 20, skew: slants the selected object by adding each slider release to the skew angle
// of its x or y axis, so skews accumulate.
#include <QString>
#include <memory>

#include "app/lane/Tool.h"

class PanelSlider;
class LabelButton;
class ToolPanel;
namespace stage {
struct Event;
class Shape;
}  // namespace stage

class SkewTool : public Tool {
 public:
  static constexpr int kNumber = 20;
  SkewTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~SkewTool() override;

  void onButtonTap() override;
  void onPanelTap(const QString& name, stage::Event& e);
  // Shows the slider of the chosen label (kind 103 or 104), the knob at x 400.
  void showSlider(unsigned kind);
  void onSliderReleased(const QString& name, double value) override;
  void closePanel();

  bool panelOpen() const;

  std::unique_ptr<ToolPanel> panel;
  std::unique_ptr<LabelButton> skewXLabel, skewYLabel;
  stage::Shape* highlight = nullptr;
  std::unique_ptr<PanelSlider> slider;

 private:
  bool usableSelection() const;
  void chooseLabel(LabelButton& label, unsigned kind);

  // Which slider and which press on its knob the last report taken came from, so that a
  // second report of one release changes the object only once while every new release
  // counts, at whatever spot.
  unsigned sliderSerial_ = 0;
  unsigned takenSlider_ = 0;
  unsigned takenPress_ = 0;
};
