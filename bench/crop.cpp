// What a crop and a resize cost on a 720 x 960 picture: "OK" of the crop (merge, cut, two
// history entries) and "OK" of the resize (the bake to twice the size with its entries).
#include <benchmark/benchmark.h>

#include "MainOnStage.h"
#include "app/LayerSnapshot.h"
#include "app/tools/Resize.h"
#include "app/tools/Trimming.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"
#include "stage/text/TextField.h"

namespace {

// A Main with the editing screen's two layers at 720 x 960 and a tool on the lane.
struct Editing : MainOnStage {
  std::shared_ptr<stage::Raster> photo = stage::Raster::create(720, 960, true, 0xFF808080);
  std::shared_ptr<stage::Raster> drawing = stage::Raster::create(720, 960, true, 0x00FFFFFF);

  explicit Editing(int tool) {
    drawing->fillRect(QRect(100, 100, 400, 400), 0x80FF0000);
    auto container = std::make_unique<stage::Container>(QStringLiteral("parent_sp"));
    main->base_bitmap = container->add(std::make_unique<stage::Picture>(photo, true));
    main->bitmap = container->add(std::make_unique<stage::Picture>(drawing, true));
    main->parent_sp = main->add(std::move(container));
    main->toolSelect(tool);
    reset();
  }
  // The picture as loaded, with a fresh history.
  void reset() {
    main->base_bitmap->setRaster(photo);
    main->bitmap->setRaster(drawing);
    main->parent_sp->setScaleX(1);
    main->parent_sp->setScaleY(1);
    main->placePicture();
    main->bd_arr.clear();
    main->base_bd_arr.clear();
    main->bd_arr.push_back({LayerSnapshot::capture(drawing->image()), 0});
    main->base_bd_arr.push_back({LayerSnapshot::capture(photo->image()), 1, 0});
    main->bd_cnt = 0;
    main->save_bd_cnt = 0;
  }
};

void BM_cropOk(benchmark::State& state) {
  Editing e(Trimming::kNumber);
  for (auto _ : state) {
    state.PauseTiming();
    e.reset();
    e.main->tool35->exe();
    state.ResumeTiming();
    e.main->tool35->pasteText(QStringLiteral("paste_btn"));
  }
}
BENCHMARK(BM_cropOk)->Name("Crop/ok")->Unit(benchmark::kMillisecond);

void BM_resizeOk(benchmark::State& state) {
  Editing e(Resize::kNumber);
  for (auto _ : state) {
    state.PauseTiming();
    e.reset();
    e.main->tool38->exe();
    e.main->tool38->x_txt->setText(QStringLiteral("1440"));
    e.main->tool38->y_txt->setText(QStringLiteral("1920"));
    state.ResumeTiming();
    e.main->tool38->pasteText(QStringLiteral("paste_btn"));
  }
}
BENCHMARK(BM_resizeOk)->Name("Resize/ok")->Unit(benchmark::kMillisecond);

}  // namespace
