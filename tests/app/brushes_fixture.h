#pragma once
// An editing screen over a speckled photo (neighbouring pixels differ, so a block coloured
// from the wrong pixel shows), with the mosaic and blur brushes on the lane.
#include <QImage>
#include <QString>

#include "app/Main.h"
#include "app/harness/AppHarness.h"
#include "app/tools/Blur.h"
#include "app/tools/Mosaic.h"
#include "app/tools/SliderClass.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

struct BrushApp {
  AppHarness app;
  Main& m;

  static QRgb speckle(int x, int y) {
    return qRgb((x * 37 + y * 11) & 255, ((x * 7) ^ (y * 13)) & 255, (x + y * 3) & 255);
  }
  static QImage speckled(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.setPixel(x, y, speckle(x, y));
    return img;
  }

  explicit BrushApp(const QImage& picture = speckled(720, 960)) : m(*app.main) {
    app.pickPicture(picture);
    if (!m.tool32) m.toolSelect(32);
    if (!m.tool51) m.toolSelect(51);
  }

  Mosaic& mosaic() { return *m.tool32; }
  Blur& blur() { return *m.tool51; }
  stage::Raster& photo() { return *m.base_bitmap->raster(); }
  stage::Raster& drawing() { return *m.bitmap->raster(); }
  // Where a picture pixel lies on the screen.
  QPointF onScreen(double x, double y) const { return m.parent_sp->localToGlobal(QPointF(x, y)); }
  void pictureDrag() { app.tap(QStringLiteral("switch_mc/srcMove_btn")); }

  // Drags the knob of `slider` from where it stands to track x `to` and lets go there.
  void slide(SliderClass& slider, double to) {
    const double from = slider.round_mc->x();
    app.press(from, SliderClass::kTrackY);
    if (to != from) app.move(to, SliderClass::kTrackY);
    app.release(to, SliderClass::kTrackY);
  }
  QString status() const { return m.a_txt->text(); }
};
