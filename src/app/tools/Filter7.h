#pragma once
// Tool 28, the gradient glow: a glow on the selected object's letters or on the whole
// object, coloured along its width by the stops of the tool's colour-point bar.
#include <QString>
#include <memory>
#include <vector>

#include "app/tools/FilterBinding.h"
#include "app/tools/ColorPointBar.h"
#include "app/tools/Tools.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/Filter.h"

class SliderClass;
class ToggleI;
class ToolPanel;
namespace stage {
class Container;
class GradientGlowFilter;
class PushButton;
class RadioButton;
class RadioGroup;
class TextField;
}  // namespace stage

class Filter7 : public Tools {
 public:
  static constexpr int kNumber = 28;
  Filter7(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Filter7() override;

  // The colour-point bar with its state, kept while the tool is on the lane.
  ColorPointBar bar;

  // ---- state kept from one opening to the next ----
  double blurX = 0;  // the last blurs set with the tool; they place the width and height knobs
  double blurY = 0;
  QString gradientType = QStringLiteral("outer");  // given to the target's filter at each rebuild
  bool toggle_bl = false;                          // inner (true) or outer
  bool text_bl = false;                            // the panel was built with a usable selection
  QString selectedAlpha = QStringLiteral("font_alpha");
  QString old_selectedAlpha;

  // The lists bound at the last opening (or selection change) and their filters; null when
  // the tool has made none or the object's lists are gone.
  stage::FilterList* effect_ary() const;
  stage::FilterList* effect_bg_ary() const;
  stage::GradientGlowFilter* gradient_glow_filter() const;
  stage::GradientGlowFilter* gradient_glow_bg_filter() const;
  // The letters' filter while the target switch shows frame 1, else the whole-object one.
  stage::GradientGlowFilter* targetFilter() const;

  // ---- the panel's controls while it is open ----
  stage::Container* panel_sp = nullptr;
  stage::Node* remove_btn = nullptr;
  stage::TextField* b_txt = nullptr;
  stage::PushButton* paste_btn = nullptr;
  stage::PushButton* alpha_btn = nullptr;
  stage::TextField* f_txt = nullptr;
  ToggleI* toggle_btn = nullptr;   // frame 1 outer, frame 2 inner
  ToggleI* toggle7_btn = nullptr;  // frame 1 the letters, frame 2 the whole object
  stage::TextField* toggle7_txt = nullptr;
  std::unique_ptr<stage::RadioGroup> alphaGrp;
  std::unique_ptr<SliderClass> slider;  // the width or height slider, when up

  void exe() override;
  void panel();
  void mouseDown(stage::Event& e);
  void mouseUp(stage::Event& e);
  void alphaButton(stage::Event& e);
  void selectSlider();
  void releaseSlider(const QString& name, double value) override;
  void switchFilter();
  void toggle7(stage::Event& e);
  // A touched text's box flag: the target switch shows for "aru" only.
  void changeToggle(const QString& boxFlag);
  // The selection changed while the panel is open: the tool follows the new object.
  void selectionChanged();
  void remove1();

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
