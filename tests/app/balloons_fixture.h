#pragma once
// An editing screen with both balloon tools on the lane, and the gestures that drive them:
// taps on the panel's controls and the palette's swatches, handle drags, the thickness
// knob let go at a spot, and the outline read back from the shape drawing.
#include <QPointF>
#include <QString>
#include <variant>
#include <vector>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/shapes/RoundBalloonTool.h"
#include "app/shapes/RectBalloonTool.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "stage/kit/SwatchPicker.h"

struct BalloonApp {
  AppHarness app;
  Editor& m;

  BalloonApp() : m(*app.editor) {
    app.pickPicture(AppHarness::picture(720, 960));
    for (int n : {34, 36}) {
      if (!m.toolAt(n)) m.putToolOnLane(n);
    }
  }

  BalloonTool& tool(int n) { return n == 34 ? static_cast<BalloonTool&>(*m.roundBalloonTool) : *m.rectBalloonTool; }
  // Taps the tool's lane button; the balloon it made, or null.
  stage::Node* add(int n) {
    app.tap(QStringLiteral("lane/") + QString::number(n));
    return m.selectedObject;
  }
  void tapControl(const QString& name) { app.tap(QStringLiteral("panel_le/") + name); }

  // Drags a handle of `balloon` by (dx, dy) on screen and lets it go.
  void dragHandle(stage::Node* balloon, const QString& handle, QPointF by) {
    stage::Node* h = balloon->byName(handle);
    ASSERT_NE(h, nullptr);
    const QPointF from = h->localToGlobal(QPointF(0, 0));
    app.press(from.x(), from.y());
    for (int i = 1; i <= 4; ++i) app.move(from.x() + by.x() * i / 4, from.y() + by.y() * i / 4);
    app.release(from.x() + by.x(), from.y() + by.y());
  }
  // Drags a handle so that it ends at `to` in the balloon's coordinates.
  void dragHandleTo(stage::Node* balloon, const QString& handle, QPointF to) {
    stage::Node* h = balloon->byName(handle);
    ASSERT_NE(h, nullptr);
    const QPointF from = h->localToGlobal(QPointF(0, 0));
    const QPointF end = balloon->localToGlobal(to);
    dragHandle(balloon, handle, end - from);
  }

  void slideTo(PanelSlider& slider, double x) {
    ASSERT_NE(slider.knobClip, nullptr);
    const QPointF at = app.centreOf(slider.knobClip);
    app.press(at.x(), at.y());
    app.move(x, at.y());
    app.release(x, at.y());
  }

  // Picks swatch `index` of the open palette.
  void pick(int index) {
    stage::SwatchPicker* cp = m.textStyle->colorPicker;
    ASSERT_NE(cp, nullptr);
    stage::Node* palette = cp->palette();
    ASSERT_NE(palette, nullptr);
    const QPointF at = palette->localToGlobal(cp->swatchRect(index).center());
    app.tap(at.x(), at.y());
  }

  QString status() const { return m.statusLine->text(); }
};

// The path of a shape drawing as a list of segments: 'M' move, 'L' line, 'Q' curve, each
// with its control point (curves only) and its end point.
struct Segment {
  char kind;
  QPointF control;
  QPointF to;
};

inline std::vector<Segment> pathOf(const stage::Node* shape) {
  std::vector<Segment> out;
  for (const stage::GraphicsCommand& c : shape->graphics().commands()) {
    if (auto* mv = std::get_if<stage::gfx::MoveTo>(&c)) out.push_back({'M', {}, mv->p});
    if (auto* ln = std::get_if<stage::gfx::LineTo>(&c)) out.push_back({'L', {}, ln->p});
    if (auto* q = std::get_if<stage::gfx::CurveTo>(&c)) out.push_back({'Q', q->control, q->anchor});
  }
  return out;
}

inline QPointF pos(const stage::Node* n) { return {n->x(), n->y()}; }

inline bool near(QPointF a, QPointF b, double eps = 1e-3) {
  return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps;
}
