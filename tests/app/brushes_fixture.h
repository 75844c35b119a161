#pragma once
// An editing screen over a speckled photo (neighbouring pixels differ, so a block coloured
// from the wrong pixel shows), with the mosaic and blur brushes on the lane.
#include <QImage>
#include <QString>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/drawing/BlurBrushTool.h"
#include "app/drawing/MosaicBrushTool.h"
#include "app/controls/PanelSlider.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

struct BrushApp {
  AppHarness app;
  Editor& m;

  static QRgb speckle(int x, int y) {
    return qRgb((x * 37 + y * 11) & 255, ((x * 7) ^ (y * 13)) & 255, (x + y * 3) & 255);
  }
  static QImage speckled(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.setPixel(x, y, speckle(x, y));
    return img;
  }

  explicit BrushApp(const QImage& picture = speckled(720, 960)) : m(*app.editor) {
    app.pickPicture(picture);
    if (!m.mosaicBrushTool) m.putToolOnLane(32);
    if (!m.blurBrushTool) m.putToolOnLane(51);
  }

  MosaicBrushTool& mosaicBrush() { return *m.mosaicBrushTool; }
  BlurBrushTool& blurBrush() { return *m.blurBrushTool; }
  stage::Raster& photo() { return *m.photoLayer->raster(); }
  stage::Raster& drawing() { return *m.drawingLayer->raster(); }
  // Where a picture pixel lies on the screen.
  QPointF onScreen(double x, double y) const { return m.pictureContainer->localToGlobal(QPointF(x, y)); }
  void pictureDrag() { app.tap(QStringLiteral("switch_mc/srcMove_btn")); }

  // Drags the knob of `slider` from where it stands to track x `to` and lets go there.
  void slide(PanelSlider& slider, double to) {
    const double from = slider.knobClip->x();
    app.press(from, PanelSlider::kTrackY);
    if (to != from) app.move(to, PanelSlider::kTrackY);
    app.release(to, PanelSlider::kTrackY);
  }
  QString status() const { return m.statusLine->text(); }
};
