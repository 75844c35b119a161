// The text tool's costs: restyling the selected text with a family change (layout again and
// the box redrawn), and opening the text panel with its tabs and the 30 font captions.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTransform>

#include "MainOnStage.h"
#include "app/tools/Letter.h"
#include "app/tools/Setting.h"
#include "stage/text/TextField.h"

namespace {

struct Editing : MainOnStage {
  stage::TextField typed{QStringLiteral("typed")};

  Editing() {
    if (!main->tool16) main->toolSelect(16);
  }
  ~Editing() {
    if (main->tool16) main->tool16->tmp_textField = nullptr;
  }
  Letter& tool() { return *main->tool16; }
};

void restyle(benchmark::State& state) {
  Editing e;
  e.tool().exe();
  e.typed.setText(QStringLiteral("  Photo deco\nrestyle me"));
  e.tool().tmp_textField = &e.typed;
  e.tool().makeSP();
  Setting& s = *e.main->settingClass;
  const QString families[] = {QStringLiteral("Lobster"), QStringLiteral("Rounds Black")};
  int k = 0;
  for (auto _ : state) {
    s.normalStyle.fontFamily = families[k++ & 1];
    s.selectedFont();
    benchmark::DoNotOptimize(e.main->currentSP);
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
    e.tool().exe();
    e.st.render(target, QTransform());
    state.PauseTiming();
    e.tool().remove1();
    state.ResumeTiming();
  }
}
BENCHMARK(panelOpen)->Name("Text/panel_open")->Unit(benchmark::kMillisecond);

}  // namespace
