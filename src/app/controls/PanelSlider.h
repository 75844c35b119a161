#pragma once
// The one slider of every panel: a knob on a 450-px track from x 200 to 650 at y 1230; its
// kind turns the knob's x into a value, reported only when the finger lets go of or leaves
// the knob.
#include <QString>
#include <cstdint>
#include <optional>

#include "stage/display/Clip.h"
#include "stage/display/Container.h"
#include "stage/display/NodeRef.h"

class Editor;
class SliderReceiver;

class PanelSlider {
 public:
  static constexpr double kTrackX = 200, kTrackEnd = 650, kTrackY = 1230, kTrackLength = 450;

  // What a kind reports: its name (for 1-3, the root field it writes) and the value at knob x.
  struct Report {
    QString name;
    double value = 0;
  };
  // Nothing for a kind not in the table.
  static std::optional<Report> valueAt(unsigned kind, double x);

  // `color` is not used. `receiver` gets onSliderReleased for every kind but 1-3, which write the
  // root's penWidth, penAlpha and eraseWidth.
  PanelSlider(Editor* editor, unsigned kind, std::uint32_t color, SliderReceiver* receiver);
  ~PanelSlider();
  PanelSlider(const PanelSlider&) = delete;
  PanelSlider& operator=(const PanelSlider&) = delete;

  // Shows the slider with the knob at x (not clamped), on top of the root.
  void add(double x);
  // Takes knob and track off the screen and drops them; harmless when already done.
  void remove();
  // Kept for the pens after a colour change; the slider shows no pen sample.
  void onPenColorChange() {}
  // How many times the knob has been pressed: a report made under the same count as the
  // one before it belongs to the same release (the finger leaving the knob, then lifting).
  unsigned pressCount() const { return presses_; }

  Editor* editor = nullptr;
  unsigned kind = 0;
  SliderReceiver* receiver = nullptr;
  stage::Clip* knobClip = nullptr;      // the knob, MyPoint
  stage::Clip* trackClip = nullptr;     // the track, Bar
  stage::Container* fillBar = nullptr;  // the fill bar, a child of the track

 private:
  void onPress(stage::Event& e);
  void onMove(stage::Event& e);
  void onLetGo(stage::Event& e);
  void updateFill();
  void report();

  stage::NodeRef knobRef_, trackRef_;
  bool pressed_ = false;
  bool moved_ = false;
  bool dragging_ = false;
  unsigned presses_ = 0;
  double pressKnobX_ = 0;
  QPointF pressPos_;
};
