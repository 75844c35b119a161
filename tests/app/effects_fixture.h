#pragma once
// An editing screen with texts and shape objects to put effects on, and the taps that drive
// an effect tool's panel: open it, choose a value, let its knob go, pick a colour.
#include <QString>

#include "app/effects/EffectTool.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/TwoStateSwitch.h"
#include "movable_fixtures.h"
#include "stage/kit/SwatchPicker.h"
#include "text_fixture.h"

struct EffectApp : TextApp {
  EffectApp() : TextApp(false) {}

  // A text with its box on ("aru") or off ("nai").
  stage::Node* text(const QString& letters, bool box) {
    stage::Node* obj = makeText(letters);
    if (box) {
      // The text panel's background switch puts the box on and renames the text "aru".
      app.tap(QStringLiteral("lane/16"));
      tapControl(QStringLiteral("tab1_sp"), QStringLiteral("toggle_btn"));
      tool().closePanel();
    }
    return obj;
  }
  // A shape object of `kind` ("39", "50", "34", "36"), selected with the frame in it.
  stage::Node* shape(const QString& kind) {
    stage::Node* obj = m.createMovable(kind == QLatin1String("34") || kind == QLatin1String("36")
                                           ? fixtures::balloon(kind)
                                           : fixtures::plainObject(kind, 200, 120));
    obj->setPosition(200, 300);
    return obj;
  }
  // Puts tool n on the lane (once) and taps its button.
  EffectTool& open(int n) {
    if (!m.toolAt(n)) m.putToolOnLane(n);
    fixtures::tapTool(app, n);
    return *effectToolOf(m, n);
  }
  void tapPanel(const QString& name) { app.tap(QStringLiteral("panel_le/") + name); }
  // Taps the value label of `key`.
  void choose(EffectTool& t, const QString& key) {
    for (const auto& l : t.profile().labels) {
      if (l.key == key) tapPanel(l.name);
    }
  }
  // The knob of the slider shown for `key`, or null.
  static PanelSlider* slider(EffectTool& t, const QString& key) {
    auto it = t.sliders.find(key);
    return it == t.sliders.end() ? nullptr : it->second.get();
  }
  // Drags the shown knob of `key` to x and lets it go there.
  void releaseAt(EffectTool& t, const QString& key, double x) {
    PanelSlider* s = slider(t, key);
    if (!s || !s->knobClip) return;
    const double y = PanelSlider::kTrackY;
    const double from = s->knobClip->x();
    app.press(from, y);
    if (x != from) app.move(x, y);
    app.release(x, y);
  }
  // Opens the palette (by its swatch, or by code) and taps swatch `index`.
  void pick(int index, bool byCode = false) {
    CurrentTextStyle& s = textStyle();
    if (!s.colorPicker) return;
    if (byCode) {
      s.colorPicker->open();
    } else {
      app.tap(QStringLiteral("panel_le/cp1"));
    }
    stage::Node* palette = s.colorPicker->palette();
    if (!palette) return;
    const QPointF at = palette->localToGlobal(s.colorPicker->swatchRect(index).center());
    app.tap(at.x(), at.y());
  }
  // Presses the inner/outer switch.
  void innerOuter(EffectTool& t) {
    if (!t.innerOuterSwitch) return;
    const QPointF c = t.innerOuterSwitch->localToGlobal(QPointF(88, 27));
    app.tap(c.x(), c.y());
  }
  void target(EffectTool& t) {
    if (!t.targetSwitch) return;
    const QPointF c = t.targetSwitch->localToGlobal(QPointF(88, 27));
    app.tap(c.x(), c.y());
  }
  // Touches an object (a press and a release where it shows its content).
  void touch(stage::Node* obj) {
    const QPointF c = obj->localToGlobal(obj->at(0)->getBounds(obj).center());
    app.press(c.x(), c.y());
    app.release(c.x(), c.y());
  }
};
