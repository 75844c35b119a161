// The mosaic brush's painting: the square of a press, and the moves of a stroke, which paint
// only the blocks a square adds to the one before and nothing while the snapped square stays.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "EditorOnStage.h"
#include "app/drawing/MosaicBrushTool.h"
#include "stage/raster/Raster.h"

namespace {

struct Brush : EditorOnStage {
  std::shared_ptr<stage::Raster> photo, drawing;

  Brush(int side, int block) {
    if (!main->mosaicBrushTool) main->putToolOnLane(32);
    QImage img(720, 960, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x ^ y) & 255, 128));
    photo = stage::Raster::fromImage(img);
    drawing = stage::Raster::create(720, 960, true, 0);
    tool().squareWidth = tool().squareHeight = side;
    tool().blockSize = block;
  }
  MosaicBrushTool& tool() { return *main->mosaicBrushTool; }
};

// Args: side, block.
void press(benchmark::State& state) {
  Brush b(int(state.range(0)), int(state.range(1)));
  int k = 0;
  for (auto _ : state) {
    b.tool().paintPress(200 + (k++ % 300), 400, *b.photo, *b.drawing);
    benchmark::DoNotOptimize(b.drawing->image().constBits());
  }
}
BENCHMARK(press)->Name("Mosaic/press")->Args({50, 15})->Args({135, 3})->Unit(benchmark::kMicrosecond);

// A stroke of 600 moves across the picture, `step` px apart; time per move.
void stroke(benchmark::State& state) {
  Brush b(int(state.range(0)), int(state.range(1)));
  const double step = double(state.range(2));
  constexpr int kMoves = 600;
  for (auto _ : state) {
    b.tool().paintPress(60, 100, *b.photo, *b.drawing);
    for (int k = 0; k < kMoves; ++k) {
      const double x = 60 + std::fmod(k * step, 600.0);
      b.tool().paintMove(x, 100 + k * 1.2, *b.photo, *b.drawing);
    }
    benchmark::DoNotOptimize(b.drawing->image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kMoves);
}
// Args: side, block, px per move (1: mostly the same snapped square; = block: one block on).
BENCHMARK(stroke)
    ->Name("Mosaic/stroke_move")
    ->Args({50, 15, 1})
    ->Args({50, 15, 15})
    ->Args({135, 3, 3})
    ->Args({135, 33, 40})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
