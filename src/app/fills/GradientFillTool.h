#pragma once
// Tool 33, gradient fill: fills the selected text's letters, or a shape object's drawing,
// with a repeating linear or radial gradient whose stops come from the colour-point bar.
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/effects/ColorPointBar.h"
#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"
#include "stage/geom/Matrix.h"
#include "stage/text/StyleSheet.h"

class PanelSlider;
class TwoStateSwitch;
class ToolPanel;
namespace stage {
class Container;
class PushButton;
class TextField;
}  // namespace stage

class GradientFillTool : public Tool {
 public:
  static constexpr int kNumber = 33;
  GradientFillTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~GradientFillTool() override;

  ColorPointBar bar;

  // ---- the gradient of the current opening ----
  std::vector<std::uint32_t> gradient_colors{0xFFFFFF};
  std::vector<double> gradient_alphas{1};
  std::vector<double> gradient_ratios{0};
  stage::Matrix gradientMatrix;
  QString gradientType = QStringLiteral("linear");
  bool radialChosen = false;
  int angle = 0;
  int appliedAngle = 0;
  int lastRotation = 0;
  bool angleChanged = false;
  bool scaleChanged = false;
  double gradientScale = 1;
  stage::NodeRef filledLetters;  // the letters moved into the fill group (a text)
  stage::NodeRef drawingCopy;    // the drawing copy inside the fill group (a shape object)
  stage::NodeRef fillGroup;
  QRectF paintRect;
  stage::StyleSheet style_sheet;

  // ---- the panel while it is open ----
  stage::Container* panelSheet = nullptr;
  stage::Node* closeButton = nullptr;
  stage::TextField* hintText = nullptr;
  stage::PushButton* pasteButton = nullptr;
  stage::PushButton* transparencyButton = nullptr;
  stage::PushButton* angleButton = nullptr;
  stage::PushButton* halveButton = nullptr;
  stage::PushButton* doubleButton = nullptr;
  TwoStateSwitch* linearRadialSwitch = nullptr;  // frame 1 linear, frame 2 radial
  stage::TextField* colorCaption = nullptr;
  std::unique_ptr<PanelSlider> angleSlider;  // kind 12, report name "angle"
  bool panelUsable = false;                  // the panel was built with a usable selection

  void onButtonTap() override;
  void buildPanel();
  void onPanelPress(stage::Event& e);
  void onPanelRelease(stage::Event& e);
  void onSliderReleased(const QString& name, double value) override;
  void applyAngleAndScale();
  void closePanel();
  bool panelOpen() const { return panelSheet != nullptr; }

  // The matrix an opening makes for a paint box w x h: the gradient spans the longer side,
  // turned 90 degrees for a box taller than wide.
  static stage::Matrix openingMatrix(double w, double h);

 private:
  bool usable() const;
  void buildFill();
  void handOver(const ColorPointBar::Stops& s);
  void paint();
  void removeSlider();
  QString pressedName(stage::Node* n) const;

  std::unique_ptr<ToolPanel> sheet_;
  stage::ListenerId pickId_ = 0;
};
