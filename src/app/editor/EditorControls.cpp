// The mode panel, the side panel with the cross pad, the picture controls (drag switch,
// quarter turn, picture-scale panel), the mode-panel toggle and the two-finger gestures.
#include <QFileInfo>
#include <cmath>

#include "app/controls/Art.h"
#include "app/drawing/DrawingCalls.h"
#include "app/editor/Editor.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/SliderReceiver.h"
#include "app/controls/LabelButton.h"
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

// Passes a slider release on to the editor. It holds only a reference, so it must not be used
// after the editor is gone.
class RootReceiver : public SliderReceiver {
 public:
  explicit RootReceiver(Editor& m) : m_(m) {}
  void onSliderReleased(const QString& name, double value) override { m_.onPictureScaleSlider(name, value); }

 private:
  Editor& m_;
};

// A button of the mode or side panel: its art's frames, or numbered plain squares.
std::unique_ptr<stage::Clip> panelButton(const QString& name, int frames, double x, double y) {
  // The frames argument counts only for the drawn fallback, used when there is no art or it fails
  // to load. Loaded art brings its own frame count, which is why the code below asks the clip for
  // its total.
  std::unique_ptr<stage::Clip> clip;
  if (Art::exists(name)) clip = stage::Clip::fromSvg(Art::path(name));
  if (!clip) {
    clip = std::make_unique<stage::Clip>(frames);
    for (int f = 1; f <= frames; ++f) {
      clip->setFrameDraw(
          f,
          [f](QPainter& p) {
            p.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
            p.setBrush(f == 1 ? QColor(0xEE, 0xEE, 0xEE) : QColor(0xFF, 0xCC, 0x66));
            p.drawRoundedRect(QRectF(2, 2, 72, 72), 10, 10);
          },
          QRectF(0, 0, 76, 76));
    }
  }
  // The stop on the last frame lets gotoAndPlay(2) run through the active look and rest there.
  // Two-frame buttons get no stop, as onModeButton switches them with gotoAndStop.
  if (clip->totalFrames() >= 3) {
    stage::FrameAction stop;
    stop.stop = true;
    clip->setFrameAction(clip->totalFrames(), stop);
  }
  clip->gotoAndStop(1);
  // The name is also the key by which onModeButton tells the buttons apart, so renaming a button
  // here means changing its branch there.
  clip->setName(name);
  clip->setPosition(x, y);
  return clip;
}

// Gives null for a null parent, a missing child or a child that is no Clip, so callers must test
// the result.
stage::Clip* clipIn(stage::Node* parent, const QString& name) {
  return parent ? dynamic_cast<stage::Clip*>(parent->byName(name)) : nullptr;
}

// The mouse is off so that a marker lying over or under a button never takes the press meant for
// it.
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

// Does nothing while the editor is not on a stage.
void setFrameRate(Editor& m, double fps) {
  if (stage::Stage* s = m.stage()) s->setFrameRate(fps);
}

// Cuts to one decimal instead of rounding: 1.29 gives 12.9, then 12, and shows as 1.2.
QString oneDecimalDown(double v) { return QString::number(std::floor(v * 10) / 10); }

}  // namespace

// ---------------------------------------------------------------- building

void Editor::buildModePanel() {
  // Both panels must exist before this runs; if either is missing, no button, marker or slider
  // receiver is made.
  if (!modePanel || !sidePanel) return;
  // The slider is handed only a raw pointer to this receiver, so the editor keeps it in a field
  // that lasts longer than one opening of the picture-scale panel.
  pictureScaleSliderReceiver_ = std::make_shared<RootReceiver>(*this);
  stage::Node& modes = *modePanel;
  // The picture-drag flag: practically invisible, so that it never shows.
  auto flag = highlight(QStringLiteral("back_shape"));
  // Its visible() state is the on/off memory of the drag switch, which onModeButton flips and
  // reads. It covers the same square as srcMove_btn.
  flag->graphics().beginFill(0x000000, 0.001);
  flag->graphics().drawRect(370, 8, 76, 76);
  flag->graphics().endFill();
  flag->setVisible(false);
  pictureDragFlag = modes.add(std::move(flag));

  auto behindLabel = highlight(QStringLiteral("back2_shape"));
  // Besides marking the label, its visibility is the record of whether the side panel is open;
  // closeSidePanel tests nothing else. The plate reaches 4 units beyond the 86 by 76 label on
  // every side.
  behindLabel->graphics().beginFill(kYellow);
  behindLabel->graphics().drawRect(622, 4, 94, 84);
  behindLabel->graphics().endFill();
  behindLabel->setVisible(false);
  sidePanelLabelBack = modes.add(std::move(behindLabel));

  auto axis = highlight(QStringLiteral("back1_shape"));
  // Drawn at its own origin, one text line high, because onModeButton later moves it by position
  // from line to line.
  axis->graphics().beginFill(kYellow, 0.8);
  axis->graphics().drawRect(0, 0, 96, 22);
  axis->graphics().endFill();
  axis->setVisible(false);
  axisHighlight = modes.add(std::move(axis));

  modes.add(panelButton(QStringLiteral("move_btn"), 3, 10, 8));
  modes.add(panelButton(QStringLiteral("rotate1_btn"), 3, 94, 8));
  modes.add(panelButton(QStringLiteral("scale1_btn"), 3, 178, 8));
  modes.add(panelButton(QStringLiteral("srcMove_btn"), 2, 370, 8));
  modes.add(panelButton(QStringLiteral("srcRotateR_btn"), 2, 452, 8));
  modes.add(panelButton(QStringLiteral("srcScale_btn"), 2, 534, 8));
  sidePanelLabel = std::make_shared<LabelButton>(QStringLiteral("right\n panel"), &modes, QRectF(626, 8, 86, 76), 22,
                                                 QStringLiteral("panel_myText"));

  // These names are answered by onModeButton too, next to those of the mode panel.
  stage::Node& side = *sidePanel;
  side.add(panelButton(QStringLiteral("add_rotate1_btn"), 1, 12, 12));
  side.add(panelButton(QStringLiteral("subtract_rotate1_btn"), 1, 12, 94));
  side.add(pushButton(QStringLiteral("add1_btn"), QStringLiteral("＋"), QRectF(12, 186, 76, 62)));
  side.add(pushButton(QStringLiteral("subtract1_btn"), QStringLiteral("－"), QRectF(12, 256, 76, 62)));

  // At start-up the move mode shows its active look.
  if (stage::Clip* move = clipIn(&modes, QStringLiteral("move_btn"))) move->gotoAndPlay(2);
}

// ---------------------------------------------------------------- mode panel and side panel

void Editor::onModeButton(stage::Event& e) {
  // Every button handled here first ends an open picture zoom, and closing drops a zoom that was
  // not confirmed with OK. Pressing srcScale_btn with its panel open therefore starts again at
  // scale 1.
  if (pictureScalePanel) closePictureScale();
  const QString name = e.target ? e.target->name() : QString();
  stage::Node* modes = modePanel.get();
  stage::Stage* st = stage();
  // The chosen mode plays from frame 2 into its active look, and the other two go back to frame 1,
  // so one button at a time looks active.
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
  // Sets the stage to exactly the wanted gestures. The listener test matters when a mode is
  // pressed twice or move follows scale: a second handler would apply each pinch or turn twice.
  auto gestures = [&](bool pinch, bool rotate) {
    if (!st) return;
    if (pinch && !st->hasEventListener(stage::EventType::Pinch))
      st->addEventListener(stage::EventType::Pinch, [this](stage::Event& ev) { onPinch(ev); });
    if (!pinch) st->removeEventListeners(stage::EventType::Pinch);
    if (rotate && !st->hasEventListener(stage::EventType::Rotate))
      st->addEventListener(stage::EventType::Rotate, [this](stage::Event& ev) { onRotate(ev); });
    if (!rotate) st->removeEventListeners(stage::EventType::Rotate);
  };
  // Only the label and its highlight go; scaleAxis keeps its value, so the choice still holds
  // outside scale mode and is shown again when the label returns.
  auto dropAxisLabel = [&] {
    if (axisLabel) {
      axisLabel->remove();
      axisLabel.reset();
    }
    if (axisHighlight) axisHighlight->setVisible(false);
  };
  // Outside move mode the selected object takes no touches. Each one switched off is remembered,
  // so that move_btn can switch it on again even after another object has been selected. Dead
  // entries and an older entry for the same object are dropped first, which keeps the list free of
  // duplicates.
  auto touchesOff = [&] {
    if (!selectedObject) return;
    selectedObject->setMouseEnabled(false);
    std::erase_if(touchesOff_, [&](const stage::NodeRef& r) { return !r.alive() || r.get() == selectedObject; });
    touchesOff_.push_back(selectedObject->ref());
  };
  auto placeAxisHighlight = [&] {
    // Lines are 22 apart from 18 down: "not" gives y 18, "width" 40 and "height" 62.
    if (axisHighlight) axisHighlight->setPosition(258, 18 + 22 * axisLine(scaleAxis));
  };

  if (name == QLatin1String("scale1_btn")) {
    showMode(name);
    // Built only when absent, so a second press of scale1_btn does not stack another label on the
    // first.
    if (!axisLabel && modes) {
      axisLabel = std::make_shared<LabelButton>(QStringLiteral("W & H\nwidth\nheight"), modes, QRectF(258, 8, 96, 76),
                                                18, QStringLiteral("tateyoko_myText"));
      placeAxisHighlight();
      if (axisHighlight) {
        // Over the label's plate, under its caption.
        axisHighlight->setVisible(true);
        // The last index is the top, so the order of these two calls counts: the caption must be
        // raised after the highlight or it would be covered.
        modes->setIndex(axisHighlight, modes->numChildren() - 1);
        if (axisLabel->captionField) modes->setIndex(axisLabel->captionField, modes->numChildren() - 1);
      }
    }
    objectMode = QStringLiteral("scale");
    gestures(true, false);
    touchesOff();
  } else if (name == QLatin1String("rotate1_btn")) {
    showMode(name);
    dropAxisLabel();
    objectMode = QStringLiteral("rotate");
    gestures(false, true);
    touchesOff();
  } else if (name == QLatin1String("move_btn")) {
    showMode(name);
    dropAxisLabel();
    objectMode = QStringLiteral("move");
    gestures(true, true);
    if (selectedObject) selectedObject->setMouseEnabled(true);
    // The references yield null for objects deleted since they were noted, and those are skipped.
    for (const stage::NodeRef& ref : touchesOff_)
      if (stage::Node* n = ref.get()) n->setMouseEnabled(true);
    touchesOff_.clear();
  } else if (name == QLatin1String("tateyoko_myText")) {
    // Each tap steps from both axes to width, to height and back to both.
    scaleAxis = scaleAxis == QLatin1String("not")     ? QStringLiteral("width")
                : scaleAxis == QLatin1String("width") ? QStringLiteral("height")
                                                      : QStringLiteral("not");
    placeAxisHighlight();
  } else if (name == QLatin1String("px1_myText") || name == QLatin1String("px5_myText")) {
    const bool five = name == QLatin1String("px5_myText");
    // One step serves three uses: degrees for the rotate buttons, percent for the size buttons and
    // distance for the cross pad.
    stepSize = five ? 5 : 1;
    if (stepHighlight) stepHighlight->setPosition(0, five ? 64 : 0);
  } else if (name == QLatin1String("panel_myText")) {
    // closeSidePanel reports whether it had anything to close, which makes this a toggle: the
    // panel opens only if it was not open.
    if (!closeSidePanel()) openSidePanel();
  } else if (name == QLatin1String("add_rotate1_btn") || name == QLatin1String("subtract_rotate1_btn")) {
    if (selectedObject) {
      const double step = name == QLatin1String("add_rotate1_btn") ? stepSize : -stepSize;
      // While panel 30 is open a turn goes through the tilt code instead of the object's own
      // matrix; onRotate makes the same choice.
      if (openPanel == QLatin1String("30")) {
        drawingcalls::tiltRotate(*this, step);
      } else {
        rotateAroundCenter(*selectedObject, step);
      }
    }
  } else if (name == QLatin1String("add1_btn") || name == QLatin1String("subtract1_btn")) {
    if (selectedObject) {
      // With step 5 the factors are 1.05 and 0.95. They multiply the present scale, so a mirrored
      // object stays mirrored, and one up and one down gives 0.9975, not exactly the old size.
      const double f = name == QLatin1String("add1_btn") ? 1 + stepSize * 0.01 : 1 - stepSize * 0.01;
      if (scaleAxis != QLatin1String("height")) selectedObject->setScaleX(selectedObject->scaleX() * f);
      if (scaleAxis != QLatin1String("width")) selectedObject->setScaleY(selectedObject->scaleY() * f);
    }
  } else if (name == QLatin1String("srcMove_btn")) {
    if (pictureDragFlag) {
      // The flag flips first, and the listeners, message and switch frame then follow its new
      // state. Testing for a Press listener stands for all three, as they are added and removed
      // together.
      pictureDragFlag->setVisible(!pictureDragFlag->visible());
      stage::Clip* sw = clipIn(modes, name);
      if (pictureDragFlag->visible() && pictureContainer && !pictureContainer->hasEventListener(stage::EventType::Press)) {
        pictureContainer->addEventListener(stage::EventType::Press, [this](stage::Event& ev) { onPicturePress(ev); });
        pictureContainer->addEventListener(stage::EventType::Release, [this](stage::Event& ev) { onPictureRelease(ev); });
        pictureContainer->addEventListener(stage::EventType::Leave, [this](stage::Event& ev) {
          if (ev.leftCurrentTarget) onPictureRelease(ev);  // off the picture, not between its layers
        });
        status(QStringLiteral("move the back of the image "), kNeutral);
        if (sw) sw->gotoAndStop(2);
      } else if (!pictureDragFlag->visible() && pictureContainer && pictureContainer->hasEventListener(stage::EventType::Press)) {
        pictureContainer->removeEventListeners(stage::EventType::Press);
        pictureContainer->removeEventListeners(stage::EventType::Release);
        pictureContainer->removeEventListeners(stage::EventType::Leave);
        status(QStringLiteral("fix the back of the image "), kNeutral);
        if (sw) sw->gotoAndStop(1);
      }
    }
  } else if (name == QLatin1String("srcRotateR_btn")) {
    if (openPanel == QLatin1String("30")) {
      status(QStringLiteral("3Dのときは、回転した画像は使えません"), 0xFF0000);
    } else if (pictureContainer) {
      pictureContainer->setRotation(pictureContainer->rotation() + 90);
      pictureRotation += 90;
      // Keeps the count within -90 to 180: four presses from 0 give 90, 180, -90 and 0. The
      // container's own angle is simply increased by 90 each time.
      if (pictureRotation > 180) pictureRotation = -90;
      placePicture(640);
    }
  } else if (name == QLatin1String("srcScale_btn")) {
    openPictureScale();
  }

  // Reached after whichever branch ran, even when no name matched, so any press handled here also
  // ends erasing.
  if (eraserOn) switchDrawingMode(QString());
}

// Expects the panel to be closed: the pad, both step labels and the outline are made anew on each
// opening and discarded by closeSidePanel, so callers try that first.
void Editor::openSidePanel() {
  if (!sidePanel) return;
  sidePanel->setVisible(true);
  if (sidePanelLabelBack) sidePanelLabelBack->setVisible(true);
  auto pad = Art::make(QStringLiteral("controlMoveI"), QStringLiteral("controlMoveI"), QRectF(0, 0, 300, 300), 0xDDDDDD);
  pad->setPosition(16, 630);
  pad->setCached(true);
  pad->addEventListener(stage::EventType::Click, [this](stage::Event& ev) { onPictureControl(ev); });
  // The holder takes the pad first and then puts it on the editor itself, not on the side panel;
  // closing must therefore drop it separately.
  crossPad.reset(std::move(pad));
  crossPad.attach(*this);
  step1Label = std::make_shared<LabelButton>(QStringLiteral("1"), sidePanel.get(), QRectF(14, 340, 72, 54), 30,
                                             QStringLiteral("px1_myText"));
  step5Label = std::make_shared<LabelButton>(QStringLiteral("x5"), sidePanel.get(), QRectF(14, 404, 72, 54), 30,
                                             QStringLiteral("px5_myText"));
  // The highlight shows the step as it is (the step lives as long as the app).
  auto outline = highlight(QStringLiteral("back5_shape"));
  outline->graphics().lineStyle(3, kYellow);
  // Frames the "1" label with a margin of 4. The shift of 64 is the distance between the two
  // labels, 404 less 340, so the same outline fits "x5".
  outline->graphics().drawRect(10, 336, 80, 62);
  outline->setPosition(0, stepSize == 5 ? 64 : 0);
  // The panel owns the outline; the field only points to it and must be cleared when it is
  // removed.
  stepHighlight = sidePanel->add(std::move(outline));
}

// Returns true only if the panel was open. onBackKey counts that as a layer closed, and the panel
// label uses it to decide whether to open.
bool Editor::closeSidePanel() {
  if (!sidePanelLabelBack || !sidePanelLabelBack->visible()) return false;
  if (sidePanel) sidePanel->setVisible(false);
  sidePanelLabelBack->setVisible(false);
  if (crossPad) crossPad.reset();  // the pad goes with its tap handler
  if (step1Label) step1Label->remove();
  if (step5Label) step5Label->remove();
  step1Label.reset();
  step5Label.reset();
  // The removed outline is handed back as an owning pointer that is not kept, so it is destroyed
  // here and the field must be nulled at once.
  if (stepHighlight && stepHighlight->parent()) stepHighlight->parent()->remove(stepHighlight);
  stepHighlight = nullptr;
  return true;
}

void Editor::onModePanelToggle(stage::Event&) {
  auto* toggle = dynamic_cast<stage::Clip*>(modePanelToggle.get());
  if (!toggle) return;
  // Frame 1 means the mode panel is showing. Hiding it closes the side panel as well, but showing
  // it again does not reopen that.
  if (toggle->currentFrame() == 1) {
    toggle->gotoAndStop(2);
    if (modePanel) modePanel->setVisible(false);
    closeSidePanel();
  } else {
    toggle->gotoAndStop(1);
    if (modePanel) modePanel->setVisible(true);
  }
}

// ---------------------------------------------------------------- cross pad and picture scale

void Editor::onPictureControl(stage::Event& e) {
  // The listeners sit on the pad and the buttons themselves, so currentTarget names the control
  // whatever part of it was hit.
  stage::Node* target = e.currentTarget;
  if (!target) return;
  const QString name = target->name();
  if (name == QLatin1String("controlMoveI")) {
    if (!crossPad || !selectedObject) return;
    const QPointF p = e.localPos;
    const double x = p.x(), y = p.y();
    // The 300 by 300 pad is read as thirds, and only the arms of the cross act: with step 5 a tap
    // at (50, 150) moves the object 5 left, one at (150, 50) 5 up. Corners and the middle do
    // nothing.
    if (x < 100 && y > 100 && y < 200) {
      selectedObject->setX(selectedObject->x() - stepSize);
    } else if (x >= 100 && x < 200 && y < 100) {
      selectedObject->setY(selectedObject->y() - stepSize);
    } else if (x >= 100 && x < 200 && y >= 200 && y < 300) {
      selectedObject->setY(selectedObject->y() + stepSize);
    } else if (x >= 200 && x < 300 && y > 100 && y < 200) {
      selectedObject->setX(selectedObject->x() + stepSize);
    }
    return;
  }
  // The remaining controls belong to the picture-scale panel and work on the picture, not on the
  // selected object.
  if (!pictureContainer || !pictureScalePanel) return;
  const double w = pictureContainer->width(), h = pictureContainer->height();
  if (name == QLatin1String("add_btn") || name == QLatin1String("subtract_btn")) {
    const bool grow = name == QLatin1String("add_btn");
    const double f = grow ? 1.02 : 0.98;
    // Both sides must stay within the limit or nothing changes: a side of 3950 would grow to 4029
    // and is refused, as is one of 101 that would shrink to 98.98.
    const bool fits = grow ? (w * f < 4000 && h * f < 4000) : (w * f > 100 && h * f > 100);
    if (fits) {
      pictureContainer->setScaleX(pictureContainer->scaleX() * f);
      pictureContainer->setScaleY(pictureContainer->scaleY() * f);
      // As the figure is cut to tenths, several presses may show the same value: from 1, growing
      // first reads 1.1 at the fifth press.
      status(QStringLiteral("image\u3000：\u3000") + oneDecimalDown(pictureContainer->scaleY()) + QStringLiteral("\ttimes"));
    } else {
      status(QStringLiteral("The limit has been exceeded"));
    }
  } else if (name == QLatin1String("ok_btn")) {
    // The zoom must be baked before closing, because closePictureScale sets the container's scale
    // back to 1. The size is read after both steps, so the message tells the finished picture.
    bakeZoom();
    closePictureScale();
    const double bw = pictureContainer->width(), bh = pictureContainer->height();
    status(QStringLiteral("W : ") + QString::number(std::floor(bw * 100) / 100) + QStringLiteral("\tH : ") +
                   QString::number(std::floor(bh * 100) / 100) + QStringLiteral(" of image data has been made"));
  }
}

void Editor::onPictureScaleClose(stage::Event& e) {
  e.stopPropagation();
  if (pictureScalePanel) closePictureScale();
}

// Does not look for a panel already open; onModeButton has closed any such panel before calling
// this.
void Editor::openPictureScale() {
  if (!pictureContainer) return;
  auto backdrop = Art::make(QStringLiteral("Lane"), QStringLiteral("srcScale"), QRectF(0, 940, 720, 240), 0xFFEEDD);
  pictureScalePanel.reset(std::move(backdrop));
  pictureScalePanel.attach(*this);
  auto close = Art::make(QStringLiteral("remove_btn"), QStringLiteral("cancel_remove_btn"), QRectF(0, 0, 80, 80), 0xFF0000);
  close->setPosition(10, 960);
  close->addEventListener(stage::EventType::Press, [this](stage::Event& ev) { onPictureScaleClose(ev); });
  pictureScaleClose = add(std::move(close));
  // The editor owns each added button, and the returned plain pointer is kept so that
  // closePictureScale can find and remove it.
  auto hook = [this](std::unique_ptr<stage::PushButton> b) {
    b->addEventListener(stage::EventType::Click, [this](stage::Event& ev) { onPictureControl(ev); });
    return add(std::move(b));
  };
  zoomOutButton = hook(pushButton(QStringLiteral("subtract_btn"), QStringLiteral("－"), QRectF(130, 990, 160, 90)));
  zoomInButton = hook(pushButton(QStringLiteral("add_btn"), QStringLiteral("＋"), QRectF(310, 990, 160, 90)));
  zoomOkButton = hook(pushButton(QStringLiteral("ok_btn"), QStringLiteral("OK"), QRectF(490, 990, 160, 90)));
  if (!pictureScaleSlider) {
    // Releases come back through the receiver to onPictureScaleSlider.
    pictureScaleSlider = std::make_shared<PanelSlider>(this, 102, 0, pictureScaleSliderReceiver_.get());
    pictureScaleSlider->add(200);
  }
}

void Editor::closePictureScale() {
  // Goes over the addresses of the fields, so that each is nulled as well as its control removed.
  // The parent test skips a control that no longer sits on the editor.
  for (stage::Node** control : {&pictureScaleClose, &zoomInButton, &zoomOutButton, &zoomOkButton}) {
    if (*control && (*control)->parent() == this) {
      (*control)->removeEventListeners(stage::EventType::Press);
      (*control)->removeEventListeners(stage::EventType::Click);
      remove(*control);
    }
    *control = nullptr;
  }
  // Runs on every way of closing. Only the OK button bakes first, so the close button, a mode
  // button or setModeName throws the zoom away.
  if (pictureContainer) {
    pictureContainer->setScaleX(1);
    pictureContainer->setScaleY(1);
    placePicture();
  }
  pictureScalePanel.reset();
  if (pictureScaleSlider) {
    pictureScaleSlider->remove();
    pictureScaleSlider.reset();
  }
}

void Editor::setModeName(const QString& name) {
  // A new mode name ends an unfinished zoom too, without baking it.
  if (pictureScalePanel) closePictureScale();
  lastModeName = name;
}

void Editor::onPictureScaleSlider(const QString&, double v) {
  // The value is a scale for the whole picture, not a factor on the present one. Late releases
  // after the panel has closed, and values that are not finite, are ignored without a message.
  if (!pictureContainer || !pictureScalePanel || !std::isfinite(v)) return;
  const auto& tmpl = drawingRaster();
  if (!tmpl) return;
  // The limit is measured on the drawing raster's own pixels, so the present zoom plays no part:
  // with a longer side of 1000, values below 8 pass. Zero and negative values get the limit
  // message.
  if (tmpl->width() * v < 8000 && tmpl->height() * v < 8000 && v > 0) {
    pictureContainer->setScaleX(v);
    pictureContainer->setScaleY(v);
    status(QStringLiteral("がぞう\u3000：\u3000") + oneDecimalDown(v) + QStringLiteral("\t倍"));
  } else {
    status(QStringLiteral("限界を超えました"));
  }
}

// ---------------------------------------------------------------- gestures

void Editor::onPinch(stage::Event& e) {
  // Comes before the checks, so the rate changes even when no object is selected.
  setFrameRate(*this, 35);
  if (!selectedObject || (objectMode != QLatin1String("scale") && objectMode != QLatin1String("move"))) return;
  if (e.phase == stage::GesturePhase::Update) {
    // Averages both directions, so 1.1 and 1.3 stretch by 1.2 and a slanted pinch does not distort
    // the object.
    const double f = (e.scaleX + e.scaleY) / 2;
    // The range test reads the horizontal scale without its sign, so a mirrored object
    // is pinched like any other and stays mirrored.
    const double sx = selectedObject->scaleX();
    const double sign = sx < 0 ? -1 : 1;
    const double mag = std::abs(sx);
    // An object outside the range is first put just inside it, at 0.21 or 9.9, and this update's
    // factor is dropped. The next update then finds it in range and can scale it. For example,
    // -0.15 becomes -0.21.
    if (mag < 0.2) {
      selectedObject->setScaleX(0.21 * sign);
    } else if (mag >= 10) {
      selectedObject->setScaleX(9.9 * sign);
    } else if (std::isfinite(f) && f > 0) {
      // The axis choice holds in move mode as well, since it outlives the label.
      const bool horizontal = scaleAxis != QLatin1String("height");
      const bool vertical = scaleAxis != QLatin1String("width");
      const double nx = sx * f, ny = selectedObject->scaleY() * f;
      // One update never takes the object past the limits' far side or to a size that
      // cannot be drawn.
      if (horizontal) selectedObject->setScaleX(std::clamp(std::abs(nx), 0.01, 10.0) * sign);
      // The vertical scale is not clamped: a result that is zero, not finite or 10000 and over is
      // skipped and the old scale stays. Horizontally, 6 pinched by 2 stops at 10, and the next
      // update brings it to 9.9.
      if (vertical && std::isfinite(ny) && std::abs(ny) < 1e4 && ny != 0) selectedObject->setScaleY(ny);
    }
  }
  // The size is shown for every phase, not just for updates.
  const double w = selectedObject->width(), h = selectedObject->height();
  status(QStringLiteral("  横：") + QString::number(std::round(w * 10) / 10) + QStringLiteral(" px\n  縦：") +
                     QString::number(std::round(h * 10) / 10) + QStringLiteral(" px"),
                 kNeutral);
}

void Editor::onRotate(stage::Event& e) {
  // Once per gesture is enough here, whereas onPinch sets its rate on every event.
  if (e.phase == stage::GesturePhase::Begin) setFrameRate(*this, 40);
  if (!selectedObject || (objectMode != QLatin1String("rotate") && objectMode != QLatin1String("move"))) return;
  if (!std::isfinite(e.rotation)) return;
  if (openPanel == QLatin1String("30")) {
    drawingcalls::tiltRotate(*this, e.rotation);
  } else {
    // The angle is added to the object's present one, so each event counts as a further turn.
    rotateAroundCenter(*selectedObject, e.rotation);
  }
}

void Editor::onSwipe(stage::Event& e) {
  // Swipes count only while the text tool exists and its panel, 16, is the open one.
  if (textTool && openPanel == QLatin1String("16")) drawingcalls::textTurnFontPage(*this, e.offsetX);
}

void Editor::rotateAroundCenter(stage::Node& object, double degrees) {
  if (!std::isfinite(degrees)) return;
  // Measured in the parent's coordinates, the space in which the object's matrix places it, so the
  // centre can be used directly in the steps below.
  const QRectF b = object.getBounds(object.parent());
  // Stops only when both sides are zero; an object with just one side at zero, such as a straight
  // line, still turns.
  if (!b.isValid() && b.isNull()) return;
  const QPointF c = b.center();
  // The steps apply in reading order after the object's own matrix: centre to the origin, turn,
  // and back. Turning without the two shifts would swing the object around the parent's origin.
  const stage::Matrix m = object.matrix()
                              .then(stage::Matrix::translation(-c.x(), -c.y()))
                              .then(stage::Matrix::rotationDegrees(degrees))
                              .then(stage::Matrix::translation(c.x(), c.y()));
  object.setMatrix(m);
  // Settles on whole degrees, so 30.6 becomes 31 and repeated turns do not pile up fractions.
  object.setRotation(std::round(object.rotation()));
}
