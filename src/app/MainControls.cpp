// The mode panel, the side panel with the cross pad, the picture controls (drag switch,
// quarter turn, picture-scale panel), the mode-panel toggle and the two-finger gestures.
#include <QFileInfo>
#include <cmath>

#include "app/Art.h"
#include "app/DrawingCalls.h"
#include "app/Main.h"
#include "app/tools/SliderClass.h"
#include "app/tools/SliderReceiver.h"
#include "app/tools/Text.h"
#include "stage/Stage.h"
#include "stage/display/Clip.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/kit/PushButton.h"
#include "stage/raster/Raster.h"

namespace {

constexpr std::uint32_t kNeutral = 0x555555;
constexpr std::uint32_t kYellow = 0xFFFF00;

// The axis label's three lines, top to bottom.
int axisLine(const QString& choice) {
  if (choice == QLatin1String("width")) return 1;
  if (choice == QLatin1String("height")) return 2;
  return 0;
}

// Adapter that lets a slider report to Main without Main being a SliderReceiver itself. It holds a
// plain reference, so it must not outlive the Main it was built with. openPictureScale hands it to
// the slider as a raw pointer, while rootSliderReceiver_ keeps it alive.
class RootReceiver : public SliderReceiver {
 public:
  explicit RootReceiver(Main& m) : m_(m) {}
  void releaseSlider(const QString& name, double value) override { m_.releaseSlider(name, value); }

 private:
  Main& m_;
};

// A button of the mode or side panel: its art's frames, or numbered plain squares.
std::unique_ptr<stage::Clip> panelButton(const QString& name, int frames, double x, double y) {
  // The drawn clip is the fallback both when the art file is absent and when loading it yields
  // nothing. The frames argument counts only for that fallback; loaded art brings its own number
  // of frames.
  std::unique_ptr<stage::Clip> clip;
  if (Art::exists(name)) clip = stage::Clip::fromSvg(Art::path(name));
  if (!clip) {
    clip = std::make_unique<stage::Clip>(frames);
    for (int f = 1; f <= frames; ++f) {
      clip->setFrameDraw(
          f,
          [f](QPainter& p) {
            p.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
            // Frame 1 is the resting look and later frames the active one, which is what the
            // gotoAndStop and gotoAndPlay calls in ChangeMode rely on.
            p.setBrush(f == 1 ? QColor(0xEE, 0xEE, 0xEE) : QColor(0xFF, 0xCC, 0x66));
            p.drawRoundedRect(QRectF(2, 2, 72, 72), 10, 10);
          },
          QRectF(0, 0, 76, 76));
    }
  }
  // The mode buttons are started with gotoAndPlay(2). The stop on the last frame makes them rest
  // there in their active look: a three-frame button plays 2, then 3, and holds. Two-frame
  // switches are set with gotoAndStop and need no such action.
  if (clip->totalFrames() >= 3) {
    stage::FrameAction stop;
    stop.stop = true;
    clip->setFrameAction(clip->totalFrames(), stop);
  }
  clip->gotoAndStop(1);
  // The name is more than a label: ChangeMode picks its branch by it and clipIn finds the button
  // again through it.
  clip->setName(name);
  clip->setPosition(x, y);
  return clip;
}

// Gives null when the parent is missing, and also when the child found is not a Clip, so callers
// test the result before using it.
stage::Clip* clipIn(stage::Node* parent, const QString& name) {
  return parent ? dynamic_cast<stage::Clip*>(parent->byName(name)) : nullptr;
}

// Highlights take no mouse input, so a tap meant for the control they mark is not caught by the
// shape.
std::unique_ptr<stage::Shape> highlight(const QString& name) {
  auto s = std::make_unique<stage::Shape>(name);
  s->setMouseEnabled(false);
  return s;
}

std::unique_ptr<stage::PushButton> pushButton(const QString& name, const QString& label, QRectF r) {
  auto b = std::make_unique<stage::PushButton>(name, label);
  b->setSize(r.width(), r.height());
  b->setPosition(r.x(), r.y());
  return b;
}

void setFrameRate(Main& m, double fps) {
  if (stage::Stage* s = m.stage()) s->setFrameRate(fps);
}

// Cuts to one decimal instead of rounding, so 1.29 reads "1.2" and a whole 2 reads "2".
QString oneDecimalDown(double v) { return QString::number(std::floor(v * 10) / 10); }

}  // namespace

// ---------------------------------------------------------------- building

void Main::buildModePanel() {
  // Both containers must exist before this runs; otherwise nothing is built, and the slider
  // receiver is not created either.
  if (!switch_mc || !switch1_mc) return;
  rootSliderReceiver_ = std::make_shared<RootReceiver>(*this);
  stage::Node& modes = *switch_mc;
  // The picture-drag flag: practically invisible, so that it never shows.
  auto flag = highlight(QStringLiteral("back_shape"));
  flag->graphics().beginFill(0x000000, 0.001);
  flag->graphics().drawRect(370, 8, 76, 76);
  flag->graphics().endFill();
  flag->setVisible(false);
  // The panel owns the shape and back_shape is a plain pointer to it. Its visibility is the on/off
  // state of picture dragging: ChangeMode flips and reads it, and returnToStartScreen looks the
  // shape up by name to switch it off.
  back_shape = modes.add(std::move(flag));

  auto behindLabel = highlight(QStringLiteral("back2_shape"));
  behindLabel->graphics().beginFill(kYellow);
  behindLabel->graphics().drawRect(622, 4, 94, 84);
  behindLabel->graphics().endFill();
  behindLabel->setVisible(false);
  // Besides lighting the label, this shape's visibility records whether the side panel is open;
  // closeSidePanel decides by it.
  back2_shape = modes.add(std::move(behindLabel));

  auto axis = highlight(QStringLiteral("back1_shape"));
  axis->graphics().beginFill(kYellow, 0.8);
  // Drawn at the origin with the size of one label line, because placeAxisHighlight moves the
  // whole shape from line to line.
  axis->graphics().drawRect(0, 0, 96, 22);
  axis->graphics().endFill();
  axis->setVisible(false);
  back1_shape = modes.add(std::move(axis));

  modes.add(panelButton(QStringLiteral("move_btn"), 3, 10, 8));
  modes.add(panelButton(QStringLiteral("rotate1_btn"), 3, 94, 8));
  modes.add(panelButton(QStringLiteral("scale1_btn"), 3, 178, 8));
  modes.add(panelButton(QStringLiteral("srcMove_btn"), 2, 370, 8));
  modes.add(panelButton(QStringLiteral("srcRotateR_btn"), 2, 452, 8));
  modes.add(panelButton(QStringLiteral("srcScale_btn"), 2, 534, 8));
  // Tapping this label opens or closes the side panel; ChangeMode knows it by the name given here.
  panel_myText = std::make_shared<Text>(QStringLiteral("right\n panel"), &modes, QRectF(626, 8, 86, 76), 22,
                                        QStringLiteral("panel_myText"));

  stage::Node& side = *switch1_mc;
  side.add(panelButton(QStringLiteral("add_rotate1_btn"), 1, 12, 12));
  side.add(panelButton(QStringLiteral("subtract_rotate1_btn"), 1, 12, 94));
  // These two scale the selected object. The similarly named add_btn and subtract_btn of the
  // picture-scale panel scale the picture and go to addFunc instead.
  side.add(pushButton(QStringLiteral("add1_btn"), QStringLiteral("＋"), QRectF(12, 186, 76, 62)));
  side.add(pushButton(QStringLiteral("subtract1_btn"), QStringLiteral("－"), QRectF(12, 256, 76, 62)));

  // At start-up the move mode shows its active look.
  if (stage::Clip* move = clipIn(&modes, QStringLiteral("move_btn"))) move->gotoAndPlay(2);
}

// ---------------------------------------------------------------- mode panel and side panel

void Main::ChangeMode(stage::Event& e) {
  // A tap on a control first closes an open picture-scale panel, which puts the picture back to
  // scale 1. The branches below therefore work on the unscaled picture, and tapping srcScale_btn
  // with the panel open rebuilds it afresh.
  if (lane1_tmp) remove_lane_tmp();
  // One handler serves the whole panel and tells the controls apart by the target's name. Without
  // a target the name is empty and matches no branch, but the eraser check at the end still runs.
  const QString name = e.target ? e.target->name() : QString();
  stage::Node* modes = switch_mc.get();
  stage::Stage* st = stage();
  auto showMode = [&](const QString& active) {
    for (const char* b : {"move_btn", "rotate1_btn", "scale1_btn"}) {
      stage::Clip* c = clipIn(modes, QLatin1String(b));
      if (!c) continue;
      if (active == QLatin1String(b)) {
        c->gotoAndPlay(2);
      } else {
        c->gotoAndStop(1);
      }
    }
  };
  // Brings the stage's listeners in line with the mode: scale takes pinch, rotate takes rotation,
  // move takes both. The hasEventListener tests matter because tapping the same mode twice would
  // otherwise register the handler twice and apply each gesture double.
  auto gestures = [&](bool pinch, bool rotate) {
    if (!st) return;
    if (pinch && !st->hasEventListener(stage::EventType::Pinch))
      st->addEventListener(stage::EventType::Pinch, [this](stage::Event& ev) { functionZoom(ev); });
    if (!pinch) st->removeEventListeners(stage::EventType::Pinch);
    if (rotate && !st->hasEventListener(stage::EventType::Rotate))
      st->addEventListener(stage::EventType::Rotate, [this](stage::Event& ev) { onRotate(ev); });
    if (!rotate) st->removeEventListeners(stage::EventType::Rotate);
  };
  auto dropAxisLabel = [&] {
    if (tateyoko_myText) {
      tateyoko_myText->remove();
      tateyoko_myText.reset();
    }
    if (back1_shape) back1_shape->setVisible(false);
  };
  // Stops the selected object from taking touches while it is scaled or rotated, and remembers it
  // so that move mode can undo this even after the selection has changed.
  auto touchesOff = [&] {
    if (!currentSP) return;
    currentSP->setMouseEnabled(false);
    // References to destroyed objects are dropped here, as is an earlier entry for the same
    // object, so the list holds it once however often the mode is tapped.
    std::erase_if(touchesOff_, [&](const stage::NodeRef& r) { return !r.alive() || r.get() == currentSP; });
    touchesOff_.push_back(currentSP->ref());
  };
  auto placeAxisHighlight = [&] {
    // Lines are 22 high starting at 18: "not" gives y 18, "width" 40 and "height" 62. The x
    // matches the left edge of the label.
    if (back1_shape) back1_shape->setPosition(258, 18 + 22 * axisLine(switch_bl));
  };

  if (name == QLatin1String("scale1_btn")) {
    showMode(name);
    // The label is built on entering scale mode and kept if the button is tapped again. switch_bl
    // is not reset on leaving, so the highlight comes back on the axis chosen last.
    if (!tateyoko_myText && modes) {
      tateyoko_myText = std::make_shared<Text>(QStringLiteral("W & H\nwidth\nheight"), modes, QRectF(258, 8, 96, 76),
                                               18, QStringLiteral("tateyoko_myText"));
      placeAxisHighlight();
      if (back1_shape) {
        // Over the label's plate, under its caption.
        back1_shape->setVisible(true);
        modes->setIndex(back1_shape, modes->numChildren() - 1);
        if (tateyoko_myText->tf) modes->setIndex(tateyoko_myText->tf, modes->numChildren() - 1);
      }
    }
    mode_str = QStringLiteral("scale");
    gestures(true, false);
    touchesOff();
  } else if (name == QLatin1String("rotate1_btn")) {
    showMode(name);
    dropAxisLabel();
    mode_str = QStringLiteral("rotate");
    gestures(false, true);
    touchesOff();
  } else if (name == QLatin1String("move_btn")) {
    showMode(name);
    dropAxisLabel();
    mode_str = QStringLiteral("move");
    gestures(true, true);
    if (currentSP) currentSP->setMouseEnabled(true);
    // Objects disabled under earlier selections get their touches back too. A reference whose
    // object has since been destroyed yields null and is skipped.
    for (const stage::NodeRef& ref : touchesOff_)
      if (stage::Node* n = ref.get()) n->setMouseEnabled(true);
    touchesOff_.clear();
  } else if (name == QLatin1String("tateyoko_myText")) {
    // Each tap on the label moves one step round the cycle: "not" to "width", "width" to "height",
    // and from there back to "not".
    switch_bl = switch_bl == QLatin1String("not")     ? QStringLiteral("width")
                : switch_bl == QLatin1String("width") ? QStringLiteral("height")
                                                      : QStringLiteral("not");
    placeAxisHighlight();
  } else if (name == QLatin1String("px1_myText") || name == QLatin1String("px5_myText")) {
    const bool five = name == QLatin1String("px5_myText");
    // The step is shared by the whole side panel: with 5, a tap turns by 5 degrees, scales by 5
    // percent or moves the object by 5 units on the cross pad.
    multi = five ? 5 : 1;
    // The offset of 64 is the distance between the two step labels, which sit at y 340 and 404.
    if (back5_shape) back5_shape->setPosition(0, five ? 64 : 0);
  } else if (name == QLatin1String("panel_myText")) {
    // closeSidePanel returns false when the panel was already shut, so the same tap serves for
    // opening and closing.
    if (!closeSidePanel()) openSidePanel();
  } else if (name == QLatin1String("add_rotate1_btn") || name == QLatin1String("subtract_rotate1_btn")) {
    if (currentSP) {
      const double step = name == QLatin1String("add_rotate1_btn") ? multi : -multi;
      // While the panel marked 30 is open, a turn goes to the 3D rotation instead of the flat one;
      // onRotate makes the same choice for gestures.
      if (closePanel == QLatin1String("30")) {
        drawingcalls::rotation3D(*this, step);
      } else {
        rotateAroundCenter(*currentSP, step);
      }
    }
  } else if (name == QLatin1String("add1_btn") || name == QLatin1String("subtract1_btn")) {
    if (currentSP) {
      // A step of 1 gives a factor of 1.01 or 0.99, a step of 5 gives 1.05 or 0.95.
      const double f = name == QLatin1String("add1_btn") ? 1 + multi * 0.01 : 1 - multi * 0.01;
      // The axis is excluded by naming the other one, so "not" passes both tests and scales both
      // ways.
      if (switch_bl != QLatin1String("height")) currentSP->setScaleX(currentSP->scaleX() * f);
      if (switch_bl != QLatin1String("width")) currentSP->setScaleY(currentSP->scaleY() * f);
    }
  } else if (name == QLatin1String("srcMove_btn")) {
    if (back_shape) {
      // The flag is flipped first and the listeners then follow it. Press stands for the whole
      // set, since Press, Release and Leave are added and removed together; testing it keeps them
      // from being added twice.
      back_shape->setVisible(!back_shape->visible());
      stage::Clip* sw = clipIn(modes, name);
      if (back_shape->visible() && parent_sp && !parent_sp->hasEventListener(stage::EventType::Press)) {
        parent_sp->addEventListener(stage::EventType::Press, [this](stage::Event& ev) { mouseBegin(ev); });
        parent_sp->addEventListener(stage::EventType::Release, [this](stage::Event& ev) { mouseEnd(ev); });
        parent_sp->addEventListener(stage::EventType::Leave, [this](stage::Event& ev) {
          if (ev.leftCurrentTarget) mouseEnd(ev);  // off the picture, not between its layers
        });
        status(QStringLiteral("move the back of the image "), kNeutral);
        if (sw) sw->gotoAndStop(2);
      } else if (!back_shape->visible() && parent_sp && parent_sp->hasEventListener(stage::EventType::Press)) {
        parent_sp->removeEventListeners(stage::EventType::Press);
        parent_sp->removeEventListeners(stage::EventType::Release);
        parent_sp->removeEventListeners(stage::EventType::Leave);
        status(QStringLiteral("fix the back of the image "), kNeutral);
        if (sw) sw->gotoAndStop(1);
      }
    }
  } else if (name == QLatin1String("srcRotateR_btn")) {
    if (closePanel == QLatin1String("30")) {
      status(QStringLiteral("3Dのときは、回転した画像は使えません"), 0xFF0000);
    } else if (parent_sp) {
      parent_sp->setRotation(parent_sp->rotation() + 90);
      rotation_angle += 90;
      // Keeps the recorded angle within -90 to 180: successive turns give 90, 180, then -90 in
      // place of 270, then 0.
      if (rotation_angle > 180) rotation_angle = -90;
      // A quarter turn swaps the picture's width and height on screen, so it has to be placed
      // again.
      placePicture(640);
    }
  } else if (name == QLatin1String("srcScale_btn")) {
    openPictureScale();
  }

  // Runs after whichever branch was taken: with erase_bl set, using a panel control ends in a
  // switch to no tool.
  if (erase_bl) switchTool(QString());
}

// The pad, step labels and outline are made anew at each opening and discarded by closeSidePanel;
// the rotate and scale buttons stay in switch1_mc and are merely shown or hidden.
void Main::openSidePanel() {
  if (!switch1_mc) return;
  switch1_mc->setVisible(true);
  if (back2_shape) back2_shape->setVisible(true);
  // The 300 by 300 size is what addFunc's hit areas are measured against, so the two must change
  // together. The pad is attached to Main and not to the side panel, so hiding the panel does not
  // hide it.
  auto pad = Art::make(QStringLiteral("controlMoveI"), QStringLiteral("controlMoveI"), QRectF(0, 0, 300, 300), 0xDDDDDD);
  pad->setPosition(16, 630);
  pad->setCached(true);
  pad->addEventListener(stage::EventType::Click, [this](stage::Event& ev) { addFunc(ev); });
  move1_tmp.reset(std::move(pad));
  move1_tmp.attach(*this);
  px1_myText = std::make_shared<Text>(QStringLiteral("1"), switch1_mc.get(), QRectF(14, 340, 72, 54), 30,
                                      QStringLiteral("px1_myText"));
  px5_myText = std::make_shared<Text>(QStringLiteral("x5"), switch1_mc.get(), QRectF(14, 404, 72, 54), 30,
                                      QStringLiteral("px5_myText"));
  // The highlight shows the step as it is (the step lives as long as the app).
  auto outline = highlight(QStringLiteral("back5_shape"));
  outline->graphics().lineStyle(3, kYellow);
  outline->graphics().drawRect(10, 336, 80, 62);
  outline->setPosition(0, multi == 5 ? 64 : 0);
  back5_shape = switch1_mc->add(std::move(outline));
}

// The result tells whether there was something to close. onKeyDown1 uses it to decide whether the
// back key press is already spent.
bool Main::closeSidePanel() {
  if (!back2_shape || !back2_shape->visible()) return false;
  if (switch1_mc) switch1_mc->setVisible(false);
  back2_shape->setVisible(false);
  if (move1_tmp) move1_tmp.reset();  // the pad goes with its tap handler
  if (px1_myText) px1_myText->remove();
  if (px5_myText) px5_myText->remove();
  px1_myText.reset();
  px5_myText.reset();
  // Taking the outline out of its parent also gives up its ownership, so the plain pointer is
  // cleared straight afterwards.
  if (back5_shape && back5_shape->parent()) back5_shape->parent()->remove(back5_shape);
  back5_shape = nullptr;
  return true;
}

void Main::toggle_btnFunc(stage::Event&) {
  auto* toggle = dynamic_cast<stage::Clip*>(toggle_btn.get());
  if (!toggle) return;
  // Frame 1 means the mode panel is showing. Hiding it closes the side panel as well, and showing
  // it again does not bring the side panel back.
  if (toggle->currentFrame() == 1) {
    toggle->gotoAndStop(2);
    if (switch_mc) switch_mc->setVisible(false);
    closeSidePanel();
  } else {
    toggle->gotoAndStop(1);
    if (switch_mc) switch_mc->setVisible(true);
  }
}

// ---------------------------------------------------------------- cross pad and picture scale

void Main::addFunc(stage::Event& e) {
  // The listener's own node is used, not the innermost one hit, so a tap on a part inside the
  // pad's art still counts as the pad.
  stage::Node* target = e.currentTarget;
  if (!target) return;
  const QString name = target->name();
  if (name == QLatin1String("controlMoveI")) {
    if (!move1_tmp || !currentSP) return;
    const QPointF p = e.localPos;
    const double x = p.x(), y = p.y();
    // The pad is read as a three by three grid of 100-unit cells in its own coordinates. The
    // middle cell of each side moves the object; the corners and the centre do nothing. A tap at
    // (150, 250) with a step of 5 adds 5 to y.
    if (x < 100 && y > 100 && y < 200) {
      currentSP->setX(currentSP->x() - multi);
    } else if (x >= 100 && x < 200 && y < 100) {
      currentSP->setY(currentSP->y() - multi);
    } else if (x >= 100 && x < 200 && y >= 200 && y < 300) {
      currentSP->setY(currentSP->y() + multi);
    } else if (x >= 200 && x < 300 && y > 100 && y < 200) {
      currentSP->setX(currentSP->x() + multi);
    }
    return;
  }
  if (!parent_sp || !lane1_tmp) return;
  const double w = parent_sp->width(), h = parent_sp->height();
  if (name == QLatin1String("add_btn") || name == QLatin1String("subtract_btn")) {
    const bool grow = name == QLatin1String("add_btn");
    const double f = grow ? 1.02 : 0.98;
    // Both sides must stay within the limit after the step. A width of 3900 may grow to 3978, but
    // 3950 would reach 4029 and is refused, leaving the scale as it was.
    const bool fits = grow ? (w * f < 4000 && h * f < 4000) : (w * f > 100 && h * f > 100);
    if (fits) {
      parent_sp->setScaleX(parent_sp->scaleX() * f);
      parent_sp->setScaleY(parent_sp->scaleY() * f);
      // The reading is cut to one decimal, so from scale 1 it first changes at the fifth tap, when
      // the scale passes 1.104.
      status(QStringLiteral("image\u3000：\u3000") + oneDecimalDown(parent_sp->scaleY()) + QStringLiteral("\ttimes"));
    } else {
      status(QStringLiteral("The limit has been exceeded"));
    }
  } else if (name == QLatin1String("ok_btn")) {
    // Must come before remove_lane_tmp, which sets the picture's scale back to 1; afterwards the
    // chosen scale would be gone.
    preBitmapData();
    remove_lane_tmp();
    // Measured again because w and h were taken before the panel was closed and the picture placed
    // anew.
    const double bw = parent_sp->width(), bh = parent_sp->height();
    status(QStringLiteral("W : ") + QString::number(std::floor(bw * 100) / 100) + QStringLiteral("\tH : ") +
                   QString::number(std::floor(bh * 100) / 100) + QStringLiteral(" of image data has been made"));
  }
}

void Main::remove_btnFunc(stage::Event& e) {
  e.stopPropagation();
  if (lane1_tmp) remove_lane_tmp();
}

// A set lane1_tmp is the sign that this panel is open; addFunc, releaseSlider and the mode
// switches test it.
void Main::openPictureScale() {
  if (!parent_sp) return;
  auto backdrop = Art::make(QStringLiteral("Lane"), QStringLiteral("srcScale"), QRectF(0, 940, 720, 240), 0xFFEEDD);
  lane1_tmp.reset(std::move(backdrop));
  lane1_tmp.attach(*this);
  auto close = Art::make(QStringLiteral("remove_btn"), QStringLiteral("cancel_remove_btn"), QRectF(0, 0, 80, 80), 0xFF0000);
  close->setPosition(10, 960);
  close->addEventListener(stage::EventType::Press, [this](stage::Event& ev) { remove_btnFunc(ev); });
  cancel_remove_btn = add(std::move(close));
  // The three buttons share addFunc, which tells them apart by name. They are children of Main and
  // not of the backdrop, so remove_lane_tmp has to take them off one by one.
  auto hook = [this](std::unique_ptr<stage::PushButton> b) {
    b->addEventListener(stage::EventType::Click, [this](stage::Event& ev) { addFunc(ev); });
    return add(std::move(b));
  };
  subtract_btn = hook(pushButton(QStringLiteral("subtract_btn"), QStringLiteral("－"), QRectF(130, 990, 160, 90)));
  add_btn = hook(pushButton(QStringLiteral("add_btn"), QStringLiteral("＋"), QRectF(310, 990, 160, 90)));
  ok_btn = hook(pushButton(QStringLiteral("ok_btn"), QStringLiteral("OK"), QRectF(490, 990, 160, 90)));
  // The slider reports through the receiver made in buildModePanel, so that must have run first.
  // Its values arrive in releaseSlider.
  if (!slider3) {
    slider3 = std::make_shared<SliderClass>(this, 102, 0, rootSliderReceiver_.get());
    slider3->add(200);
  }
}

// Closing by any route drops the scale being tried out, because the picture goes back to scale 1
// and is placed again. It must run while parent_sp is still valid, which is why
// returnToStartScreen calls it before letting the picture go.
void Main::remove_lane_tmp() {
  // The loop walks the addresses of the members so that it can null the members themselves, not
  // copies of them.
  for (stage::Node** control : {&cancel_remove_btn, &add_btn, &subtract_btn, &ok_btn}) {
    if (*control && (*control)->parent() == this) {
      (*control)->removeEventListeners(stage::EventType::Press);
      (*control)->removeEventListeners(stage::EventType::Click);
      remove(*control);
    }
    *control = nullptr;
  }
  if (parent_sp) {
    parent_sp->setScaleX(1);
    parent_sp->setScaleY(1);
    placePicture();
  }
  lane1_tmp.reset();
  if (slider3) {
    slider3->remove();
    slider3.reset();
  }
}

void Main::swtchMode(const QString& name) {
  // Closed before the new mode name is stored, so the picture is back at scale 1 by then.
  if (lane1_tmp) remove_lane_tmp();
  swtchMode_str = name;
}

// The value is the scale itself, not a factor on the current one as with the plus and minus
// buttons.
void Main::releaseSlider(const QString&, double v) {
  if (!parent_sp || !lane1_tmp || !std::isfinite(v)) return;
  const auto& tmpl = bitmapData();
  if (!tmpl) return;
  // The limit is tested on the bitmap's own size, so the current scale plays no part. For a bitmap
  // 1000 wide, 7.9 passes and 8 is refused; zero and negative values are refused too.
  if (tmpl->width() * v < 8000 && tmpl->height() * v < 8000 && v > 0) {
    parent_sp->setScaleX(v);
    parent_sp->setScaleY(v);
    status(QStringLiteral("がぞう\u3000：\u3000") + oneDecimalDown(v) + QStringLiteral("\t倍"));
  } else {
    status(QStringLiteral("限界を超えました"));
  }
}

// ---------------------------------------------------------------- gestures

void Main::functionZoom(stage::Event& e) {
  setFrameRate(*this, 35);
  if (!currentSP || (mode_str != QLatin1String("scale") && mode_str != QLatin1String("move"))) return;
  if (e.phase == stage::GesturePhase::Update) {
    // The two finger axes are averaged into one factor: 1.1 and 1.3 give 1.2.
    const double f = (e.scaleX + e.scaleY) / 2;
    // The range test reads the horizontal scale without its sign, so a mirrored object
    // is pinched like any other and stays mirrored.
    const double sx = currentSP->scaleX();
    const double sign = sx < 0 ? -1 : 1;
    const double mag = std::abs(sx);
    // An object outside the range is set just inside it, at 0.21 or 9.9, and this update's factor
    // is not applied. The next update can then scale it normally in either direction.
    if (mag < 0.2) {
      currentSP->setScaleX(0.21 * sign);
    } else if (mag >= 10) {
      currentSP->setScaleX(9.9 * sign);
    } else if (std::isfinite(f) && f > 0) {
      const bool horizontal = switch_bl != QLatin1String("height");
      const bool vertical = switch_bl != QLatin1String("width");
      // f is positive here, so both products keep the object's signs. With a horizontal scale of
      // -4 and a factor of 3, the product -12 is clamped to -10.
      const double nx = sx * f, ny = currentSP->scaleY() * f;
      // One update never takes the object past the limits' far side or to a size that
      // cannot be drawn.
      if (horizontal) currentSP->setScaleX(std::clamp(std::abs(nx), 0.01, 10.0) * sign);
      // Unlike the horizontal scale, a vertical result out of bounds is not clamped; it is skipped
      // and the old value stays.
      if (vertical && std::isfinite(ny) && std::abs(ny) < 1e4 && ny != 0) currentSP->setScaleY(ny);
    }
  }
  // The size is reported in every gesture phase, not just on updates.
  const double w = currentSP->width(), h = currentSP->height();
  status(QStringLiteral("  横：") + QString::number(std::round(w * 10) / 10) + QStringLiteral(" px\n  縦：") +
                     QString::number(std::round(h * 10) / 10) + QStringLiteral(" px"),
                 kNeutral);
}

void Main::onRotate(stage::Event& e) {
  if (e.phase == stage::GesturePhase::Begin) setFrameRate(*this, 40);
  if (!currentSP || (mode_str != QLatin1String("rotate") && mode_str != QLatin1String("move"))) return;
  // A value that is not finite would spoil the object's matrix for good, so it is dropped before
  // either kind of rotation sees it.
  if (!std::isfinite(e.rotation)) return;
  if (closePanel == QLatin1String("30")) {
    drawingcalls::rotation3D(*this, e.rotation);
  } else {
    rotateAroundCenter(*currentSP, e.rotation);
  }
}

void Main::onSwipe(stage::Event& e) {
  if (tool16 && closePanel == QLatin1String("16")) drawingcalls::letterSwipe(*this, e.offsetX);
}

// Turns the object about the centre of its bounds instead of its own origin, so it stays in place
// on screen. The bounds are taken in the parent's coordinates because the matrix is applied in
// that space.
void Main::rotateAroundCenter(stage::Node& object, double degrees) {
  if (!std::isfinite(degrees)) return;
  const QRectF b = object.getBounds(object.parent());
  // Gives up only when width and height are both zero. A flat object, say 10 by 0, is not null and
  // is still turned.
  if (!b.isValid() && b.isNull()) return;
  const QPointF c = b.center();
  // The order matters: centre to the origin, turn, then back. With the centre at (100, 50) and 180
  // degrees, the point (110, 50) becomes (10, 0), then (-10, 0), and ends at (90, 50).
  const stage::Matrix m = object.matrix()
                              .then(stage::Matrix::translation(-c.x(), -c.y()))
                              .then(stage::Matrix::rotationDegrees(degrees))
                              .then(stage::Matrix::translation(c.x(), c.y()));
  object.setMatrix(m);
  // Keeps the stored angle a whole number of degrees, 44.6 becoming 45.
  object.setRotation(std::round(object.rotation()));
}
