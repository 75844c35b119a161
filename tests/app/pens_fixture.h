#pragma once
// An editing screen with the pen, the drawing pen and the eraser on the lane, and the
// gestures that drive them: strokes over the picture, taps on panel controls and on the
// palette's swatches, slider knobs let go where they stand.
#include <QPointF>
#include <QString>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/drawing/EraserTool.h"
#include "app/drawing/PenTool.h"
#include "app/drawing/DrawingPenTool.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "stage/display/Picture.h"
#include "stage/kit/SwatchPicker.h"
#include "stage/raster/Raster.h"

struct PenApp {
  AppHarness app;
  Editor& m;

  PenApp() : m(*app.editor) {
    app.pickPicture(AppHarness::picture(720, 960));
    for (int n : {5, 8, 39}) {
      if (!m.toolAt(n)) m.putToolOnLane(n);
    }
  }

  void openPen() { app.tap(QStringLiteral("lane/8")); }
  void openDrawingPen() { app.tap(QStringLiteral("lane/39")); }
  void tapEraser() { app.tap(QStringLiteral("lane/5")); }

  // The pen's panel sheet: the only unnamed child of the root at y 950.
  stage::Node* sheetOf(PenToolBase& tool) const { return tool.sheet(); }
  void tapIn(PenToolBase& tool, const QString& control) {
    stage::Node* sheet = tool.sheet();
    ASSERT_NE(sheet, nullptr);
    stage::Node* c = sheet->byName(control);
    ASSERT_NE(c, nullptr) << control.toStdString();
    const QPointF at = app.centreOf(c);
    app.tap(at.x(), at.y());
  }

  void stroke(QPointF from, QPointF to, int steps = 8) {
    app.press(from.x(), from.y());
    for (int i = 1; i <= steps; ++i) {
      const double t = double(i) / steps;
      app.move(from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t);
    }
    app.release(to.x(), to.y());
  }

  // Lets go of a slider's knob where it stands (a press and release on it).
  void letGoOf(PanelSlider& slider) {
    ASSERT_NE(slider.knobClip, nullptr);
    const QPointF at = app.centreOf(slider.knobClip);
    app.press(at.x(), at.y());
    app.release(at.x(), at.y());
  }
  // Drags a slider's knob to x on the track and lets go.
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

  // The drawing layer's pixel under a point of the screen.
  std::uint32_t layerPixelUnder(QPointF screen) const {
    const QPointF p = m.drawingLayer->globalToLocal(screen);
    return m.drawingLayer->raster()->pixel(int(p.x()), int(p.y()));
  }
};
