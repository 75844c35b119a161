#pragma once
// Tool 33, gradient fill: fills the selected text's letters, or a shape object's drawing,
// with a repeating linear or radial gradient whose stops come from the colour-point bar.
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tools/ColorPointBar.h"
#include "app/tools/Tools.h"
#include "stage/display/NodeRef.h"
#include "stage/geom/Matrix.h"
#include "stage/text/StyleSheet.h"

class SliderClass;
class ToggleI;
class ToolPanel;
namespace stage {
class Container;
class PushButton;
class TextField;
}  // namespace stage

class Gradation : public Tools {
 public:
  static constexpr int kNumber = 33;
  Gradation(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Gradation() override;

  ColorPointBar bar;

  // ---- the gradient of the current opening ----
  std::vector<std::uint32_t> gradient_colors{0xFFFFFF};
  std::vector<double> gradient_alphas{1};
  std::vector<double> gradient_ratios{0};
  stage::Matrix gradient_mtx;
  QString gradientType = QStringLiteral("linear");
  bool toggle_bl = false;
  int angle = 0;
  int beforeAngle = 0;
  int beforeLotate = 0;
  bool changeAngle_bl = false;
  bool changeScale_bl = false;
  double gradientScale = 1;
  stage::NodeRef tmp_txt;  // the letters moved into the fill group (a text)
  stage::NodeRef tmp_sp;   // the drawing copy inside the fill group (a shape object)
  stage::NodeRef fill_group;
  QRectF paintRect;
  stage::StyleSheet style_sheet;

  // ---- the panel while it is open ----
  stage::Container* panel_sp = nullptr;
  stage::Node* remove_btn = nullptr;
  stage::TextField* b_txt = nullptr;
  stage::PushButton* paste_btn = nullptr;
  stage::PushButton* alpha_btn = nullptr;
  stage::PushButton* angle_btn = nullptr;
  stage::PushButton* scale_btn = nullptr;
  stage::PushButton* scale1_btn = nullptr;
  ToggleI* toggle_btn = nullptr;  // frame 1 linear, frame 2 radial
  stage::TextField* color_txt = nullptr;
  std::unique_ptr<SliderClass> angleSlider;  // kind 12, report name "angle"
  bool text_bl = false;                      // the panel was built with a usable selection

  void exe() override;
  void panel();
  void mouseDown(stage::Event& e);
  void mouseUp(stage::Event& e);
  void releaseSlider(const QString& name, double value) override;
  void changeAngle();
  void remove1();
  bool panelOpen() const { return panel_sp != nullptr; }

  // The matrix an opening makes for a paint box w x h (sets the angles as a side effect).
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
