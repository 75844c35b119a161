// The drawing pen's panel: the picker's own swatch under "color", push buttons for the
// three sliders and a restart, the stroke undo and redo, and the pen sample.
#include "app/tools/Pen2.h"

#include "app/ArtClip.h"
#include "app/CaptionButton.h"
#include "app/CaptionText.h"
#include "app/Main.h"
#include "app/tools/Setting.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/kit/PushButton.h"
#include "stage/text/TextField.h"

namespace {

std::unique_ptr<stage::PushButton> button(const QString& name, const QString& caption, QRectF r) {
  auto b = captionButton(name, caption, 30);
  b->setSize(r.width(), r.height());
  b->setPosition(r.x(), r.y());
  return b;
}

// With its children shut off from presses, the button itself is the event's target, and
// keepColorPicker() can go by its name.
std::unique_ptr<stage::Clip> stepButton(const QString& art, const QString& name, double x, double y) {
  auto b = ArtClip::clip(art, QRectF(0, 0, 80, 100));
  b->setName(name);
  b->setPosition(x, y);
  b->setMouseChildren(false);
  b->gotoAndStop(1);
  return b;
}

std::unique_ptr<stage::TextField> caption(const QString& text, QRectF r) {
  return captionText(QStringLiteral("color_txt"), r, text);
}

}  // namespace

Pen2::Pen2(Main* root, std::unique_ptr<stage::Clip> button) : PenTool(root, named(std::move(button), kNumber)) {}

// The press listener sits on the stage and captures this object, so it must not outlive it.
Pen2::~Pen2() { stopListening(); }

void Pen2::exe() {
  Tools::exe();
  if (!mc) return;
  if (isOpen()) remove1();
  mc->closePanel = QString::number(kNumber);
  mc->penWidth = kOpeningWidth;

  // No tap handler is passed: the controls are served by the press listener added below.
  openSheet({});
  stage::Container* s = sheet();
  s->add(caption(QStringLiteral("color"), QRectF(100, 6, 120, 34)));
  size_btn = s->add(button(QStringLiteral("size_btn"), QStringLiteral("size"), QRectF(240, 12, 120, 70)));
  alpha_btn =
      s->add(button(QStringLiteral("alpha_btn"), QStringLiteral("transparent"), QRectF(380, 12, 200, 70)));
  touch_btn = s->add(button(QStringLiteral("touch_btn"), QStringLiteral("touch"), QRectF(240, 102, 120, 70)));
  ac_btn = s->add(button(QStringLiteral("ac_btn"), QStringLiteral("restart"), QRectF(100, 102, 120, 70)));
  undo_btn = s->add(stepButton(QStringLiteral("tool_6"), QStringLiteral("undo_btn"), 390, 92));
  redo_btn = s->add(stepButton(QStringLiteral("tool_7"), QStringLiteral("redo_btn"), 490, 92));
  addSample();

  // The picker's swatch stays in sight: a tap on it opens the palette.
  if (mc->settingClass) {
    // The picker goes into the sheet here, so remove1() has to hand the same sheet to
    // dropPicker().
    mc->settingClass->addColorPicker(*s, 138, 44);
    hookPicker();
  }
  stage::Node* screen = mc->stage();
  // Without a stage the sheet takes the listener. The node is remembered by reference so that
  // stopListening() takes the listener off the same one.
  if (!screen) screen = s;
  screenRef_ = screen->ref();
  screenId_ = screen->addEventListener(stage::EventType::Press, [this](stage::Event& e) { keepColorPicker(e); });

  mc->switchTool(QStringLiteral("write2"));
  mc->swtchMode(QString());
}

// Hears every press that reaches the screen, so a target outside the sheet is dropped first. A
// name that matches no control, such as that of the sheet's background, does nothing.
void Pen2::keepColorPicker(stage::Event& e) {
  stage::Container* s = sheet();
  if (!mc || !s || !e.target || !s->contains(e.target)) return;
  const QString name = e.target->name();
  if (name == QLatin1String("remove_btn")) {
    // The sheet also has remove1() as its close callback. Should both run for one press, the
    // second finds the panel shut and only clears closePanel.
    remove1();
  } else if (name == QLatin1String("undo_btn")) {
    mc->displayBitmap(-10);
  } else if (name == QLatin1String("redo_btn")) {
    mc->displayBitmap(10);
  } else if (name == QLatin1String("size_btn")) {
    sliderFunc(kSize);
  } else if (name == QLatin1String("alpha_btn")) {
    sliderFunc(kAlpha);
  } else if (name == QLatin1String("touch_btn")) {
    sliderFunc(kTouch);
  } else if (name == QLatin1String("ac_btn")) {
    mc->allErase();
  }
}

// An id of 0 means that no listener is registered, so a second call is harmless.
void Pen2::stopListening() {
  if (stage::Node* screen = screenRef_.get(); screen && screenId_) screen->removeEventListener(screenId_);
  screenRef_ = stage::NodeRef();
  screenId_ = 0;
}

void Pen2::remove1() {
  if (!mc) return;
  if (!isOpen()) {
    mc->closePanel.clear();
    return;
  }
  // dropPicker() needs the sheet as its container, so this comes before closeSheet().
  if (stage::Container* s = sheet()) dropPicker(*s);
  stopListening();
  closeSheet();
  // These point at nodes the sheet held, so they are cleared together with it.
  size_btn = alpha_btn = ac_btn = touch_btn = nullptr;
  undo_btn = redo_btn = nullptr;
  removeSliders();
  // The drawing is built from the strokes while the mark still names this tool.
  mc->switchTool(QStringLiteral("else"));
  mc->closePanel.clear();
}
