// What a crop and a resize cost on a 720 x 960 picture: "OK" of the crop (merge, cut, two
// history entries) and "OK" of the resize (the bake to twice the size with its entries).
#include <benchmark/benchmark.h>

#include "EditorOnStage.h"
#include "app/editor/LayerSnapshot.h"
#include "app/picture/ResizeTool.h"
#include "app/picture/CropTool.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"
#include "stage/text/TextField.h"

namespace {

// A Editor with the editing screen's two layers at 720 x 960 and a tool on the lane.
struct Editing : EditorOnStage {
  std::shared_ptr<stage::Raster> photo = stage::Raster::create(720, 960, true, 0xFF808080);
  std::shared_ptr<stage::Raster> drawing = stage::Raster::create(720, 960, true, 0x00FFFFFF);

  explicit Editing(int tool) {
    drawing->fillRect(QRect(100, 100, 400, 400), 0x80FF0000);
    auto container = std::make_unique<stage::Container>(QStringLiteral("parent_sp"));
    main->photoLayer = container->add(std::make_unique<stage::Picture>(photo, true));
    main->drawingLayer = container->add(std::make_unique<stage::Picture>(drawing, true));
    main->pictureContainer = main->add(std::move(container));
    main->putToolOnLane(tool);
    reset();
  }
  // The picture as loaded, with a fresh history.
  void reset() {
    main->photoLayer->setRaster(photo);
    main->drawingLayer->setRaster(drawing);
    main->pictureContainer->setScaleX(1);
    main->pictureContainer->setScaleY(1);
    main->placePicture();
    main->drawingHistory.clear();
    main->photoHistory.clear();
    main->drawingHistory.push_back({LayerSnapshot::capture(drawing->image()), 0});
    main->photoHistory.push_back({LayerSnapshot::capture(photo->image()), 1, 0});
    main->historyPosition = 0;
    main->photoGeneration = 0;
  }
};

void BM_cropOk(benchmark::State& state) {
  Editing e(CropTool::kNumber);
  for (auto _ : state) {
    state.PauseTiming();
    e.reset();
    e.main->cropTool->onButtonTap();
    state.ResumeTiming();
    e.main->cropTool->onPanelTap(QStringLiteral("paste_btn"));
  }
}
BENCHMARK(BM_cropOk)->Name("Crop/ok")->Unit(benchmark::kMillisecond);

void BM_resizeOk(benchmark::State& state) {
  Editing e(ResizeTool::kNumber);
  for (auto _ : state) {
    state.PauseTiming();
    e.reset();
    e.main->resizeTool->onButtonTap();
    e.main->resizeTool->widthField->setText(QStringLiteral("1440"));
    e.main->resizeTool->heightField->setText(QStringLiteral("1920"));
    state.ResumeTiming();
    e.main->resizeTool->onPanelTap(QStringLiteral("paste_btn"));
  }
}
BENCHMARK(BM_resizeOk)->Name("Resize/ok")->Unit(benchmark::kMillisecond);

}  // namespace
