#pragma once
// Tool 28, the gradient glow: a glow on the selected object's letters or on the whole
// object, coloured along its width by the stops of the tool's colour-point bar.
#include <QString>
#include <memory>
#include <vector>

#include "app/effects/FilterBinding.h"
#include "app/effects/ColorPointBar.h"
#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/Filter.h"

class PanelSlider;
class TwoStateSwitch;
class ToolPanel;
namespace stage {
class Container;
class GradientGlowFilter;
class PushButton;
class RadioButton;
class RadioGroup;
class TextField;
}  // namespace stage

class GradientGlowTool : public Tool {
 public:
  static constexpr int kNumber = 28;
  GradientGlowTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~GradientGlowTool() override;

  // The colour-point bar with its state, kept while the tool is on the lane.
  ColorPointBar bar;

  // ---- state kept from one opening to the next ----
  double blurX = 0;  // the last blurs set with the tool; they place the width and height knobs
  double blurY = 0;
  QString gradientType = QStringLiteral("outer");  // given to the target's filter at each rebuild
  bool innerChosen = false;                        // inner (true) or outer
  bool panelUsable = false;                        // the panel was built with a usable selection
  QString selectedValueKey = QStringLiteral("font_alpha");
  QString shownSliderKey;

  // The lists bound at the last opening (or selection change) and their filters; null when
  // the tool has made none or the object's lists are gone.
  stage::FilterList* lettersFilterList() const;
  stage::FilterList* wholeFilterList() const;
  stage::GradientGlowFilter* lettersGlow() const;
  stage::GradientGlowFilter* wholeGlow() const;
  // The letters' filter while the target switch shows frame 1, else the whole-object one.
  stage::GradientGlowFilter* targetFilter() const;

  // ---- the panel's controls while it is open ----
  stage::Container* panelSheet = nullptr;
  stage::Node* closeButton = nullptr;
  stage::TextField* hintText = nullptr;
  stage::PushButton* pasteButton = nullptr;
  stage::PushButton* transparencyButton = nullptr;
  stage::TextField* directionCaption = nullptr;
  TwoStateSwitch* innerOuterSwitch = nullptr;  // frame 1 outer, frame 2 inner
  TwoStateSwitch* targetSwitch = nullptr;      // frame 1 the letters, frame 2 the whole object
  stage::TextField* targetCaption = nullptr;
  std::unique_ptr<stage::RadioGroup> blurGroup;
  std::unique_ptr<PanelSlider> blurSlider;  // the width or height slider, when up

  void onButtonTap() override;
  void buildPanel();
  void onPanelPress(stage::Event& e);
  void onPanelRelease(stage::Event& e);
  void onBlurChoice(stage::Event& e);
  void showSlider();
  void onSliderReleased(const QString& name, double value) override;
  void applyFilters();
  void onTargetSwitchClick(stage::Event& e);
  // A touched text's box flag: the target switch shows for "aru" only.
  void onTextTouched(const QString& boxFlag);
  // The selection changed while the panel is open: the tool follows the new object.
  void selectionChanged();
  void closePanel();

 private:
  using Binding = FilterBinding;
  bool usable() const;
  bool lettersChosen() const;
  void bindTo(stage::Node& object);
  // The selected object, bound to fresh filters when it is not the one bound last.
  stage::Node* target();
  void handOver(const ColorPointBar::Stops& stops);
  // The display name a press on `n` counts as: the panel's or the bar's child holding it.
  QString pressedName(stage::Node* n) const;
  void removeSlider();

  Binding letters_, whole_;
  stage::NodeRef boundObject_;
  std::unique_ptr<ToolPanel> sheet_;
  std::vector<stage::RadioButton*> radios_;
  stage::ListenerId pickId_ = 0, targetId_ = 0;
};
