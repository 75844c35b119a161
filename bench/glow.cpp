// Frames of an editing screen crowded with glowing texts, at the 1.35 device scale of a
// 972 x 1728 window: a full frame with N texts, and one drag step (a move and the frame
// that shows it) among 100 of them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "EditorOnStage.h"
#include "app/text/TextTool.h"
#include "stage/filters/GlowFilter.h"
#include "stage/render/LayerCache.h"
#include "stage/text/TextField.h"

namespace {

constexpr double kScale = 1.35;


struct GlowingTexts : EditorOnStage {
  stage::TextField typed{QStringLiteral("typed")};
  QImage target{972, 1728, QImage::Format_ARGB32_Premultiplied};
  QTransform toDevice = QTransform::fromScale(kScale, kScale);
  std::vector<stage::Node*> texts;

  explicit GlowingTexts(int n) {
    QImage picture(720, 960, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 720; ++x) picture.setPixel(x, y, qRgb(x * 255 / 719, y * 255 / 959, 128));
    openPicture(picture);
    if (!main->textTool) main->putToolOnLane(16);
    main->textTool->onButtonTap();
    // The glow the glow tool puts on a whole text, as it first opens.
    stage::FilterList glow;
    glow.add(stage::GlowFilter{});
    for (int i = 0; i < n; ++i) {
      typed.setText(QStringLiteral("Photo %1").arg(i));
      main->textTool->inputField = &typed;
      main->textTool->makeTextObject();
      main->textTool->inputField = nullptr;
      stage::Node* text = main->selectedObject;
      text->setFilters(glow);
      text->setPosition(20 + (i % 5) * 130, 180 + (i / 5) * 36);
      texts.push_back(text);
    }
    main->textTool->closePanel();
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

// The finger on the last text moves it back and forth, `step` device pixels per event.
// In the window, pointer positions arrive in whole device pixels and are mapped to design
// units as the shell does (a 972-pixel-wide window showing the 720-unit-wide stage).
void dragBy(benchmark::State& state, QPointF step) {
  GlowingTexts s(100);
  stage::Node* text = s.texts.back();
  const auto toStage = [](QPointF device) { return device * stage::Stage::kDesignWidth / 972.0; };
  const QPointF centre = text->getBounds(nullptr).center() * kScale;
  QPointF at(std::round(centre.x()), std::round(centre.y()));
  s.input.pointerDown(0, toStage(at), s.t += 16);
  s.st.render(s.target, s.toDevice);
  const int drawn = text->layerCache() ? text->layerCache()->renders : 0;
  int k = 0;
  for (auto _ : state) {
    at += QPointF((k & 8) ? -step.x() : step.x(), (k & 16) ? -step.y() : step.y());
    ++k;
    s.input.pointerMove(0, toStage(at), s.t += 16);
    s.st.render(s.target, s.toDevice);
    benchmark::DoNotOptimize(s.target.constBits());
  }
  s.input.pointerUp(0, toStage(at), s.t += 16);
  state.counters["moved"] = text->x();
  // The share of drag events that ran the dragged text's glow again.
  state.counters["refiltered"] =
      double((text->layerCache() ? text->layerCache()->renders : 0) - drawn) / double(std::max<int64_t>(1, k));
}

// Whole device pixels, as the window's pointer gives them.
void drag(benchmark::State& state) { dragBy(state, QPointF(4, 2)); }
BENCHMARK(drag)->Name("Drag/glow_texts/100")->Unit(benchmark::kMillisecond);

// Fractions of a device pixel (a scaled pointer or a synthetic move): the glow runs again
// on every event.
void dragSubPixel(benchmark::State& state) { dragBy(state, QPointF(3.3 * kScale, 1.7 * kScale)); }
BENCHMARK(dragSubPixel)->Name("Drag/glow_texts/100/subpixel")->Unit(benchmark::kMillisecond);

}  // namespace
