// Frames of the editing screen with the picture zoomed past what one cached layer holds
// (720 x 960 at 4x, device scale 1.35 of a 972 x 1728 window): a full frame, a pan step
// (a move and the frame that shows it), and the same full frame drawn with no cache at all.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include "EditorOnStage.h"
#include "stage/display/Container.h"
#include "stage/render/Renderer.h"

namespace {

constexpr double kScale = 1.35;


struct Zoomed : EditorOnStage {
  QImage target{972, 1728, QImage::Format_ARGB32_Premultiplied};
  QTransform toDevice = QTransform::fromScale(kScale, kScale);

  Zoomed() {
    QImage picture(720, 960, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 720; ++x) picture.setPixel(x, y, qRgb(x * 255 / 719, y * 255 / 959, (x ^ y) & 0xFF));
    openPicture(picture);
    main->pictureContainer->setScaleX(4);
    main->pictureContainer->setScaleY(4);
    main->pictureContainer->setPosition(360 - 1440, 475 - 1920);
    st.render(target, toDevice);
  }
};

void fullFrame(benchmark::State& state) {
  Zoomed z;
  for (auto _ : state) {
    z.st.invalidateAll();
    z.st.render(z.target, z.toDevice);
    benchmark::DoNotOptimize(z.target.constBits());
  }
}
BENCHMARK(fullFrame)->Name("Frame/zoomed_picture")->Unit(benchmark::kMillisecond);

// The picture dragged 12 design px per event, back and forth over 600 px.
void pan(benchmark::State& state) {
  Zoomed z;
  int k = 0;
  for (auto _ : state) {
    const double dx = (k++ / 50) % 2 ? -12 : 12;
    z.main->pictureContainer->setX(z.main->pictureContainer->x() + dx);
    z.st.render(z.target, z.toDevice);
    benchmark::DoNotOptimize(z.target.constBits());
  }
}
BENCHMARK(pan)->Name("Frame/zoomed_picture_pan")->Unit(benchmark::kMillisecond);

// The alternative to keeping the part on screen: drawing the picture afresh every frame.
void uncached(benchmark::State& state) {
  Zoomed z;
  stage::RenderOptions o;
  o.quality = z.st.quality();
  o.deviceScaleX = o.deviceScaleY = kScale;
  o.useCaches = false;
  for (auto _ : state) {
    z.target.fill(Qt::white);
    QPainter p(&z.target);
    stage::Renderer::renderTree(z.st, p, z.toDevice, o);
    benchmark::DoNotOptimize(z.target.constBits());
  }
}
BENCHMARK(uncached)->Name("Frame/zoomed_picture_uncached")->Unit(benchmark::kMillisecond);

}  // namespace
