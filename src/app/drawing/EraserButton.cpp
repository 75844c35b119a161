/*
 * Builds the eraser's lane button as a clip that rests on its first frame. Played from the second
 * frame, it runs to the last, whose action stops it and sets the bevel, and from() makes sure the
 * tool holds a clip with these frames.
 */
#include "app/drawing/EraserButton.h"

#include "app/controls/ArtClip.h"
#include "stage/filters/GradientBevelFilter.h"

namespace {

void putBevel(stage::Clip& button) {
  stage::GradientBevelFilter bevel;
  bevel.distance = 10;
  bevel.angle = 45;
  bevel.colors = {0x000000, 0x000000, 0x808080, 0xFFFFFF, 0xFFFFFF};
  bevel.alphas = {1, 0, 0, 0, 1};
  bevel.ratios = {0, 127, 128, 129, 255};
  bevel.blurX = 4;
  bevel.blurY = 4;
  bevel.strength = 1;
  bevel.quality = 1;
  bevel.type = stage::EffectType::Inner;
  bevel.knockout = false;
  stage::FilterList list;
  list.add(bevel);
  button.setFilters(list);
}

}  // namespace

EraserButton::EraserButton() : stage::Clip(kFrames) {
  ArtClip::fill(*this, QStringLiteral("tool_5"), QRectF(0, 0, 80, 100), 0xFFB060);
  stage::FrameAction idle;
  idle.stop = true;
  setFrameAction(kIdle, idle);
  stage::FrameAction on;
  on.stop = true;
  on.callback = [](stage::Clip& c) { putBevel(c); };
  setFrameAction(kFrames, on);
  gotoAndStop(kIdle);
}

std::unique_ptr<stage::Clip> EraserButton::from(std::unique_ptr<stage::Clip> button) {
  // A null or plain clip fails the cast; a plain one is destroyed with the parameter.
  if (dynamic_cast<EraserButton*>(button.get())) return button;
  return std::make_unique<EraserButton>();
}
