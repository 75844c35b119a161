#pragma once
// An editing screen with the 3D tilt tool on the lane and a way to drive its panel, its
// sliders and its vanishing-point picker.
#include <QImage>
#include <QString>
#include <cmath>

#include "app/controls/PanelSlider.h"
#include "app/transform/TiltTool.h"
#include "movable_fixtures.h"
#include "text_fixture.h"

// Screen points where `with` shows something dark that `without` does not: the letters.
inline std::vector<QPoint> letterPixels(const QImage& with, const QImage& without, const QRect& area) {
  std::vector<QPoint> out;
  const QRect inside = area & with.rect() & without.rect();
  for (int y = inside.top(); y <= inside.bottom(); y += 2) {
    for (int x = inside.left(); x <= inside.right(); x += 2) {
      const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
      if (a.lightness() < 50 && b.lightness() > a.lightness() + 35) out.emplace_back(x, y);
    }
  }
  return out;
}

struct TiltApp : TextApp {
  TiltApp() : TextApp(true) {
    tool().closePanel();
    if (!m.tiltTool) m.putToolOnLane(30);
  }
  TiltTool& tilt() { return *m.tiltTool; }
  void open() { app.tap(QStringLiteral("lane/30")); }
  // A press (and lift) on a control of the panel.
  void control(const QString& name) { app.tap(QStringLiteral("panel_le/") + name); }
  // The knob picked up where it stands and let go at x.
  void releaseAt(double x) {
    ASSERT_TRUE(tilt().slider());
    const double from = tilt().slider()->knobClip->x();
    app.press(from, PanelSlider::kTrackY);
    if (x != from) app.move(x, PanelSlider::kTrackY);
    app.release(x, PanelSlider::kTrackY);
  }
  // Knob x for a tilt in degrees, and for a view angle.
  static double tiltAt(double degrees) { return (degrees + 180) * 450 / 360 + 200; }
  static double viewAt(double degrees) { return degrees * 45 / 18 + 200; }
  // A press on the vanishing-point map (the panel lies at y 900).
  void pressMap() { app.tap(405, 900 + 105); }
  // The box of the letters as the screen shows them.
  QRect ink(stage::Node* text) {
    const QRect area = text->getBounds(&m).toAlignedRect().adjusted(-300, -300, 300, 300);
    const bool shown = text->visible();
    text->setVisible(false);
    const QImage without = app.render();
    text->setVisible(shown);
    QRect box;
    for (const QPoint& p : letterPixels(app.render(), without, area)) box |= QRect(p, QSize(1, 1));
    return box;
  }
  stage::Node* layer(stage::Node* text) { return text ? text->byName(QStringLiteral("3D")) : nullptr; }
};

