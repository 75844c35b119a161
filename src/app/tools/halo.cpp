/*
 * Draws a ring of thin triangular rays as a movable object over the picture, with a panel that
 * restyles it live. exe() has panel() build the ring and the controls; a radio choice brings up a
 * slider, whose values arrive in releaseSlider(), and a colour pick arrives in colorPicTest().
 * Both end in repaint(), which redraws the ring from the stored values. remove1() takes the
 * controls and the ring's listeners away but leaves the ring itself in place. The ring can vanish
 * while the panel is open, so it is reached through node references.
 */
#include "app/tools/halo.h"

#include <cmath>
#include <numbers>

#include "app/CaptionButton.h"
#include "app/Main.h"
#include "app/tools/Setting.h"
#include "app/tools/SliderClass.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/input/Dispatcher.h"
#include "stage/input/Event.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/kit/SwatchPicker.h"

namespace {

constexpr double kCentre = 300;  // O, the ring's centre in its drawing

// One choice of the radio group: its caption, value, slider kind and where the knob starts.
struct Choice {
  const char* caption;
  const char* value;
  unsigned kind;
};
// The value serves as the button's name and as the key showSlider() looks up. The order matches
// places[] in panel(), so a new choice needs a place there too.
constexpr Choice kChoices[] = {
    {"thickness", "line_btn", 8},
    {"hole size", "start_line", 23},
    {"number of line", "angle", 15},
    {"transparent", "line_alpha", 6},
};

}  // namespace

halo::halo(Main* root, std::unique_ptr<stage::Clip> button) : Tools(root, named(std::move(button), kNumber)) {}

halo::~halo() {
  if (slider) slider->remove();
}

bool halo::panelOpen() const { return panel_sp && panel_sp->open(); }

void halo::exe() {
  // An open panel is closed before the new one is built. The mark is set last because remove1()
  // clears it, and colorPicTest() ignores picks without it.
  if (!mc) return;
  if (panelOpen()) remove1();
  panel();
  mc->closePanel = QString::number(kNumber);
}

void halo::repaint() {
  // The ring may have gone meanwhile (deleted or burnt in) and its drawing with it.
  if (!sp1 || !spRef_.get() || !sp1Ref_.get()) return;
  auto& g = sp1->graphics();
  g.clear();
  // The hit disc makes the whole ring touchable. It is drawn fully transparent, so it takes
  // touches but never shows, neither on the screen nor in the picture it is burnt into.
  g.beginFill(0x888888, 0);
  g.drawCircle(kCentre, kCentre, startXY + 200);
  g.endFill();

  const double step = 35 - angle;
  // An angle of 35 or more leaves no positive step; only the hit disc is drawn then.
  if (!(step > 0) || !std::isfinite(step)) return;
  const int n = int(360 / step);
  // Half the width of a ray's base, so fewer rays come out wider: angle 25 gives step 10, 36 rays
  // and 1.11 + thickness.
  const double w = 40.0 / n + thickness;
  for (int i = 1; i <= n; ++i) {
    // The sweep runs on from one repaint to the next; panel() zeroes it. At step 35 the ten rays
    // end at 350 degrees, so the next repaint starts at 385.
    sweep += step;
    const double r = sweep * std::numbers::pi / 180;
    const double c = std::cos(r), s = std::sin(r);
    // Turns the point (startXY, startXY) about the centre, so the tip lies startXY times the root
    // of 2 away: about 141 for 100.
    const QPointF tip(startXY * c - startXY * s + kCentre, startXY * s + startXY * c + kCentre);
    const QPointF base(kEndXY * c - kEndXY * s + kCentre, kEndXY * s + kEndXY * c + kCentre);
    g.beginFill(color, line_alpha);
    g.moveTo(tip.x(), tip.y());
    g.lineTo(base.x() - w, base.y());
    g.lineTo(base.x() + w, base.y());
    g.lineTo(tip.x(), tip.y());
    g.endFill();
  }
}

void halo::panel() {
  // The ring of this opening.
  auto ring = std::make_unique<stage::Container>(QStringLiteral("50"));
  auto drawing = std::make_unique<stage::Shape>(QStringLiteral("50"));
  // Plain pointers are taken before ownership moves to the picture; the references tell later
  // whether the nodes still exist.
  sp = ring.get();
  sp1 = drawing.get();
  spRef_ = sp->ref();
  sp1Ref_ = sp1->ref();
  sweep = 0;
  // Drawn before it is placed, since the position below comes from the drawing's extent.
  repaint();

  // The panel over the lane.
  panel_sp = std::make_unique<ToolPanel>(
      mc, [this] { remove1(); },
      [this](const QString& name, stage::Event& e) {
        if (name == QLatin1String("paste_btn")) {
          e.stopPropagation();
          pasteText();
        }
      });
  stage::Container* sheet = panel_sp->sheet();
  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34);
  paste->setSize(120, 80);
  paste->setPosition(580, 10);
  sheet->add(std::move(paste));

  // Its own picker with the shared palette, swatch shown, no cover.
  auto picker = std::make_unique<stage::SwatchPicker>(QStringLiteral("cp1"));
  const auto& colours = Setting::palette();
  picker->setColors(std::vector<std::uint32_t>(colours.begin(), colours.end()));
  picker->setColumns(Setting::kColumns);
  picker->setSwatchSize(Setting::kSwatchWidth, Setting::kSwatchHeight);
  picker->setPadding(Setting::kPadding);
  picker->setCached(true);
  picker->setSelectedColor(color);
  picker->setPosition(130, 28);
  cp1 = sheet->add(std::move(picker));
  pickId_ = cp1->addEventListener(stage::EventType::Change, [this](stage::Event& e) { colorPicTest(e); });

  group = std::make_unique<stage::RadioGroup>(QStringLiteral("halo_group"));
  stage::TextFormat f;
  f.fontSize = 28;
  f.color = 0x333333;
  const QPointF places[] = {{30, 120}, {370, 120}, {30, 200}, {370, 200}};
  for (std::size_t i = 0; i < std::size(kChoices); ++i) {
    auto b = std::make_unique<stage::RadioButton>(QString::fromLatin1(kChoices[i].value),
                                                  QString::fromLatin1(kChoices[i].caption),
                                                  QString::fromLatin1(kChoices[i].value));
    b->setCaptionFormat(f);
    b->setSize(320, 60);
    b->setPosition(places[i].x(), places[i].y());
    b->setGroup(group.get());
    stage::RadioButton* placed = sheet->add(std::move(b));
    if (QLatin1String(kChoices[i].value) == QLatin1String("line_alpha")) group->setSelection(placed);
  }
  // Attached after the preselection, so opening the panel does not itself run changeSize().
  clickId_ = group->addEventListener(stage::EventType::Click, [this](stage::Event& e) { changeSize(e); });

  // The ring goes under the panel, at the place its drawing's origin decides.
  pressId_ = sp->addEventListener(stage::EventType::Press, [this](stage::Event& e) { down(e); });
  releaseId_ = sp->addEventListener(stage::EventType::Release, [this](stage::Event& e) { up(e); });
  leaveId_ = sp->addEventListener(stage::EventType::Leave, [this](stage::Event& e) {
    if (e.leftCurrentTarget) up(e);  // off the ring, not from one of its parts onto another
  });
  const QRectF extent = sp1->getBounds(sp1);
  ring->add(std::move(drawing));
  // Centres the drawing on 360, 475: an extent of 600 by 600 puts the ring at 60, 175, and kCentre
  // adds 300 to each.
  ring->setPosition(360 - extent.width() / 2, 475 - extent.height() / 2);
  mc->createMovable(std::move(ring));
}

void halo::colorPicTest(stage::Event&) {
  if (!mc || !cp1 || mc->closePanel != QString::number(kNumber)) return;
  color = cp1->selectedColor();
  repaint();
}

void halo::changeSize(stage::Event& e) {
  auto* b = dynamic_cast<stage::RadioButton*>(e.target);
  if (!b) return;
  showSlider(b->value().toString());
}

void halo::showSlider(const QString& choice) {
  // One slider at a time: the old one goes before the new one is made.
  if (slider) {
    slider->remove();
    slider.reset();
  }
  for (const Choice& c : kChoices) {
    if (choice != QLatin1String(c.value)) continue;
    // Maps the current value onto a track from 200 to 650, so the knob starts where the ring
    // stands: angle 15 gives 425, line_alpha 1 gives 650.
    double knob = 0;
    if (c.kind == 8) knob = thickness * 45 + 200;
    if (c.kind == 23) knob = startXY * 450 / 200 + 200;
    if (c.kind == 15) knob = angle * 450 / 30 + 200;
    if (c.kind == 6) knob = line_alpha * 450 + 200;
    slider = std::make_unique<SliderClass>(mc, c.kind, 0, this);
    slider->add(knob);
    return;
  }
}

// The names here are the slider's own and differ from the radio values in places: "line_btn"
// arrives as "line_thickness", "angle" as "r_spacing". Unknown names and non-finite values change
// nothing.
void halo::releaseSlider(const QString& name, double value) {
  if (!std::isfinite(value)) return;
  if (name == QLatin1String("line_thickness")) thickness = value;
  else if (name == QLatin1String("start_line")) startXY = value;
  else if (name == QLatin1String("r_spacing")) angle = value;
  else if (name == QLatin1String("line_alpha")) line_alpha = value;
  else return;
  repaint();
}

void halo::pasteText() {
  if (!mc) return;
  const QString selected = mc->select_movable();
  mc->pasteMC(selected);
  remove1();
}

void halo::down(stage::Event& e) {
  e.stopPropagation();
  stage::Node* ring = spRef_.get();
  if (!mc || !ring || !mc->services.input) return;
  double w = 720, h = 960;
  if (mc->parent_sp) {
    // The picture as it stands on the screen: its extent already follows a quarter turn.
    w = mc->parent_sp->width();
    h = mc->parent_sp->height();
  }
  // The ring's origin may go 500 beyond the picture on each side: for 720 by 960, x runs from -500
  // to 1220 and y from -500 to 1460.
  mc->services.input->startDrag(ring, false, QRectF(-500, -500, w + 1000, h + 1000));
}

void halo::up(stage::Event&) {
  stage::Node* ring = spRef_.get();
  if (!mc || !ring || !mc->services.input) return;
  // Ends the drag only if it is this ring's; another node's drag goes on.
  if (mc->services.input->dragNode() == ring) mc->services.input->stopDrag();
}

void halo::remove1() {
  // The picker sits in the panel's sheet, so it is unhooked and closed while the panel still
  // exists.
  if (cp1) {
    cp1->removeEventListener(pickId_);
    if (cp1->isOpen()) cp1->close();
  }
  if (group) group->removeEventListener(clickId_);
  if (slider) {
    slider->remove();
    slider.reset();
  }
  if (panel_sp) panel_sp->close();
  panel_sp.reset();
  // Goes after the panel, because the radio buttons were given a plain pointer to the group.
  group.reset();
  if (stage::Node* ring = spRef_.get()) {
    ring->removeEventListener(pressId_);
    ring->removeEventListener(releaseId_);
    ring->removeEventListener(leaveId_);
  }
  sp = nullptr;
  sp1 = nullptr;
  cp1 = nullptr;
  spRef_ = stage::NodeRef();
  sp1Ref_ = stage::NodeRef();
  if (mc) {
    mc->closePanel.clear();
    mc->swtchMode(QStringLiteral("move"));
  }
}
