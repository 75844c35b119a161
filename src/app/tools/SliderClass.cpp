/*
 * Shows a track with a draggable knob on the root and turns the knob's x into a value for one
 * setting. A press starts the drag, moves resize the blue bar, and letting go stops the drag and
 * reports the value; nothing is reported while dragging. The table row for the slider's kind gives
 * the formula. Kinds 1 to 3 write straight to the root, and the others go by name to the receiver.
 */
#include "app/tools/SliderClass.h"

#include <cmath>

#include "app/ArtClip.h"
#include "app/Main.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"
#include "app/tools/SliderReceiver.h"

namespace {

// One row of the value table. For kind 102 a knob at 425 gives (425 - 200) * 4 / 450 + 1 = 3.
struct Kind {
  unsigned num;
  const char* name;
  double origin;  // the x the value is measured from
  double mul, div;  // value = (x - origin) * mul / div + offset, in that order
  double offset;
  bool whole;     // floor of the value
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

// Takes x as given, with no clamp to the track, and returns nothing for a kind that has no row,
// such as 7.
std::optional<SliderClass::Report> SliderClass::valueAt(unsigned kind, double x) {
  for (const Kind& k : kKinds) {
    if (k.num != kind) continue;
    // Multiplied before divided, so the whole kinds land exactly on their integers.
    double v = (x - k.origin) * k.mul / k.div;
    // Floor, not truncation: for kind 30, x 208 gives 80 / 45 = 1.78 and reads 1, while x 199
    // gives -0.22 and reads -1.
    if (k.whole) v = std::floor(v);
    return Report{QString::fromLatin1(k.name), v + k.offset};
  }
  return std::nullopt;
}

SliderClass::SliderClass(Main* container, unsigned kind, std::uint32_t, SliderReceiver* receiver)
    : lane_mc(container), num(kind), dest(receiver) {}

SliderClass::~SliderClass() { remove(); }

// Removes an earlier track and knob first, so one slider never shows two. The start x isn't held
// to the track.
void SliderClass::add(double x) {
  remove();
  auto track = ArtClip::clip(QStringLiteral("Bar"), QRectF(-14, -24, 478, 48));
  track->setName(QStringLiteral("back_mc"));
  track->setPosition(kTrackX, kTrackY);
  track->setMouseEnabled(false);
  track->setMouseChildren(false);
  auto fill = std::make_unique<stage::Container>(QStringLiteral("blue_mc"));
  fill->graphics().beginFill(0x0000FF);
  fill->graphics().drawRect(0, -15, 450, 30);
  fill->graphics().endFill();
  blue_mc = track->add(std::move(fill));

  auto knob = ArtClip::clip(QStringLiteral("MyPoint"), QRectF(-30, -30, 60, 60));
  knob->setMouseChildren(false);
  knob->setPosition(x, kTrackY);
  knob->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onPress(e); });
  knob->addEventListener(stage::EventType::Move, [this](stage::Event& e) { onMove(e); });
  knob->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onLetGo(e); });
  knob->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { onLetGo(e); });

  back_mc = lane_mc->add(std::move(track));
  round_mc = lane_mc->add(std::move(knob));
  trackRef_ = back_mc->ref();
  knobRef_ = round_mc->ref();
  updateFill();
}

// Reaches both parts through their references and empties these at the end, so a second call finds
// nothing to do.
void SliderClass::remove() {
  if (stage::Node* knob = knobRef_.get()) {
    knob->removeEventListeners(stage::EventType::Press);
    knob->removeEventListeners(stage::EventType::Move);
    knob->removeEventListeners(stage::EventType::Release);
    knob->removeEventListeners(stage::EventType::Leave);
    if (dragging_ && lane_mc) {
      // A drag of some other node is left running.
      if (stage::Dispatcher* d = lane_mc->services.input; d && d->dragNode() == knob) d->stopDrag();
    }
    if (stage::Node* parent = knob->parent()) parent->remove(knob);
  }
  if (stage::Node* track = trackRef_.get()) {
    if (stage::Node* parent = track->parent()) parent->remove(track);
  }
  knobRef_ = trackRef_ = stage::NodeRef();
  round_mc = nullptr;
  back_mc = nullptr;
  blue_mc = nullptr;
  dragging_ = false;
  pressed_ = false;
}

void SliderClass::onPress(stage::Event& e) {
  if (!round_mc) return;
  pressed_ = true;
  // Counts presses over the slider's whole life; remove doesn't reset it. Skew compares press
  // counts to tell a new release from a repeated report.
  ++presses_;
  pressPos_ = e.stagePos;
  moved_ = false;
  pressKnobX_ = round_mc->x();
  // The zero-height rectangle holds the knob to the track's line, so it moves sideways only.
  if (stage::Dispatcher* d = lane_mc->services.input)
    d->startDrag(round_mc, false, QRectF(kTrackX, kTrackY, kTrackLength, 0));
  dragging_ = true;
  if (stage::Stage* s = lane_mc->stage()) s->setFrameRate(24);
}

void SliderClass::onMove(stage::Event&) {
  if (pressed_) moved_ = true;
  updateFill();
}

// Bound to both Release and Leave, so one gesture may report twice. A receiver that adds up values
// must allow for that, as Skew does.
void SliderClass::onLetGo(stage::Event& e) {
  if (!round_mc) return;
  // The drag puts the knob on the track at the release; a knob released without a move
  // stays where its owner placed it, even off the track, and reports that place.
  if (pressed_ && !moved_ && e.stagePos == pressPos_) round_mc->setX(pressKnobX_);
  if (dragging_) {
    if (stage::Dispatcher* d = lane_mc->services.input; d && d->dragNode() == round_mc) d->stopDrag();
    dragging_ = false;
  }
  pressed_ = false;
  updateFill();
  if (stage::Stage* s = lane_mc->stage()) s->setFrameRate(5);
  report();  // last: the receiver may remove this slider
}

// The scale is the knob's share of the track length, so the bar ends under the knob.
void SliderClass::updateFill() {
  if (blue_mc && round_mc) blue_mc->setScaleX((round_mc->x() - kTrackX) / kTrackLength);
}

void SliderClass::report() {
  const auto r = valueAt(num, round_mc->x());
  if (!r) return;
  switch (num) {
    case 1: lane_mc->penWidth = r->value; break;
    case 2: lane_mc->penAlpha = r->value; break;
    case 3: lane_mc->eraseWidth = r->value; break;
    default:
      // Nothing may touch a member after this call, since the receiver can destroy the slider.
      // Without a receiver the value is dropped.
      if (dest) dest->releaseSlider(r->name, r->value);
  }
}
