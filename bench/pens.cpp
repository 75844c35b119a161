// The pens' and the eraser's costs: a pen panel opened, one stroke drawn and the panel
// closed (its strokes burnt into the drawing layer with their history entry), and one
// eraser stroke cleared from the drawing layer with its own entry.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTransform>

#include "EditorOnStage.h"
#include "app/drawing/EraserTool.h"
#include "app/drawing/PenTool.h"
#include "app/drawing/DrawingPenTool.h"

namespace {


struct Drawing : EditorOnStage {

  Drawing() {
    QImage picture(720, 960, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgb(90, 140, 200));
    openPicture(picture);
    for (int n : {5, 8, 39}) {
      if (!main->toolAt(n)) main->putToolOnLane(n);
    }
  }

  // A diagonal stroke of 100 moves across the picture, clear of the mode panel (which
  // lies over the eraser's surface).
  void stroke() {
    input.pointerDown(0, QPointF(60, 200), t += 16);
    for (int i = 1; i <= 100; ++i) input.pointerMove(0, QPointF(60 + 6 * i, 200 + 6.4 * i), t += 16);
    input.pointerUp(0, QPointF(660, 840), t += 16);
  }
};

void penCloseBurnIn(benchmark::State& state) {
  Drawing d;
  for (auto _ : state) {
    d.main->penTool->onButtonTap();
    d.stroke();
    d.main->penTool->closePanel();
    benchmark::DoNotOptimize(d.main->historyPosition);
    state.PauseTiming();
    // The history is kept short so every round commits over the same picture.
    d.main->showHistoryStep(-1);
    state.ResumeTiming();
  }
}
BENCHMARK(penCloseBurnIn)->Name("Pens/pen_open_stroke_close")->Unit(benchmark::kMillisecond);

void drawingPenClose(benchmark::State& state) {
  Drawing d;
  for (auto _ : state) {
    d.main->drawingPenTool->onButtonTap();
    d.stroke();
    d.main->drawingPenTool->closePanel();
    state.PauseTiming();
    d.main->deleteSelected();
    state.ResumeTiming();
  }
}
BENCHMARK(drawingPenClose)->Name("Pens/drawing_pen_open_stroke_close")->Unit(benchmark::kMillisecond);

void eraserStroke(benchmark::State& state) {
  Drawing d;
  d.main->eraserTool->onButtonTap();
  for (auto _ : state) {
    const int before = d.main->historyPosition;
    d.stroke();
    if (!d.main->eraserOn || d.main->historyPosition != before + 1) {
      state.SkipWithError("the stroke was not one eraser commit");
      break;
    }
    benchmark::DoNotOptimize(d.main->historyPosition);
    state.PauseTiming();
    d.main->showHistoryStep(-1);
    state.ResumeTiming();
  }
}
BENCHMARK(eraserStroke)->Name("Pens/eraser_stroke")->Unit(benchmark::kMillisecond);

}  // namespace
