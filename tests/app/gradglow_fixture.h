#pragma once
// The gradient glow tool on an editing screen with texts and shapes, and the presses that
// drive its colour-point bar: tap the bar, pick a colour, drag a point, set a transparency.
#include <QString>
#include <cmath>

#include "app/effects/GradientGlowTool.h"
#include "effects_fixture.h"
#include "stage/display/Container.h"
#include "stage/filters/GradientGlowFilter.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"

namespace swatch {
constexpr int kBlack = 0, kBlue = 39, kGreen = 74, kRed = 115;
}

struct GlowApp : EffectApp {
  GradientGlowTool& openGradientGlow() {
    if (!m.gradientGlowTool) m.putToolOnLane(GradientGlowTool::kNumber);
    fixtures::tapTool(app, GradientGlowTool::kNumber);
    return *m.gradientGlowTool;
  }
  GradientGlowTool& glow() { return *m.gradientGlowTool; }
  // The screen point of bar x and bar y.
  QPointF onBar(double x, double y = 15) const {
    return m.gradientGlowTool->bar.barNode->localToGlobal(QPointF(x, y));
  }
  // Taps the bar at bar x (a point is made and the palette opens) and, unless `swatchIndex`
  // is negative, picks that colour.
  void addPoint(double x, int swatchIndex) {
    const QPointF at = onBar(x);
    app.tap(at.x(), at.y());
    if (swatchIndex >= 0) pickOpen(swatchIndex);
  }
  // Picks a colour from the open palette.
  void pickOpen(int index) {
    CurrentTextStyle& s = textStyle();
    if (!s.colorPicker || !s.colorPicker->palette()) return;
    const QPointF at = s.colorPicker->palette()->localToGlobal(s.colorPicker->swatchRect(index).center());
    app.tap(at.x(), at.y());
  }
  // Closes the open palette without a choice.
  void closePalette() {
    if (textStyle().colorPicker) textStyle().colorPicker->close();
    textStyle().removePaletteCover();
  }
  // Drags point i by its swatch to bar x `toX`.
  void dragPoint(int i, double toX) {
    stage::Container* p = glow().bar.point(i);
    const QPointF from = p->localToGlobal(QPointF(35, 115));
    const QPointF to = from + QPointF(toX - p->x(), 0);
    app.press(from.x(), from.y());
    app.move((from.x() + to.x()) / 2, from.y());
    app.move(to.x(), to.y());
    app.release(to.x(), to.y());
  }
  // Presses point i (focusing it) and lets go where it is.
  void focusPoint(int i) {
    const QPointF at = glow().bar.point(i)->localToGlobal(QPointF(35, 115));
    app.tap(at.x(), at.y());
  }
  // Lets the transparency knob go at alpha a (shown by "transparent" when none is up).
  void transparency(double a) {
    if (!glow().bar.alphaSlider) tapPanel(QStringLiteral("alpha_btn"));
    PanelSlider* s = glow().bar.alphaSlider.get();
    if (!s || !s->knobClip) return;
    const double y = PanelSlider::kTrackY, from = s->knobClip->x(), to = 200 + 450 * a;
    app.press(from, y);
    if (to != from) app.move(to, y);
    app.release(to, y);
  }
  // Chooses "width" or "height" and lets the knob go at x.
  void blur(bool width, double x) {
    auto* group = glow().blurGroup.get();
    if (!group) return;
    for (auto* b : group->buttons()) {
      if (b->value().toString() == (width ? QLatin1String("blurX") : QLatin1String("blurY"))) {
        const QPointF c = app.centreOf(b);
        app.tap(c.x(), c.y());
      }
    }
    PanelSlider* s = glow().blurSlider.get();
    if (!s || !s->knobClip) return;
    const double y = PanelSlider::kTrackY, from = s->knobClip->x();
    app.press(from, y);
    if (x != from) app.move(x, y);
    app.release(x, y);
  }
  // Taps the target switch.
  void targetSwitch() {
    const QPointF c = glow().targetSwitch->localToGlobal(QPointF(88, 27));
    app.tap(c.x(), c.y());
  }
  // The rendered screen's pixel at a screen point.
  static std::uint32_t pixel(const QImage& img, QPointF p) { return img.pixel(int(p.x()), int(p.y())); }
};
