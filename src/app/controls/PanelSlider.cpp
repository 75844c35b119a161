/*
 * Shows a draggable knob on a track and turns its x into a named value. add() builds the nodes and
 * hooks the knob's events. A press starts the drag, moves only stretch the fill bar, and a release
 * or leave ends the drag and calls report(). That either writes a pen field of the editor or calls
 * the receiver, using the table behind valueAt(). The event closures hold this object, so remove()
 * unhooks them before the nodes go.
 */
#include "app/controls/PanelSlider.h"

#include <cmath>

#include "app/controls/ArtClip.h"
#include "app/editor/Editor.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"
#include "app/controls/SliderReceiver.h"

namespace {

// One row of the conversion from knob x to value. Changing a row also affects callers that place a
// knob by the reverse formula.
struct Kind {
  unsigned number;
  const char* name;
  double origin;    // the x the value is measured from
  double mul, div;  // value = (x - origin) * mul / div + offset, in that order
  double offset;
  bool whole;       // floor of the value
};

// Kinds 9 to 11 measure from one pixel left of the track, so they never report 0.
constexpr Kind kKinds[] = {
    {1, "penWidth", 200, 1, 15, 0, false},
    {2, "penAlpha", 200, 1, 450, 0, false},
    {3, "eraseWidth", 200, 1, 15, 0, false},
    {4, "bg_alpha", 200, 1, 450, 0, false},
    {5, "font_alpha", 200, 1, 450, 0, false},
    {6, "line_alpha", 200, 1, 450, 0, false},
    {8, "line_thickness", 200, 1, 45, 0, false},
    {9, "blurX", 199, 1, 45, 0, false},
    {10, "blurY", 199, 1, 45, 0, false},
    {11, "distance", 199, 1, 45, 0, false},
    {12, "angle", 200, 360, 450, 0, true},
    {14, "l_spacing", 200, 30, 450, 0, false},
    {15, "r_spacing", 200, 30, 450, 0, false},
    {16, "axis_X", 200, 360, 450, 0, true},
    {17, "axis_Y", 200, 360, 450, 0, true},
    {18, "box_w", 200, 50, 450, 0, false},
    {19, "box_r", 200, 100, 450, 0, false},
    {23, "start_line", 200, 200, 450, 0, false},
    {30, "mosaicW", 200, 10, 45, 0, true},
    {31, "block", 200, 3, 45, 0, true},
    {32, "touch", 200, 20, 45, 0, true},
    {33, "fieldOfView", 200, 18, 45, 0, true},
    {34, "size_btn", 200, 1, 5, 0, false},
    {102, "scale", 200, 4, 450, 1, false},
    {103, "skewX", 200, 150, 450, -75, false},
    {104, "skewY", 200, 150, 450, -75, false},
};

}  // namespace

// Kind 12 at x 425 gives 225 * 360 / 450 = 180; kind 102 runs from 1 at x 200 to 5 at x 650. The x
// is not limited to the track, so a place outside it gives a value outside that range.
std::optional<PanelSlider::Report> PanelSlider::valueAt(unsigned kind, double x) {
  for (const Kind& k : kKinds) {
    if (k.number != kind) continue;
    // Multiplied before divided, so the whole kinds land exactly on their integers.
    double v = (x - k.origin) * k.mul / k.div;
    // Floor goes down, not towards zero: kind 12 at x 199 gives -0.8 and so -1.
    if (k.whole) v = std::floor(v);
    return Report{QString::fromLatin1(k.name), v + k.offset};
  }
  return std::nullopt;
}

PanelSlider::PanelSlider(Editor* editor, unsigned kind, std::uint32_t, SliderReceiver* receiver)
    : editor(editor), kind(kind), receiver(receiver) {}

PanelSlider::~PanelSlider() { remove(); }

void PanelSlider::add(double x) {
  // A second add() replaces the slider on screen instead of stacking another.
  remove();
  auto track = ArtClip::clip(QStringLiteral("Bar"), QRectF(-14, -24, 478, 48));
  track->setName(QStringLiteral("back_mc"));
  track->setPosition(kTrackX, kTrackY);
  track->setMouseEnabled(false);
  track->setMouseChildren(false);
  auto fill = std::make_unique<stage::Container>(QStringLiteral("blue_mc"));
  fill->graphics().beginFill(0x0000FF);
  // Drawn at the full track length, so that the x scale is simply the filled share.
  fill->graphics().drawRect(0, -15, 450, 30);
  fill->graphics().endFill();
  fillBar = track->add(std::move(fill));

  auto knob = ArtClip::clip(QStringLiteral("MyPoint"), QRectF(-30, -30, 60, 60));
  knob->setMouseChildren(false);
  knob->setPosition(x, kTrackY);
  knob->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onPress(e); });
  knob->addEventListener(stage::EventType::Move, [this](stage::Event& e) { onMove(e); });
  knob->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onLetGo(e); });
  knob->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { onLetGo(e); });

  // Track before knob, so that the knob lies on top.
  trackClip = editor->add(std::move(track));
  knobClip = editor->add(std::move(knob));
  trackRef_ = trackClip->ref();
  knobRef_ = knobClip->ref();
  updateFill();
}

void PanelSlider::remove() {
  // Reached through the ref, since the knob may already have left with its parent.
  if (stage::Node* knob = knobRef_.get()) {
    knob->removeEventListeners(stage::EventType::Press);
    knob->removeEventListeners(stage::EventType::Move);
    knob->removeEventListeners(stage::EventType::Release);
    knob->removeEventListeners(stage::EventType::Leave);
    if (dragging_ && editor) {
      // The dispatcher may be dragging another node by now; that drag goes on.
      if (stage::Dispatcher* d = editor->services.input; d && d->dragNode() == knob) d->stopDrag();
    }
    if (stage::Node* parent = knob->parent()) parent->remove(knob);
  }
  if (stage::Node* track = trackRef_.get()) {
    if (stage::Node* parent = track->parent()) parent->remove(track);
  }
  // With everything cleared, a second call finds nothing to do; the destructor relies on this
  // after an explicit remove().
  knobRef_ = trackRef_ = stage::NodeRef();
  knobClip = nullptr;
  trackClip = nullptr;
  fillBar = nullptr;
  dragging_ = false;
  pressed_ = false;
}

void PanelSlider::onPress(stage::Event& e) {
  if (!knobClip) return;
  pressed_ = true;
  ++presses_;
  pressPos_ = e.stagePos;
  moved_ = false;
  // Taken before the drag starts, for onLetGo() to restore after a press without movement.
  pressKnobX_ = knobClip->x();
  if (stage::Dispatcher* d = editor->services.input)
    d->startDrag(knobClip, false, QRectF(kTrackX, kTrackY, kTrackLength, 0));
  dragging_ = true;
  // The stage runs at 24 frames a second during the drag and drops to 5 in onLetGo().
  if (stage::Stage* s = editor->stage()) s->setFrameRate(24);
}

void PanelSlider::onMove(stage::Event&) {
  // Moves can arrive without a press and must not count as dragging.
  if (pressed_) moved_ = true;
  updateFill();
}

// Serves both Release and Leave and does not require a press. If both arrive for one gesture, the
// second finds pressed_ and dragging_ already false, skips the restore and the drag stop, and
// reports again.
void PanelSlider::onLetGo(stage::Event& e) {
  if (!knobClip) return;
  // The drag puts the knob on the track at the release; a knob released without a move
  // stays where its owner placed it, even off the track, and reports that place.
  if (pressed_ && !moved_ && e.stagePos == pressPos_) knobClip->setX(pressKnobX_);
  if (dragging_) {
    if (stage::Dispatcher* d = editor->services.input; d && d->dragNode() == knobClip) d->stopDrag();
    dragging_ = false;
  }
  pressed_ = false;
  updateFill();
  if (stage::Stage* s = editor->stage()) s->setFrameRate(5);
  report();  // last: the receiver may remove this slider
}

void PanelSlider::updateFill() {
  // Knob at 425: 225 / 450 = 0.5, half the bar. A knob placed left of the track gives a negative
  // scale.
  if (fillBar && knobClip) fillBar->setScaleX((knobClip->x() - kTrackX) / kTrackLength);
}

// Kinds 1 to 3 go straight to the editor and never reach the receiver; the others need one, or the
// value is dropped. An unknown kind reports nothing.
void PanelSlider::report() {
  const auto r = valueAt(kind, knobClip->x());
  if (!r) return;
  switch (kind) {
    case 1: editor->penWidth = r->value; break;
    case 2: editor->penAlpha = r->value; break;
    case 3: editor->eraseWidth = r->value; break;
    default:
      if (receiver) receiver->onSliderReleased(r->name, r->value);
  }
}
