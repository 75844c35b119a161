/*
 * Opens a panel with two labels and a paste button, and turns slider releases into added skew on
 * the selected object. Tapping a label moves the highlight to it and builds a slider for that
 * axis; the slider answers through releaseSlider, which rewrites the object's matrix. exe makes
 * the panel before the labels, which live in its sheet, and remove1 takes them down before the
 * panel. The selection is read from the root at each step rather than kept.
 */
#include "app/tools/Skew.h"

#include <cmath>

#include "app/CaptionButton.h"
#include "app/CaptionText.h"
#include "app/Main.h"
#include "app/tools/SliderClass.h"
#include "app/tools/Text.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/geom/Matrix.h"
#include "stage/input/Event.h"
#include "stage/text/TextField.h"

namespace {

// Off the left edge, so the highlight stays out of sight until a label is chosen.
constexpr double kParkedX = -1000;
constexpr double kKnobStart = 400;  // reads -8 1/3 degrees, not 0 (which is at 425)

}  // namespace

Skew::Skew(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

Skew::~Skew() = default;

bool Skew::panelOpen() const { return panel && panel->open(); }

// Being the current object isn't enough: it must also carry the selection frame. While this is
// false the labels do nothing, though the panel still opens, with a hint.
bool Skew::usableSelection() const {
  return mc && mc->currentSP && mc->focus1_sp.parent() == mc->currentSP;
}

void Skew::exe() {
  if (!mc) return;
  if (panelOpen()) remove1();
  mc->switchTool(QStringLiteral("22"));
  panel = std::make_unique<ToolPanel>(
      mc, [this] { remove1(); }, [this](const QString& name, stage::Event& e) { panelFunc(name, e); });
  stage::Container* sheet = panel->sheet();
  mc->closePanel = QString::number(kNumber);

  auto light = std::make_unique<stage::Shape>(QStringLiteral("skew_highlight"));
  light->graphics().beginFill(0xFFFF00);
  light->graphics().drawRoundRect(0, 0, 100, 100, 10, 10);
  light->graphics().endFill();
  light->setPosition(kParkedX, 0);
  light->setMouseEnabled(false);
  highlight = sheet->add(std::move(light));

  blurX_myText = std::make_unique<Text>(QStringLiteral("skew width"), sheet, QRectF(120, 40, 210, 80), 30,
                                        QStringLiteral("blurX_myText"));
  blurY_myText = std::make_unique<Text>(QStringLiteral("skew height"), sheet, QRectF(360, 40, 210, 80), 30,
                                        QStringLiteral("blurY_myText"));
  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34);
  paste->setSize(110, 80);
  paste->setPosition(595, 40);
  sheet->add(std::move(paste));

  if (!usableSelection()) {
    mc->status(QStringLiteral("please create text"), 0xFF0000);
    CaptionStyle red;
    red.size = 30;
    red.color = 0xFF0000;
    auto why = captionText(QStringLiteral("skew_hint"), QRectF(20, 160, 680, 50),
                           QStringLiteral("you can use this tool aftre creating text"), red);
    sheet->add(std::move(why));
  }
}

void Skew::panelFunc(const QString& name, stage::Event& e) {
  e.stopPropagation();
  if (name == QLatin1String("blurX_myText")) {
    if (blurX_myText) chooseLabel(*blurX_myText, 103);
  } else if (name == QLatin1String("blurY_myText")) {
    if (blurY_myText) chooseLabel(*blurY_myText, 104);
  } else if (name == QLatin1String("paste_btn")) {
    // The name is read before the panel closes, and pasteMC runs last. With nothing selected the
    // button only closes the panel.
    stage::Node* selected = mc ? mc->currentSP : nullptr;
    const QString objectName = selected ? selected->name() : QString();
    remove1();
    if (selected) mc->pasteMC(objectName);
  }
}

void Skew::chooseLabel(Text& label, unsigned kind) {
  if (!usableSelection()) return;
  if (highlight && label.tf) {
    highlight->setPosition(label.tf->x() - 3, label.tf->y() - 13);
    highlight->setWidth(label.tf->width() + 3);
    highlight->setHeight(label.tf->height() + 13);
  }
  selectSlider(kind);
}

void Skew::selectSlider(unsigned kind) {
  if (slider) slider->remove();
  // A new serial makes the first release of this slider count, even when its press count equals
  // the one last taken from its predecessor.
  ++sliderSerial_;
  slider = std::make_unique<SliderClass>(mc, kind, 0, this);
  slider->add(kKnobStart);
}

// The value is an angle to add, not to set: a knob at 455 gives (455 - 200) * 150 / 450 - 75 = 10
// degrees, so two releases there add 20.
void Skew::releaseSlider(const QString& name, double value) {
  if (!mc) return;
  stage::Node* object = mc->currentSP;
  if (!object) return;
  // Every release adds its angle once: only a second report of the release just taken
  // (no press on the knob between them) is absorbed.
  if (slider) {
    if (takenSlider_ == sliderSerial_ && takenPress_ == slider->pressCount()) return;
    takenSlider_ = sliderSerial_;
    takenPress_ = slider->pressCount();
  }

  stage::Matrix m = object->matrix();
  if (name == QLatin1String("skewX")) {
    m.setSkewXDegrees(m.skewXDegrees() + value);
  } else if (name == QLatin1String("skewY")) {
    m.setSkewYDegrees(m.skewYDegrees() + value);
  } else {
    return;
  }
  // A slant that folds the object onto a line could never be drawn or picked again.
  if (!m.isInvertible() || !std::isfinite(m.a + m.b + m.c + m.d)) return;
  object->setMatrix(m);
}

// Can be called with nothing open, since each part is checked first. closePanel is cleared only
// while it still holds this tool's number, so another tool's entry is kept.
void Skew::remove1() {
  if (slider) {
    slider->remove();
    slider.reset();
  }
  if (blurX_myText) blurX_myText->remove();
  if (blurY_myText) blurY_myText->remove();
  blurX_myText.reset();
  blurY_myText.reset();
  // The sheet owns the shape, so the plain pointer is dropped before the panel closes.
  highlight = nullptr;
  if (panel) panel->close();
  panel.reset();
  if (mc && mc->closePanel == QString::number(kNumber)) mc->closePanel.clear();
}
