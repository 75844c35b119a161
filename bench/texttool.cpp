// The text tool's costs: restyling the selected text with a family change (layout again and
// the box redrawn), and opening the text panel with its tabs and the 30 font captions.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTransform>

#include "EditorOnStage.h"
#include "app/text/TextTool.h"
#include "app/text/CurrentTextStyle.h"
#include "stage/text/TextField.h"

namespace {

struct Editing : EditorOnStage {
  stage::TextField typed{QStringLiteral("typed")};

  Editing() {
    if (!main->textTool) main->putToolOnLane(16);
  }
  ~Editing() {
    if (main->textTool) main->textTool->inputField = nullptr;
  }
  TextTool& tool() { return *main->textTool; }
};

void restyle(benchmark::State& state) {
  Editing e;
  e.tool().onButtonTap();
  e.typed.setText(QStringLiteral("  Photo deco\nrestyle me"));
  e.tool().inputField = &e.typed;
  e.tool().makeTextObject();
  CurrentTextStyle& s = *e.main->textStyle;
  const QString families[] = {QStringLiteral("Lobster"), QStringLiteral("Rounds Black")};
  int k = 0;
  for (auto _ : state) {
    s.currentStyle.fontFamily = families[k++ & 1];
    s.applyToSelectedText();
    benchmark::DoNotOptimize(e.main->selectedObject);
  }
}
BENCHMARK(restyle)->Name("Text/restyle")->Unit(benchmark::kMillisecond);

// The panel built and its first frame drawn: the tabs and the 30 captions laid out in their
// fonts and cached.
void panelOpen(benchmark::State& state) {
  Editing e;
  QImage target(720, 1280, QImage::Format_ARGB32_Premultiplied);
  e.st.render(target, QTransform());
  for (auto _ : state) {
    e.tool().onButtonTap();
    e.st.render(target, QTransform());
    state.PauseTiming();
    e.tool().closePanel();
    state.ResumeTiming();
  }
}
BENCHMARK(panelOpen)->Name("Text/panel_open")->Unit(benchmark::kMillisecond);

}  // namespace
