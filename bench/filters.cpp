// Display filters on a 720 x 950 text layer, side by side with libvips' Gaussian blur at
// the matching sigma on the same buffer, and a plain copy of the buffer as the floor.
#include "stage/filters/BlurFilter.h"
#include "stage/filters/DropShadowFilter.h"
#include "stage/filters/GlowFilter.h"

#include <QFont>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <vips/vips.h>

namespace {

// Draws the layer on the first call and hands out the same image afterwards, so the benchmarks
// share one input. It is const: whoever filters it in place must work on a copy.
const QImage& textLayer() {
  static const QImage layer = [] {
    QImage img(720, 950, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with undefined pixels; this makes the background fully
    // transparent.
    img.fill(0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f("DejaVu Sans", 72, QFont::Bold);
    p.setFont(f);
    const char* lines[] = {"Happy", "Birthday", "2024.5.29", "photo", "deco!"};
    int y = 40;
    for (const char* s : lines) {
      // Red varies with the line: y = 40, 220, 400, 580, 760 gives 80, 60, 40, 220, 200.
      p.setPen(QColor(40 + y % 200, 90, 200));
      p.drawText(QRect(0, y, 720, 160), Qt::AlignCenter, s);
      y += 180;
    }
    p.setBrush(QColor(250, 200, 40, 200));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(60, 860, 600, 70), 20, 20);
    return img;
  }();
  return layer;
}

// Sigma of one box pass of width w: the box's standard deviation.
double sigmaFor(double w) { return std::sqrt((w * w - 1.0) / 12.0); }

// The static runs the start-up once per process, however many benchmarks call this. A failure
// aborts, since no vips figure could be measured.
void ensureVips() {
  static const bool ok = [] {
    if (VIPS_INIT("bench_filters") != 0) return false;
    vips_cache_set_max(0);  // every iteration computes afresh
    return true;
  }();
  if (!ok) std::abort();
}

// The filter works in place, so the source pixels are copied back before each pass with the clock
// stopped. Without that, each pass would filter the result of the one before.
template <class F>
void runOurs(benchmark::State& state, const F& filter) {
  const QImage& src = textLayer();
  // A deep copy with the same size and format as the source, so the byte counts match for the
  // memcpy below.
  QImage work = src.copy();
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(work.bits(), src.constBits(), std::size_t(src.sizeInBytes()));
    state.ResumeTiming();
    filter.apply(work, 1, 1);
    benchmark::DoNotOptimize(work.constBits());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * src.sizeInBytes());
}

// Turns a box width and a number of passes into one Gaussian sigma. Width 10 gives sqrt(99 / 12) =
// 2.87 for one pass, and times sqrt(3) = 4.97 for three.
void runVips(benchmark::State& state, double width, int passes = 1) {
  ensureVips();
  const QImage& src = textLayer();
  // Boxes in a row add their variances.
  const double sigma = sigmaFor(width) * std::sqrt(double(passes));
  for (auto _ : state) {
    // Wraps the layer's pixels without copying them, so the layer must outlive the image. vips
    // expects rows without padding, which holds here because a 32-bit QImage row is exactly width
    // * 4 bytes.
    VipsImage* in = vips_image_new_from_memory(src.constBits(), std::size_t(src.sizeInBytes()),
                                               src.width(), src.height(), 4, VIPS_FORMAT_UCHAR);
    VipsImage* out = nullptr;
    if (vips_gaussblur(in, &out, sigma, nullptr) != 0) std::abort();
    std::size_t size = 0;
    // vips computes on demand: the call above sets up the blur, and writing to memory makes it
    // produce the pixels. Leaving this out would time little more than the setup.
    void* mem = vips_image_write_to_memory(out, &size);
    benchmark::DoNotOptimize(mem);
    // The caller owns the written buffer and both image references, so all three are released in
    // every pass.
    g_free(mem);
    g_object_unref(out);
    g_object_unref(in);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * src.sizeInBytes());
}

void Memcpy(benchmark::State& state) {
  const QImage& src = textLayer();
  QImage work = src.copy();
  for (auto _ : state) {
    std::memcpy(work.bits(), src.constBits(), std::size_t(src.sizeInBytes()));
    benchmark::DoNotOptimize(work.constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * src.sizeInBytes());
}

// Registers at run time because the names are built from the widths. The filters are timed by wall
// clock, since vips computes on worker threads whose work the main thread's CPU time would miss.
void registerAll() {
  benchmark::RegisterBenchmark("Memcpy/layer", Memcpy)->Unit(benchmark::kMillisecond);
  // Three passes, the blur's best quality.
  for (int w : {10, 50}) {
    const std::string tag = "/w" + std::to_string(w) + "/q3";
    stage::BlurFilter blur(w, w, 3);
    // The lambda holds its own copy of the filter, as it runs long after this loop's variables are
    // gone.
    benchmark::RegisterBenchmark(("Blur" + tag + "/ours").c_str(),
                                 [blur](benchmark::State& s) { runOurs(s, blur); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("Blur" + tag + "/vips").c_str(),
                                 [w](benchmark::State& s) { runVips(s, w, 3); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
  }
  // One pass each. Widths 10 and 50 occur in the loop above too, where the "/q3" suffix keeps the
  // names apart.
  for (int w : {4, 10, 50}) {
    const std::string tag = "/w" + std::to_string(w);
    stage::BlurFilter blur(w, w, 1);
    stage::GlowFilter glow;
    glow.blurX = glow.blurY = w;
    stage::DropShadowFilter shadow;
    shadow.blurX = shadow.blurY = w;
    benchmark::RegisterBenchmark(("Blur" + tag + "/ours").c_str(),
                                 [blur](benchmark::State& s) { runOurs(s, blur); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("Blur" + tag + "/vips").c_str(),
                                 [w](benchmark::State& s) { runVips(s, w); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("Glow" + tag + "/ours").c_str(),
                                 [glow](benchmark::State& s) { runOurs(s, glow); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    // The vips side of the glow and of the drop shadow is the same plain blur as in the Blur
    // entry, with no colouring or offset.
    benchmark::RegisterBenchmark(("Glow" + tag + "/vips").c_str(),
                                 [w](benchmark::State& s) { runVips(s, w); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("DropShadow" + tag + "/ours").c_str(),
                                 [shadow](benchmark::State& s) { runOurs(s, shadow); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("DropShadow" + tag + "/vips").c_str(),
                                 [w](benchmark::State& s) { runVips(s, w); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
  }
}

// Initialising this constant runs the registration before main starts; the comma expression
// discards the call and yields 0.
const int registered = (registerAll(), 0);

}  // namespace
