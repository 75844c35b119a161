#pragma once
// The gradient editor of the gradient tools: a bar on the tool's panel where taps add up to
// six colour points, each with a colour and its own transparency, whose order along the bar
// makes the gradient stops the tool draws with.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/controls/SliderReceiver.h"
#include "stage/display/NodeRef.h"
#include "stage/geom/Matrix.h"

class Editor;
class PanelSlider;
namespace stage {
class Container;
class Node;
class TextField;
struct Event;
}  // namespace stage

class ColorPointBar : public SliderReceiver {
 public:
  static constexpr int kMaxPoints = 6;
  static constexpr double kBarX = 20, kBarY = 100, kBarWidth = 510, kBarHeight = 30;

  // Gradient stops: three lists of one length, ratios 0 to 255 and never decreasing.
  struct Stops {
    std::vector<std::uint32_t> colors;
    std::vector<double> alphas;
    std::vector<double> ratios;
    bool operator==(const Stops&) const = default;
  };
  // Where the bars of the two gradient tools differ.
  struct Variant {
    int tool = 0;                    // the open-panel mark whose colour picks are taken
    std::uint32_t startColor = 0;    // `color` when the tool object is made
    std::uint32_t openFill = 0;      // the bar's fill when the panel opens
    bool openOutline = false;        // ... and whether it has its red outline then
    // "transparent" needs a focus name (else only a selected object), and its knob starts
    // at the focused slot's alpha (else at the current transparency).
    bool alphaByFocus = false;
    bool extendStops = false;        // transparent white end stops around the points' stops
    bool repaintAlways = false;      // repaint even without a usable selection
    bool closeCoverAfterPick = false;
    bool raiseOnPress = false;
    QString caption;                 // the transparency caption
    static Variant gradientFill();   // tool 33
    static Variant gradientGlow();   // tool 28
  };
  // What the bar asks of its tool.
  struct Hooks {
    std::function<bool()> usable;                // the selected object holds the selection frame
    std::function<bool()> selected;              // some object is selected
    std::function<void(const Stops&)> handOver;  // the new stops (after the variant's extension)
    std::function<void()> takeDownToolSlider;    // the tool's own open slider, if any
  };
  // One point slot: its colour (none for an uncoloured point) and transparency.
  struct Slot {
    std::optional<std::uint32_t> color;
    double alpha = 1;
  };

  ColorPointBar(Editor* editor, Variant variant, Hooks hooks);
  ~ColorPointBar() override;
  ColorPointBar(const ColorPointBar&) = delete;
  ColorPointBar& operator=(const ColorPointBar&) = delete;

  const Variant& variant() const { return variant_; }

  // ---- state kept while the tool is on the lane ----
  std::array<Slot, kMaxPoints> pointSlots{};
  unsigned pointCount = 0;
  QString focusName;
  double transparency = 1;
  std::uint32_t color = 0;
  stage::Matrix barMatrix;

  // ---- while the panel is open with a usable selection ----
  stage::Container* barNode = nullptr;
  std::array<stage::Container*, kMaxPoints> points{};  // point0 .. point5, null until made
  std::unique_ptr<PanelSlider> alphaSlider;            // kind 5, report name "font_alpha"
  stage::TextField* transparencyCaption = nullptr;

  // Every opening starts the slots afresh.
  void resetSlots();
  // Builds the bar, without points, into the tool panel.
  void make(stage::Container& panel);
  // The panel closes: points, slider and caption go; slots, focus, transparency and colour stay.
  void remove();

  // The clearing step of every press on the panel: open sliders and the caption come down.
  void takeDownSliders();
  // A press on the panel's element `name`; false when the bar has no such case.
  bool press(const QString& name, stage::Event& e);
  // A release over, or the finger leaving, the element `name`; false when not a point.
  bool release(const QString& name);

  void createPoint(double x);
  void onColorPicked(std::uint32_t picked);
  void repaintPoint(const QString& cause);
  void preview();
  void onSliderReleased(const QString& name, double value) override;

  // The stops of the points as they lie now, before the variant's extension.
  Stops stops() const;
  // The stops shown on the bar and handed to the tool.
  Stops shownStops() const;
  // The focused point's slot, or -1 when the focus names no point slot.
  int focusSlot() const;
  stage::Container* point(int i) const;
  // A point's ratio from its x on the bar.
  static int ratioAt(double x);

 private:
  void paintBar(const Stops* s);
  void paintPoint(stage::Container& p, std::uint32_t rgb, double alpha, double needleWidth);
  void showSlider(double knobX);
  void showCaption();
  void dropCaption();

  Editor* editor_;
  Variant variant_;
  Hooks hooks_;
  stage::NodeRef barRef_, captionRef_;
  std::array<stage::NodeRef, kMaxPoints> pointRefs_{};
};
