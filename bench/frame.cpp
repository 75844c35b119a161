// One frame of a busy editing screen: the photo and drawing layers in a cached container,
// ten cached objects and five vector shapes over them.
#include <benchmark/benchmark.h>

#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"

using namespace stage;

namespace {

// Builds the scene once and draws it once, so the loops measure later frames only. The stage owns
// the nodes; objects holds plain pointers to the ten cached ones, valid as long as the stage keeps
// them.
struct Screen {
  Stage stage;
  std::vector<Node*> objects;
  QImage target{Stage::kDesignWidth, Stage::kDesignHeight, QImage::Format_ARGB32_Premultiplied};

  Screen() {
    auto photo = Raster::create(720, 960, true, 0xFF808080);
    // Bands 8 px high every 16 px, 60 in all, so that the photo is not one flat colour.
    for (int y = 0; y < 960; y += 16)
      photo->fillRect(QRect(0, y, 720, 8), 0xFF336699);
    auto drawing = Raster::create(720, 960, true, 0x00FFFFFF);
    drawing->fillRect(QRect(100, 100, 300, 40), 0xFFFF0000);

    auto picture = std::make_unique<Container>("parent_sp");
    picture->add(std::make_unique<Picture>(photo, true));
    picture->add(std::make_unique<Picture>(drawing, true));
    picture->setCached(true);
    picture->setPosition(0, -5);
    stage.add(std::move(picture));

    for (int i = 0; i < 10; ++i) {
      auto obj = std::make_unique<Container>(QStringLiteral("16,%1").arg(i));
      obj->graphics().lineStyle(2, 0x333333);
      obj->graphics().beginFill(0xFFFFFF, 0.8);
      obj->graphics().drawRoundRect(0, 0, 200, 90, 20);
      obj->graphics().endFill();
      auto inner = std::make_unique<Shape>();
      // i * 20 reaches 180 at most, which stays within the blue byte, so each object gets its own
      // shade without disturbing the other channels.
      inner->graphics().beginFill(0xFF0000 + i * 20);
      inner->graphics().drawCircle(40, 45, 30);
      inner->graphics().drawRect(80, 20, 100, 50);
      obj->add(std::move(inner));
      obj->setCached(true);
      // Three columns at x = 20, 250 and 480, with each object 80 px lower than the last, from y =
      // 80 to 800.
      obj->setPosition(20 + (i % 3) * 230, 80 + i * 80);
      // Angles run from -30 to 33 degrees in steps of 7 and skip 0, so no object is drawn upright.
      obj->setRotation(i * 7 - 30);
      objects.push_back(stage.add(std::move(obj)));
    }
    // Vector pieces drawn every frame: a gradient panel, a selection frame, a pen stroke,
    // a slider track and a speech-balloon tail.
    for (int i = 0; i < 5; ++i) {
      // Unlike the objects above, these shapes are not set cached.
      auto v = std::make_unique<Shape>();
      Graphics& g = v->graphics();
      g.lineStyle(3, 0x111111);
      if (i == 0) {
        g.beginGradientFill(GradientType::Linear, {0xFFFF00, 0x00FFFF}, {1, 1}, {0, 255},
                            Graphics::createGradientBox(300, 80));
        g.drawRoundRect(0, 0, 300, 80, 20);
        g.endFill();
      } else if (i == 1) {
        g.lineStyle(3, 0xFF0000);
        g.drawRect(0, 0, 220, 110);
      } else if (i == 2) {
        g.lineStyle(10, 0x555555);
        g.moveTo(0, 0);
        // A zigzag of 59 segments reaching x = 295, with y between 0 and 36.
        for (int k = 1; k < 60; ++k) g.lineTo(k * 5, (k % 7) * 6);
      } else if (i == 3) {
        g.beginFill(0xCCCCCC);
        g.drawRoundRect(0, 0, 450, 12, 12);
        g.endFill();
      } else {
        g.beginFill(0xFFFFFF);
        g.moveTo(0, 0);
        g.curveTo(30, 60, 80, 90);
        g.curveTo(50, 40, 60, 0);
        g.endFill();
      }
      v->setPosition(40 + i * 120, 300 + i * 150);
      stage.add(std::move(v));
    }
    stage.render(target, QTransform());  // fills the caches
  }
};

// Nothing on the stage changes between passes, so everything is invalidated first to make each
// render a full one.
void fullFrame(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    s.stage.invalidateAll();
    s.stage.render(s.target, QTransform());
    benchmark::DoNotOptimize(s.target.constBits());
  }
}

// Times a frame after a single change. There is no invalidateAll here, so the move is the only
// thing that gives the stage a reason to redraw.
void movedFrame(benchmark::State& state) {
  Screen s;
  Node* moving = s.objects[4];
  bool flip = false;
  for (auto _ : state) {
    // Steps 6 to the right, then 6 back: x goes 250, 256, 250. The object never drifts, so the
    // cost does not depend on how many passes are run.
    moving->setX(moving->x() + (flip ? -6 : 6));
    flip = !flip;
    s.stage.render(s.target, QTransform());
    benchmark::DoNotOptimize(s.target.constBits());
  }
}

}  // namespace

BENCHMARK(fullFrame)->Name("Frame/full")->Unit(benchmark::kMillisecond);
BENCHMARK(movedFrame)->Name("Frame/moved")->Unit(benchmark::kMillisecond);
