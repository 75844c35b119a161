// Opening a picture, from the picker's Open to the picture painted on a 972 x 1728 window,
// through the app's real road (the file read off the UI thread, the desktop decoder, the
// editing screen, one render); beside `vips thumbnail FILE t.png 720` on the same file in
// the same run. Each reports its peak memory: ours over the process's idle size, the
// command's as its whole resident peak.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "EditorOnStage.h"
#include "platform/DesktopImageDecoder.h"
#include "stage/display/Container.h"

extern char** environ;

namespace {

// The fake platform with the desktop decoder, and the file browser choosing one path.
struct DesktopDecoding : platform::fake::FakePlatform {
  std::unique_ptr<platform::ImageDecoder> makeImageDecoder() override {
    return std::make_unique<platform::DesktopImageDecoder>();
  }
};

struct OpenOnStage {
  DesktopDecoding platform;
  stage::ManualClock clock;
  stage::Stage st;
  stage::Dispatcher input{st};
  Editor* main = nullptr;
  bool repaintAsked = false;

  explicit OpenOnStage(const QString& path) {
    platform.cameraRoll->canBrowse = false;
    platform.fileBrowser->chosenPath = path;
    st.setRepaintRequest([this] { repaintAsked = true; });
    main = st.add(std::make_unique<Editor>(EditorServices{&platform, &clock, &input}));
  }
  ~OpenOnStage() { st.removeAll(); }
};

qint64 statusKb(const char* key) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
  return 0;
}

void resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// A photo-like scene: soft gradients, waves and a few shapes, with film grain when asked
// (a JPEG of a photo is mostly its grain; a big PNG is as a rule a smooth graphic).
QImage sceneBand(int w, int h, int top, int bandHeight, bool grain) {
  QImage img(w, bandHeight, QImage::Format_RGB32);
  for (int y = 0; y < bandHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    const int gy = top + y;
    for (int x = 0; x < w; ++x) {
      const int n = grain ? int((std::uint32_t(x * 73856093u ^ gy * 19349663u) * 2654435761u) >> 28) - 8 : 0;
      line[x] = qRgb(std::clamp(255 * x / w + n, 0, 255), std::clamp(255 * gy / h + n, 0, 255),
                     std::clamp(128 + int(90 * std::sin(x * 6.0 / w + gy * 4.0 / h)) + n, 0, 255));
    }
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.translate(0, -top);
  p.setBrush(QColor(250, 230, 60));
  p.drawEllipse(QPointF(w * 0.3, h * 0.4), w * 0.15, h * 0.2);
  p.setBrush(QColor(30, 60, 190));
  p.drawRect(QRectF(w * 0.6, h * 0.55, w * 0.25, h * 0.3));
  return img;
}

// The fixtures, made once per run in a temporary folder.
QString fixture(const QString& name, int w, int h, const char* format) {
  static QTemporaryDir dir;
  static std::map<QString, QString> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  const QString path = dir.filePath(name);
  QImage whole(w, h, QImage::Format_RGB32);
  for (int top = 0; top < h; top += 1000) {
    const int bh = std::min(1000, h - top);
    QPainter(&whole).drawImage(0, top, sceneBand(w, h, top, bh, std::string(format) == "JPEG"));
  }
  whole.save(path, format, std::string(format) == "JPEG" ? 90 : -1);
  whole = QImage();
  malloc_trim(0);
  made[name] = path;
  return path;
}

void openPicture(benchmark::State& state, const QString& path) {
  double peakMiB = 0;
  for (auto _ : state) {
    OpenOnStage app(path);
    QImage window(972, 1728, QImage::Format_ARGB32_Premultiplied);
    app.st.render(window, QTransform::fromScale(1.35, 1.35));
    app.repaintAsked = false;
    malloc_trim(0);
    const qint64 idle = statusKb("VmRSS:");
    resetPeak();

    QElapsedTimer t;
    t.start();
    // "Open" in the picker: the browser hands the path over at once.
    app.input.pointerDown(0, QPointF(200, 480), 0);
    app.input.pointerUp(0, QPointF(200, 480), 50);
    while (!(app.repaintAsked && app.main->pictureContainer) && t.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    app.st.render(window, QTransform::fromScale(1.35, 1.35));
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);

    if (!app.main->pictureContainer) {
      state.SkipWithError("the picture never arrived");
      break;
    }
    peakMiB = std::max(peakMiB, double(statusKb("VmHWM:") - idle) / 1024.0);
  }
  state.counters["peak_MiB_over_idle"] = peakMiB;
  state.counters["file_MiB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
}

// `vips thumbnail FILE OUT 720`, timed from spawn to exit.
void vipsThumbnail(benchmark::State& state, const QString& path) {
  const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
  if (vips.isEmpty()) {
    state.SkipWithError("no vips command (libvips-tools)");
    return;
  }
  QTemporaryDir dir;
  const QByteArray exe = QFile::encodeName(vips), in = QFile::encodeName(path),
                   out = QFile::encodeName(dir.filePath(QStringLiteral("t.png")));
  double peakMiB = 0;
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(exe.constData()), const_cast<char*>("thumbnail"), const_cast<char*>(in.constData()),
                    const_cast<char*>(out.constData()), const_cast<char*>("720"), nullptr};
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.constData(), nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start vips");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("vips failed");
      break;
    }
    peakMiB = std::max(peakMiB, double(usage.ru_maxrss) / 1024.0);
  }
  state.counters["peak_MiB"] = peakMiB;
}

// The zoom bake at 5x of the opened 4000 x 3000 JPEG: the photo decoded again at 3600 x 2700
// on the UI thread, both layers and their history entries.
void BM_bakeZoom5(benchmark::State& state) {
  OpenOnStage app(fixture(QStringLiteral("big.jpg"), 4000, 3000, "JPEG"));
  app.input.pointerDown(0, QPointF(200, 480), 0);
  app.input.pointerUp(0, QPointF(200, 480), 50);
  QElapsedTimer wait;
  wait.start();
  while (!app.main->pictureContainer && wait.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  if (!app.main->pictureContainer) {
    state.SkipWithError("the picture never arrived");
    return;
  }
  for (auto _ : state) {
    app.main->showHistoryStep(-1);  // back to the decoded picture, as after "Cancel"
    app.main->pictureContainer->setScaleX(5);
    app.main->pictureContainer->setScaleY(5);
    app.main->bakeZoom();
  }
}

QString jpeg4000() { return fixture(QStringLiteral("big.jpg"), 4000, 3000, "JPEG"); }
QString jpeg10000() { return fixture(QStringLiteral("huge.jpg"), 10000, 10000, "JPEG"); }
QString png10000() { return fixture(QStringLiteral("huge.png"), 10000, 10000, "PNG"); }

void BM_openJpeg4000(benchmark::State& s) { openPicture(s, jpeg4000()); }
void BM_vipsJpeg4000(benchmark::State& s) { vipsThumbnail(s, jpeg4000()); }
void BM_openPng10000(benchmark::State& s) { openPicture(s, png10000()); }
void BM_vipsPng10000(benchmark::State& s) { vipsThumbnail(s, png10000()); }
void BM_openJpeg10000(benchmark::State& s) { openPicture(s, jpeg10000()); }
void BM_vipsJpeg10000(benchmark::State& s) { vipsThumbnail(s, jpeg10000()); }

}  // namespace

// Few iterations: each opens a whole picture, and the big fixtures take seconds each.
#define OPEN_BENCH(fn, name, n) \
  BENCHMARK(fn)->Name(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(n)
OPEN_BENCH(BM_openJpeg4000, "Open/jpeg_4000x3000", 10);
OPEN_BENCH(BM_vipsJpeg4000, "Open/vips_thumbnail/jpeg_4000x3000", 10);
BENCHMARK(BM_bakeZoom5)->Name("Bake/zoom5/jpeg_4000x3000")->Unit(benchmark::kMillisecond)->Iterations(5);
OPEN_BENCH(BM_openPng10000, "Open/png_10000x10000", 3);
OPEN_BENCH(BM_vipsPng10000, "Open/vips_thumbnail/png_10000x10000", 3);
OPEN_BENCH(BM_openJpeg10000, "Open/jpeg_10000x10000", 3);
OPEN_BENCH(BM_vipsJpeg10000, "Open/vips_thumbnail/jpeg_10000x10000", 3);
