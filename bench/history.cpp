// The picture history's cost: one burn-in commit with its entry, the memory that fifty
// entries hold against fifty raw copies, and deep histories of real pen strokes (the pen
// panel opened, a stroke drawn, the panel closed) on a real root: their memory, one more
// commit, one step back and the whole way back.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <map>

#include "EditorOnStage.h"
#include "app/editor/LayerSnapshot.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"
#include "app/drawing/PenTool.h"

namespace {

// A Editor with the editing screen's two layers at 720 x 960.
struct Editing : EditorOnStage {
  Editing() {
    auto container = std::make_unique<stage::Container>(QStringLiteral("parent_sp"));
    main->photoLayer = container->add(std::make_unique<stage::Picture>(stage::Raster::create(720, 960, true, 0xFF808080), true));
    main->drawingLayer = container->add(std::make_unique<stage::Picture>(stage::Raster::create(720, 960, true, 0x00FFFFFF), true));
    main->pictureContainer = main->add(std::move(container));
    main->drawingHistory.push_back({LayerSnapshot::capture(main->drawingLayer->raster()->image()), 0});
  }
};

std::unique_ptr<stage::Shape> shape(int i) {
  auto s = std::make_unique<stage::Shape>();
  s->graphics().beginFill(0xFF0000 + std::uint32_t(i) * 0x010203);
  s->graphics().drawCircle(40 + (i * 37) % 640, 40 + (i * 53) % 880, 30);
  s->graphics().endFill();
  return s;
}

void BM_commit(benchmark::State& state) {
  Editing e;
  auto s = shape(1);
  for (auto _ : state) {
    e.main->writeAndSave(*s, {});
    if (e.main->drawingHistory.size() > 60) {
      e.main->drawingHistory.resize(1);
      e.main->historyPosition = 0;
    }
  }
}
BENCHMARK(BM_commit)->Name("History/commit")->Unit(benchmark::kMillisecond);

void BM_memory(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    Editing e;
    e.main->drawingHistory.clear();
    e.main->historyPosition = -1;
    for (int i = 0; i < 50; ++i) {
      auto s = shape(i);
      e.main->writeAndSave(*s, {});
    }
    std::size_t held = 0;
    for (const auto& entry : e.main->drawingHistory) held += entry.snapshot.bytes();
    const double raw = 50.0 * 720 * 960 * 4;
    ratio = double(held) / raw;
    // restores are exact
    if (e.main->drawingHistory.back().snapshot.restore() != e.main->drawingLayer->raster()->image()) {
      state.SkipWithError("a restore differs from the layer");
    }
  }
  state.counters["ratio"] = ratio;
}
BENCHMARK(BM_memory)->Name("History/memory")->Unit(benchmark::kMillisecond)->Iterations(3);

// A 720 x 960 picture opened through the start screen with `depth` pen strokes burnt in,
// each through the pen panel as a user draws it.
struct Deep : EditorOnStage {
  int depth = 0;


  explicit Deep(int n) : depth(n) {
    QImage picture(720, 960, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 720; ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    openPicture(picture);
    if (!main->toolAt(8)) main->putToolOnLane(8);
    for (int i = 0; i < n; ++i) {
      main->penTool->onButtonTap();
      stroke(i);
      main->penTool->closePanel();
    }
  }

  // Stroke i: a wavy line of 60 moves somewhere over the picture, clear of the mode panel.
  void stroke(int i) {
    const double x0 = 60 + (i * 97) % 500;
    const double y0 = 120 + (i * 61) % 500;
    const double dx = ((i * 13) % 7 - 3) * 1.5;
    const double dy = ((i * 29) % 5 + 1) * 1.2;
    input.pointerDown(0, QPointF(x0, y0), t += 16);
    for (int k = 1; k <= 60; ++k)
      input.pointerMove(0, QPointF(x0 + dx * k + 12 * std::sin(k * 0.3), y0 + dy * k), t += 16);
    input.pointerUp(0, QPointF(x0 + dx * 60, y0 + dy * 60), t += 16);
  }

  // One more stroke as the commit receives it: a pen-width polyline in the pen's colour.
  std::unique_ptr<stage::Shape> penShape() const {
    auto s = std::make_unique<stage::Shape>();
    s->graphics().lineStyle(main->penWidth, 0x3366CC, main->penAlpha);
    s->graphics().moveTo(100, 200);
    for (int k = 1; k <= 60; ++k) s->graphics().lineTo(100 + 6 * k, 200 + 8 * k + 12 * std::sin(k * 0.3));
    return s;
  }
};

Deep& deep(int n) {
  static std::map<int, std::unique_ptr<Deep>> made;
  auto& d = made[n];
  if (!d) d = std::make_unique<Deep>(n);
  return *d;
}

void counters(benchmark::State& state, const Deep& d) {
  std::size_t drawing = 0, photo = 0;
  for (const auto& e : d.main->drawingHistory) drawing += e.snapshot.bytes();
  for (const auto& e : d.main->photoHistory) photo += e.snapshot.bytes();
  const double raw = double(d.main->drawingHistory.size()) * 720 * 960 * 4;
  state.counters["ratio"] = double(drawing) / raw;
  state.counters["ratio_with_photo"] = double(drawing + photo) / raw;
  state.counters["MB"] = double(drawing + photo) / 1e6;
}

void BM_deepMemory(benchmark::State& state) {
  Deep& d = deep(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(d.main->drawingHistory.size());
  if (int(d.main->drawingHistory.size()) != d.depth + 1) state.SkipWithError("a stroke was not one history entry");
  counters(state, d);
}

void BM_deepCommit(benchmark::State& state) {
  Deep& d = deep(int(state.range(0)));
  auto s = d.penShape();
  for (auto _ : state) {
    d.main->writeAndSave(*s, {});
    state.PauseTiming();
    d.main->showHistoryStep(-1);  // back to the same depth; the next commit cuts this one
    state.ResumeTiming();
  }
  counters(state, d);
}

void BM_deepUndoStep(benchmark::State& state) {
  Deep& d = deep(int(state.range(0)));
  for (auto _ : state) {
    d.main->showHistoryStep(-1);
    state.PauseTiming();
    d.main->showHistoryStep(1);
    state.ResumeTiming();
  }
}

void BM_deepUndoAll(benchmark::State& state) {
  Deep& d = deep(int(state.range(0)));
  for (auto _ : state) {
    while (d.main->historyPosition > 0) d.main->showHistoryStep(-1);
    state.PauseTiming();
    while (d.main->historyPosition < int(d.main->drawingHistory.size()) - 1) d.main->showHistoryStep(1);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_deepMemory)->Name("History/deep/memory")->Arg(10)->Arg(50)->Arg(200)->Iterations(1);
BENCHMARK(BM_deepCommit)->Name("History/deep/commit")->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_deepUndoStep)->Name("History/deep/undo_step")->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_deepUndoAll)->Name("History/deep/undo_all")->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
