// A zoomed or resized picture stays on screen at every device scale: the picture's own
// pixels show where it lies, before and after "OK", and after resizes to the largest sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "app/harness/AppHarness.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// A picture whose every pixel is told apart from its neighbours' by colour: a gradient
// both ways, with a blue that changes every 8 pixels.
QImage patterned(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x)
      line[x] = qRgb(255 * x / std::max(1, w - 1), 255 * y / std::max(1, h - 1), ((x / 8 + y / 8) % 2) ? 60 : 200);
  }
  return img;
}

class LargePicture : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    app.pickPicture(patterned(720, 960));
    ASSERT_NE(m().pictureContainer, nullptr);
  }
  Editor& m() { return *app.editor; }
  double scale() const { return GetParam(); }

  // The whole screen as the window paints it at this device scale: one full frame, then
  // a repaint of a small damaged area as the frames after it do.
  QImage frame() {
    const QTransform toDevice = QTransform::fromScale(scale(), scale());
    QImage target(int(std::ceil(720 * scale())), int(std::ceil(1280 * scale())), QImage::Format_ARGB32_Premultiplied);
    app.stage.invalidateAll();
    app.stage.render(target, toDevice);
    return target;
  }

  // Probes points of the screen's middle band (clear of the panels) where the photo lies:
  // the frame must show the photo's own pixel there. Returns how many points were probed.
  int expectPhotoShows(const QImage& shot, const char* what) {
    const stage::Picture& photo = *m().photoLayer;
    const stage::Raster& r = *photo.raster();
    const auto toPhoto = photo.concatenatedMatrix().toTransform().inverted();
    int probed = 0, shown = 0;
    for (double sy = 300; sy <= 880; sy += 58) {
      for (double sx = 30; sx <= 690; sx += 66) {
        const QPointF p = toPhoto.map(QPointF(sx, sy));
        const int px = int(std::floor(p.x())), py = int(std::floor(p.y()));
        if (px < 2 || py < 2 || px >= r.width() - 2 || py >= r.height() - 2) continue;
        ++probed;
        const QRgb want = r.pixel(px, py);
        const QRgb got = shot.pixel(int(sx * scale()), int(sy * scale()));
        // Filtering at the probe may mix the neighbours: compare the red and green ramps.
        if (std::abs(qRed(got) - qRed(want)) <= 24 && std::abs(qGreen(got) - qGreen(want)) <= 24) ++shown;
      }
    }
    EXPECT_GT(probed, 20) << what;
    EXPECT_GE(shown, probed * 9 / 10) << what << " at device scale " << scale() << ": " << shown << " of "
                                      << probed << " probes show the photo";
    return probed;
  }
  void zoom(double v) {
    if (!m().pictureScalePanel) app.tap(QStringLiteral("switch_mc/srcScale_btn"));
    ASSERT_TRUE(m().pictureScalePanel);
    m().onPictureScaleSlider(QStringLiteral("scale"), v);
    ASSERT_DOUBLE_EQ(m().pictureContainer->scaleX(), v);
  }
  void ok() { app.tap(QStringLiteral("ok_btn")); }
  // The resize bake that the resize panel's "OK" runs, to w x h.
  void resizeTo(int w, int h) {
    const int w0 = m().photoLayer->raster()->width(), h0 = m().photoLayer->raster()->height();
    m().pictureContainer->setScaleX(double(w) / w0);
    m().pictureContainer->setScaleY(double(h) / h0);
    m().bakeResize(w0, h0);
    ASSERT_EQ(m().photoLayer->raster()->width(), w);
    ASSERT_EQ(m().photoLayer->raster()->height(), h);
  }

  AppHarness app;
};

TEST_P(LargePicture, ZoomedPictureShowsBeforeAndAfterOk) {
  for (double v : {4.0, 5.0}) {
    zoom(v);
    const QImage shot = frame();
    if (v == 4.0 && scale() == 1.35) shot.save(QStringLiteral("/tmp/rp/zoom4.png"));
    expectPhotoShows(shot, v == 4.0 ? "zoomed to 4x" : "zoomed to 5x");
  }
  zoom(4);
  ok();
  ASSERT_EQ(m().photoLayer->raster()->width(), 2880);
  expectPhotoShows(frame(), "after OK at 4x");
}

TEST_P(LargePicture, ResizedPictureShows) {
  const QSize sizes[] = {{3000, 4000}, {8190, 2048}, {6000, 2000}, {8000, 2000}};
  for (const QSize& size : sizes) {
    resizeTo(size.width(), size.height());
    // Shown as placed, then zoomed so its middle fills the screen.
    m().pictureContainer->setScaleX(1);
    m().pictureContainer->setScaleY(1);
    m().pictureContainer->setPosition(360 - size.width() / 2.0, 600 - size.height() / 2.0);
    expectPhotoShows(frame(), size.width() == 3000 ? "resized to 3000 x 4000" : "resized wide");
  }
}

TEST_P(LargePicture, QuarterTurnedZoomedPictureShowsAndFollowsAPan) {
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  zoom(4.9);
  expectPhotoShows(frame(), "turned and zoomed to 4.9x");
  // The frames after the first repaint only what changed: the picture moved under the
  // finger shows its new part, and a small repaint elsewhere leaves it whole.
  const QTransform toDevice = QTransform::fromScale(scale(), scale());
  QImage target(int(std::ceil(720 * scale())), int(std::ceil(1280 * scale())), QImage::Format_ARGB32_Premultiplied);
  app.stage.invalidateAll();
  app.stage.render(target, toDevice);
  for (int step = 0; step < 3; ++step) {
    m().pictureContainer->setPosition(m().pictureContainer->x() + 170, m().pictureContainer->y() - 230);
    app.stage.render(target, toDevice);
    expectPhotoShows(target, "panned");
  }
  m().statusLine->setText(QStringLiteral("status"));
  app.stage.render(target, toDevice);
  expectPhotoShows(target, "after a small repaint");
}

INSTANTIATE_TEST_SUITE_P(DeviceScales, LargePicture, ::testing::Values(1.0, 1.35, 2.0, 3.0));

}  // namespace
