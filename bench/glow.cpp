// Frames of an editing screen crowded with glowing texts, at the 1.35 device scale of a
// 972 x 1728 window: a full frame with N texts, and one drag step (a move and the frame
// that shows it) among 100 of them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTransform>

#include "MainOnStage.h"
#include "app/tools/Letter.h"
#include "stage/filters/GlowFilter.h"
#include "stage/text/TextField.h"

namespace {

constexpr double kScale = 1.35;

void settle() {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

struct GlowingTexts : MainOnStage {
  std::int64_t t = 0;
  stage::TextField typed{QStringLiteral("typed")};
  QImage target{972, 1728, QImage::Format_ARGB32_Premultiplied};
  QTransform toDevice = QTransform::fromScale(kScale, kScale);
  std::vector<stage::Node*> texts;

  explicit GlowingTexts(int n) {
    for (auto p : {platform::Permission::Camera, platform::Permission::CameraRoll, platform::Permission::Storage})
      platform.fakePermissions.setStatus(p, platform::PermissionStatus::Granted);
    settle();
    QImage picture(720, 960, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 720; ++x) picture.setPixel(x, y, qRgb(x * 255 / 719, y * 255 / 959, 128));
    platform.decoder->picture = picture;
    platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes("picture");
    const QPointF button =
        main->byName(QStringLiteral("start_sp"))->byName(QStringLiteral("cameraRoll_btn"))->getBounds(nullptr).center();
    input.pointerDown(0, button, t);
    input.pointerUp(0, button, t += 50);
    settle();
    if (!main->tool16) main->toolSelect(16);
    main->tool16->exe();
    // The glow the glow tool puts on a whole text, as it first opens.
    stage::FilterList glow;
    glow.add(stage::GlowFilter{});
    for (int i = 0; i < n; ++i) {
      typed.setText(QStringLiteral("Photo %1").arg(i));
      main->tool16->tmp_textField = &typed;
      main->tool16->makeSP();
      main->tool16->tmp_textField = nullptr;
      stage::Node* text = main->currentSP;
      text->setFilters(glow);
      text->setPosition(20 + (i % 5) * 130, 180 + (i / 5) * 36);
      texts.push_back(text);
    }
    main->tool16->remove1();
    settle();
    st.render(target, toDevice);
  }
};

void fullFrame(benchmark::State& state) {
  GlowingTexts s(int(state.range(0)));
  for (auto _ : state) {
    s.st.invalidateAll();
    s.st.render(s.target, s.toDevice);
    benchmark::DoNotOptimize(s.target.constBits());
  }
}
BENCHMARK(fullFrame)->Name("Frame/glow_texts")->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The finger on the last text moves it back and forth by a few design pixels per event.
void drag(benchmark::State& state) {
  GlowingTexts s(100);
  stage::Node* text = s.texts.back();
  QPointF at = text->getBounds(nullptr).center();
  s.input.pointerDown(0, at, s.t += 16);
  s.st.render(s.target, s.toDevice);
  int k = 0;
  for (auto _ : state) {
    at += QPointF((k & 8) ? -3.3 : 3.3, (k & 16) ? -1.7 : 1.7);
    ++k;
    s.input.pointerMove(0, at, s.t += 16);
    s.st.render(s.target, s.toDevice);
    benchmark::DoNotOptimize(s.target.constBits());
  }
  s.input.pointerUp(0, at, s.t += 16);
  state.counters["moved"] = text->x();
}
BENCHMARK(drag)->Name("Drag/glow_texts/100")->Unit(benchmark::kMillisecond);

}  // namespace
