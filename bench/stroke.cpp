// Stroke: one finger move of a pen stroke on the editing screen, with the repaint of
// what it changed (the real root on a real stage, fake platform services).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTransform>
#include <cmath>

#include "app/editor/Editor.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakePlatform.h"
#include "stage/ClockManual.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"

namespace {

void settle() {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// 1,000 moves of a width-20 pen stroke over the 720 x 950 surface, each followed by a
// render of the damaged region into the window's image.
void move_event(benchmark::State& state) {
  platform::fake::FakePlatform platform;
  for (auto p : {platform::Permission::Camera, platform::Permission::CameraRoll, platform::Permission::Storage})
    platform.fakePermissions.setStatus(p, platform::PermissionStatus::Granted);
  stage::ManualClock clock;
  stage::Stage st;
  stage::Dispatcher input(st);
  Editor* main = st.add(std::make_unique<Editor>(EditorServices{&platform, &clock, &input}));
  settle();
  QImage picture(720, 960, QImage::Format_ARGB32_Premultiplied);
  picture.fill(qRgb(90, 140, 200));
  platform.decoder->picture = picture;
  platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes("picture");
  const QPointF button = main->byName(QStringLiteral("start_sp"))->byName(QStringLiteral("cameraRoll_btn"))->getBounds(nullptr).center();
  input.pointerDown(0, button, 0);
  input.pointerUp(0, button, 50);
  settle();
  main->penWidth = 20;
  main->switchDrawingMode(QStringLiteral("write"));

  QImage target(720, 1280, QImage::Format_ARGB32_Premultiplied);
  const QTransform device;
  st.render(target, device);

  constexpr int kMoves = 1000;
  int k = 0;
  auto at = [](int i) {
    // A wavy line across the surface and back.
    const double t = i / double(kMoves);
    return QPointF(40 + 640 * (t < 0.5 ? 2 * t : 2 - 2 * t), 100 + 750 * t + 30 * std::sin(i * 0.2));
  };
  input.pointerDown(0, at(0), 0);
  st.render(target, device);
  for (auto _ : state) {
    if (++k == kMoves) {
      state.PauseTiming();
      input.pointerUp(0, at(k - 1), k);
      main->clearPenSheet();
      st.render(target, device);
      k = 1;
      input.pointerDown(0, at(0), 0);
      st.render(target, device);
      state.ResumeTiming();
    }
    input.pointerMove(0, at(k), k);
    benchmark::DoNotOptimize(st.render(target, device));
  }
  input.pointerUp(0, at(k), k);
  st.removeAll();
  settle();
}

}  // namespace

BENCHMARK(move_event)->Name("Stroke/move_event")->Unit(benchmark::kMicrosecond)->Iterations(5000);
