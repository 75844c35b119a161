/*
 * Fills the stage with four shapes and wires each one to come to the front and follow the pointer
 * from press until release or leave. The pinch and rotate listeners sit on the stage and look up
 * its last child at each event, so pressing a shape also chooses what later gestures change. The
 * listeners hold references to the stage and the dispatcher, so both must outlive them.
 */
#include "shell/DemoScene.h"

#include <memory>

#include "stage/Stage.h"
#include "stage/display/Node.h"
#include "stage/input/Dispatcher.h"

namespace shell {

void buildDemoScene(stage::Stage& stage, stage::Dispatcher& input) {
  stage.setBackgroundColor(QColor(0xee, 0xee, 0xee));
  struct Spec {
    double x, y;
    std::uint32_t color;
    bool round;
  } specs[] = {{120, 200, 0xe84a5f, false}, {420, 380, 0x2a9d8f, true}, {200, 700, 0xf4a261, false},
               {460, 900, 0x264653, true}};
  for (const Spec& s : specs) {
    auto node = std::make_unique<stage::Node>();
    auto& g = node->graphics();
    g.lineStyle(6, 0x222222);
    g.beginFill(s.color);
    if (s.round)
      g.drawCircle(0, 0, 110);
    else
      g.drawRoundRect(-110, -110, 220, 220, 40, 40);
    g.endFill();
    node->setPosition(s.x, s.y);
    stage::Node* raw = stage.add(std::move(node));
    raw->addEventListener(stage::EventType::Press, [&stage, &input, raw](stage::Event&) {
      // Children are stacked by index: with four shapes, moving one to index 3 makes it the one
      // front() returns.
      stage.setIndex(raw, stage.numChildren() - 1);
      input.startDrag(raw, false, QRectF(0, 0, stage::Stage::kDesignWidth, stage::Stage::kDesignHeight));
    });
    auto drop = [&input](stage::Event&) { input.stopDrag(); };
    raw->addEventListener(stage::EventType::Release, drop);
    raw->addEventListener(stage::EventType::Leave, drop);
  }
  // A pinch anywhere scales the front shape, a turn turns it.
  auto front = [&stage]() { return stage.at(stage.numChildren() - 1); };
  stage.addEventListener(stage::EventType::Pinch, [front](stage::Event& e) {
    if (stage::Node* n = front(); n && e.phase == stage::GesturePhase::Update) {
      // Each update is applied as a step on the current scale, so two updates of 1.1 give 1.21;
      // rotation steps below are added instead.
      n->setScaleX(n->scaleX() * e.scaleX);
      n->setScaleY(n->scaleY() * e.scaleY);
    }
  });
  stage.addEventListener(stage::EventType::Rotate, [front](stage::Event& e) {
    if (stage::Node* n = front(); n && e.phase == stage::GesturePhase::Update)
      n->setRotation(n->rotation() + e.rotation);
  });
}

}  // namespace shell
