// What saving the finished picture costs, beside libvips: composing it on the UI thread
// (the only part left there), then encoding and writing the PNG as the worker does, with
// Qt's default PNG settings and `vips copy` to PNG of the same pixels for comparison.
#include <benchmark/benchmark.h>
#include <vips/vips.h>

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>

#include "EditorOnStage.h"
#include "app/picture/FinishedPicture.h"
#include "platform/PngEncode.h"
#include "platform/UniqueFile.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// A photo-like 720 x 960 picture: smooth shading with a little sensor noise.
QImage photo() {
  QImage img(720, 960, QImage::Format_ARGB32_Premultiplied);
  QRandomGenerator rng(7);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double v = 128 + 60 * std::sin(x / 37.0) * std::cos(y / 53.0) + 30 * std::sin((x + y) / 11.0);
      const int n = int(rng.bounded(9)) - 4;
      line[x] = qRgb(std::clamp(int(v) + n, 0, 255), std::clamp(int(v * 0.8 + 20) + n, 0, 255),
                     std::clamp(int(255 - v) + n, 0, 255));
    }
  }
  return img;
}

// What the user drew over it: pen strokes and a text.
QImage drawing() {
  QImage img(720, 960, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 0, 0, 200), 6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 20; ++i) p.drawLine(i * 30, 0, 720 - i * 20, 960);
  p.setFont(QFont(QStringLiteral("Sans"), 60));
  p.drawText(50, 300, QStringLiteral("Happy Birthday"));
  return img;
}

struct Editing : EditorOnStage {
  Editing() {
    auto container = std::make_unique<stage::Container>(QStringLiteral("parent_sp"));
    main->photoLayer = container->add(std::make_unique<stage::Picture>(stage::Raster::fromImage(photo()), true));
    main->drawingLayer = container->add(std::make_unique<stage::Picture>(stage::Raster::fromImage(drawing()), true));
    main->pictureContainer = main->add(std::move(container));
  }
};

const QImage& finished() {
  static const QImage image = [] {
    Editing e;
    return FinishedPicture::compose(*e.main)->image();
  }();
  return image;
}

void BM_compose(benchmark::State& state) {
  Editing e;
  for (auto _ : state) benchmark::DoNotOptimize(FinishedPicture::compose(*e.main));
}
BENCHMARK(BM_compose)->Name("Save/compose_720x960")->Unit(benchmark::kMillisecond);

// The worker's part: encode, then write under a new name with everything synced.
void BM_savePng(benchmark::State& state) {
  const QImage& image = finished();
  QTemporaryDir dir;
  qint64 bytes = 0;
  for (auto _ : state) {
    const QByteArray png = platform::encodePng(image);
    bytes = png.size();
    const auto file = platform::writeUniqueFile(dir.path(), QStringLiteral("save"), QStringLiteral(".png"), png);
    state.PauseTiming();
    QFile::remove(file.path);
    state.ResumeTiming();
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_savePng)->Name("Save/png_720x960")->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's PNG writer with its default settings, as the save used before.
void BM_qtDefault(benchmark::State& state) {
  const QImage& image = finished();
  qint64 bytes = 0;
  for (auto _ : state) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    bytes = png.size();
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_qtDefault)->Name("Save/png_720x960/qt_default_encode")->Unit(benchmark::kMillisecond);

// `vips copy picture.v out.png` of the same pixels, written to a file as well.
void BM_vipsCopy(benchmark::State& state) {
  if (VIPS_INIT("bench_save") != 0) {
    state.SkipWithError("vips does not start");
    return;
  }
  vips_cache_set_max(0);
  const QImage rgba = finished().convertToFormat(QImage::Format_RGBA8888);
  QTemporaryDir dir;
  const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("out.png")));
  for (auto _ : state) {
    VipsImage* in = vips_image_new_from_memory(rgba.constBits(), std::size_t(rgba.sizeInBytes()), rgba.width(),
                                               rgba.height(), 4, VIPS_FORMAT_UCHAR);
    if (!in || vips_pngsave(in, out.constData(), nullptr) != 0) std::abort();
    g_object_unref(in);
  }
  state.counters["bytes"] = double(QFileInfo(QString::fromLocal8Bit(out)).size());
}
BENCHMARK(BM_vipsCopy)->Name("Save/vips_copy_png_720x960")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
