#pragma once
// The shared machinery of the effect tools (blur, glow, bevel, hard-rim glow, drop shadow):
// the effect panel with its value labels, one slider, colour control and two switches, and
// the filters an opening appends to the selected object's effect lists. Each tool is this
// machinery with its own Profile.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/effects/FilterBinding.h"
#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/Filter.h"

class PanelSlider;
class LabelButton;
class TwoStateSwitch;
class ToolPanel;
namespace stage {
class Container;
class PushButton;
class RadioButton;
class RadioGroup;
class Shape;
class TextField;
}  // namespace stage

class EffectTool : public Tool {
 public:
  // One value label: its caption, display name and key (the key is also the report name).
  struct Label {
    QString caption;
    QString name;
    QString key;
  };
  enum class ColorControl {
    None,            // no picker
    Swatch,          // the picker's swatch with the caption "color"
    LightAndShadow,  // two radio buttons choose the role and open the palette by code
  };
  // What one effect tool is: its filters, controls and messages.
  struct Profile {
    int number = 0;
    // A new letters' filter and a new whole-object filter, with their start settings.
    std::function<std::unique_ptr<stage::Filter>()> makeLetters, makeWhole;
    std::vector<Label> labels;
    ColorControl color = ColorControl::Swatch;
    bool innerOuter = true;
    // The blur tool treats a shape object as a text and needs no frame to change things.
    bool shapeAsText = false;
    QString refusal;                            // status line without a usable selection
    std::optional<std::uint32_t> refusalColor;  // unset: the line keeps its colour
    QString notice;                             // the panel's notice then
    double noticeSize = 38;
    QString noticeFamily;                   // empty: the default family
    bool statusOnShape = true;              // an opening on a shape object clears the line
    std::optional<std::uint32_t> shapeStatusColor;
  };

  ~EffectTool() override;

  // ---- state kept from one opening to the next ----
  double blurX = 0;  // the last blur widths set with the tool; they place the width knobs
  double blurY = 0;
  double transparency = 1;   // where the transparency knob starts
  bool innerChosen = false;  // inner (true) or outer, reset to outer at every opening
  QString selectedValueKey = QStringLiteral("font_alpha");
  QString shownSliderKey;
  QString colorRole = QStringLiteral("font");  // colour role: "light", else the shadow

  // The lists bound at the last opening (or selection change) and their filters; null when
  // the tool has made none or the object's lists are gone.
  stage::FilterList* lettersFilterList() const;
  stage::FilterList* wholeFilterList() const;
  stage::Filter* lettersFilter() const;
  stage::Filter* wholeFilter() const;

  // ---- the panel's controls while it is open ----
  stage::Container* panelSheet = nullptr;
  stage::Node* closeButton = nullptr;
  stage::PushButton* pasteButton = nullptr;
  TwoStateSwitch* innerOuterSwitch = nullptr;  // inner/outer: frame 1 outer, frame 2 inner
  TwoStateSwitch* targetSwitch = nullptr;      // target: frame 1 the letters, frame 2 the whole object
  stage::Shape* valueHighlight = nullptr;      // highlight behind the chosen value label
  stage::Shape* swatchCover = nullptr;         // the cover over the swatch of the light/shadow tool
  stage::TextField* noticeText = nullptr;
  std::map<QString, std::unique_ptr<LabelButton>> labels;   // by key
  std::map<QString, std::unique_ptr<PanelSlider>> sliders;  // by key; at most one is shown
  std::unique_ptr<stage::RadioGroup> colorRoleGroup;

  const Profile& profile() const { return profile_; }

  void onButtonTap() override;
  void buildPanel();
  void onPanelTap(const QString& name, stage::Event& e);
  void showSlider();
  void onSliderReleased(const QString& name, double value) override;
  void applyFilters();
  void onInnerOuterPress(stage::Event& e);
  void onColorPicked(stage::Event& e);
  void onColorRoleClick(stage::Event& e);
  // A touched text's box flag: the target switch shows for "aru" only.
  void onTextTouched(const QString& boxFlag);
  // The selection changed while the panel is open: the tool follows the new object.
  void selectionChanged();
  void closePanel();

 protected:
  EffectTool(Editor* root, std::unique_ptr<stage::Clip> button, Profile profile);

 private:
  using Binding = FilterBinding;
  bool usable() const;
  // The object the tool may change now, bound to fresh filters when the selection moved
  // to another object since the last binding; null when nothing may be changed.
  stage::Node* target();
  void bindTo(stage::Node& object);
  bool onShape(const stage::Node& object) const;
  // The filter a change on `object` goes to: by the target switch, or the whole-object
  // filter on a shape object.
  stage::Filter* filterOf(const stage::Node& object, bool letters) const;
  bool lettersChosen() const;
  void chooseValue(const QString& key);
  void refuse();
  void dropNotice();
  void removeSliders();
  QVariant roleShown_;  // the colour role the buttons show, kept through a refused tap
  void buildColorControl();

  Profile profile_;
  Binding letters_, whole_;
  stage::NodeRef boundObject_;
  std::unique_ptr<ToolPanel> sheet_;
  std::vector<stage::RadioButton*> radios_;
  stage::ListenerId innerOuterListenerId_ = 0, pickId_ = 0;
};

// The effect tool of number `tool` (22, 24 to 27) while it is on the lane, else null.
EffectTool* effectToolOf(Editor& editor, int tool);
