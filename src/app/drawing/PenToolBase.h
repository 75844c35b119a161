#pragma once
// What the pen and the drawing pen share: their panel sheet below the picture, the size,
// transparency and touch sliders (one shown at a time), the pen sample, and the colour
// picks from the shared picker, which they take whatever panel the mark names.
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"

class PanelSlider;
class ToolPanel;
namespace stage {
class Container;
class Shape;
}  // namespace stage

class PenToolBase : public Tool {
 public:
  // The slider buttons, by role.
  static inline const QString kSize = QStringLiteral("size");
  static inline const QString kAlpha = QStringLiteral("alpha");
  static inline const QString kTouch = QStringLiteral("touch");
  // The width every opening starts with.
  static constexpr double kOpeningWidth = 20;
  // Where the pen sample's circle is centred in the sheet.
  static constexpr double kSampleX = 680, kSampleY = 62;

  ~PenToolBase() override;

  double touchKnobStart = 30;  // the reading the touch knob starts at, whatever the offset
  QString shownSliderButton;   // the slider button chosen last
  std::map<QString, std::unique_ptr<PanelSlider>> sliders;  // by button; at most one shown
  stage::Shape* penSample = nullptr;  // the pen sample, in the sheet while open

  bool isOpen() const;
  stage::Container* sheet() const;

  // Shows the slider of a button, rebuilt also when it is the one shown.
  void showSlider(const QString& button);
  // The touch slider's report: the finger offset.
  void onSliderReleased(const QString& name, double value) override;
  // A colour picked in the shared picker becomes the pen colour.
  void onColorPicked(stage::Event& e);
  // Redraws the sample with the current width and finger offset.
  void drawSample();

 protected:
  PenToolBase(Editor* root, std::unique_ptr<stage::Clip> button);

  // The sheet at y 950, 650 high and unnamed, on top of the root, with its close square;
  // taps other than on the close square go to `onTap` by the tapped control's name.
  void openSheet(std::function<void(const QString&, stage::Event&)> onTap);
  void addSample();
  // Hooks onColorPicked to the picker the text style service has just made.
  void hookPicker();
  // Unhooks onColorPicked and drops the picker from `container`.
  void dropPicker(stage::Node& container);
  void removeSliders();
  // Takes the sheet off the root with everything in it.
  void closeSheet();

  // The pen's own close, run by the sheet's close square.
  virtual void closePanel() = 0;

 private:
  std::unique_ptr<ToolPanel> panel_;
  stage::NodeRef pickerRef_;
  stage::ListenerId pickId_ = 0;
};
