// The effect tools' costs: a slider release on a text (one setting written, one list put on
// the letters) with the frame that shows it, and opening the drop-shadow panel with its
// first frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTransform>

#include "EditorOnStage.h"
#include "app/effects/DropShadowTool.h"
#include "app/text/TextTool.h"
#include "stage/text/TextField.h"

namespace {

// The constructor makes one text object through the text tool and renders once, so the work of a
// first frame falls outside the timed loops.
struct Shadowed : EditorOnStage {
  stage::TextField typed{QStringLiteral("typed")};
  QImage target{720, 1280, QImage::Format_ARGB32_Premultiplied};

  Shadowed() {
    main->putToolOnLane(16);
    main->putToolOnLane(DropShadowTool::kNumber);
    typed.setText(QStringLiteral("  Photo deco\nwith a shadow"));
    main->textTool->inputField = &typed;
    main->textTool->makeTextObject();
    // The tool must let go of the field here: typed is destroyed before the base's destructor
    // clears the stage, so a kept pointer would outlive it.
    main->textTool->inputField = nullptr;
    st.render(target, QTransform());
  }
  EffectTool& tool() { return *effectToolOf(*main, DropShadowTool::kNumber); }
  void open() {
    main->openPanel = QString::number(DropShadowTool::kNumber);
    tool().onButtonTap();
  }
};

void release(benchmark::State& state) {
  Shadowed s;
  s.open();
  double d = 1;
  for (auto _ : state) {
    s.tool().onSliderReleased(QStringLiteral("distance"), d);
    // Cycles d through 1, 2, ... 10 and back to 1 (9 gives 10, 10 gives 1), so two releases in a
    // row never carry the same distance.
    d = d > 9 ? 1 : d + 1;
    benchmark::DoNotOptimize(s.main->selectedObject);
  }
}
BENCHMARK(release)->Name("Effects/release")->Unit(benchmark::kMicrosecond);

void releaseAndFrame(benchmark::State& state) {
  Shadowed s;
  s.open();
  double d = 1;
  for (auto _ : state) {
    s.tool().onSliderReleased(QStringLiteral("distance"), d);
    d = d > 9 ? 1 : d + 1;
    s.st.render(s.target, QTransform());
  }
}
BENCHMARK(releaseAndFrame)->Name("Effects/release_and_frame")->Unit(benchmark::kMillisecond);

void panelOpen(benchmark::State& state) {
  Shadowed s;
  for (auto _ : state) {
    s.open();
    s.st.render(s.target, QTransform());
    state.PauseTiming();
    // Closing is untimed, and it leaves the panel closed so that the next pass measures an opening
    // again.
    s.tool().closePanel();
    state.ResumeTiming();
  }
}
BENCHMARK(panelOpen)->Name("Effects/panel_open")->Unit(benchmark::kMillisecond);

}  // namespace
