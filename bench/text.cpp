// Text: laying out and drawing a text as the app shows it (65 px, letter spacing).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "stage/text/FontLibrary.h"
#include "stage/text/TextLayout.h"

using namespace stage;

// Times text layout with and without painting, so the gap between the two results approximates the
// cost of drawing. Both build a new layout each round, so no round can reuse the previous one's
// lines.
static void layout_render(benchmark::State& state) {
  TextFormat f;
  f.fontFamily = QStringLiteral("Rounds Black");
  f.fontSize = 65;
  f.color = 0x111111;
  f.letterSpacing = 5;
  f.leading = 65;
  const QString text = QStringLiteral("  Happy birthday! Have a wonderful day 01");  // 40 characters
  const FontLibrary& fonts = FontLibrary::shared();
  TextLayout warm;
  warm.layout({{text, f}}, {}, fonts);
  // Sized once, outside the timing, with 2 px spare on each side to match the (2, 2) origin below;
  // a width of 900.7 gives 904.
  QImage img(int(warm.textWidth()) + 4, int(warm.textHeight()) + 4, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    TextLayout l;
    l.layout({{text, f}}, {}, fonts);
    // Without clearing, antialiased edges would build up over earlier rounds; the clearing is
    // timed too.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    l.draw(p, QPointF(2, 2));
    p.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(layout_render)->Name("Text/layout_render")->Unit(benchmark::kMillisecond);

static void layout_only(benchmark::State& state) {
  TextFormat f;
  f.fontFamily = QStringLiteral("Rounds Black");
  f.fontSize = 65;
  f.letterSpacing = 5;
  const QString text = QStringLiteral("  Happy birthday! Have a wonderful day 01");
  for (auto _ : state) {
    TextLayout l;
    // No layout is made before the loop, so any first-use font cost falls into the timing.
    l.layout({{text, f}}, {}, FontLibrary::shared());
    benchmark::DoNotOptimize(l.textWidth());
  }
}
BENCHMARK(layout_only)->Name("Text/layout")->Unit(benchmark::kMillisecond);
