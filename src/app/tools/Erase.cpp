#include "app/tools/Erase.h"

#include "app/EraseI.h"
#include "app/Main.h"
#include "app/tools/SliderClass.h"
#include "stage/Stage.h"

namespace {

void setQuality(Main& m, stage::RenderQuality q) {
  if (stage::Stage* s = m.stage()) s->setQuality(q);
}

}  // namespace

Erase::Erase(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(EraseI::from(std::move(button)), kNumber)) {}

Erase::~Erase() {
  if (slider) slider->remove();
}

void Erase::exe() {
  Tools::exe();
  if (!mc || !tool_mc) return;
  if (mc->erase_bl) {
    mc->switchTool(QStringLiteral("else"));
    return;
  }
  // The button is idle whenever erasing is off; a switch that is not idle is left alone,
  // and erasing is not left half on (no surface, yet taken for on by the next pen).
  if (tool_mc->currentFrame() != EraseI::kIdle) return;
  mc->erase_bl = true;
  mc->switchTool(QStringLiteral("write"));
  mc->swtchMode(QString());
  setQuality(*mc, stage::RenderQuality::Low);
  if (slider) slider->remove();
  slider = std::make_unique<SliderClass>(mc, 3, 0, mc->rootSliderReceiver_.get());
  slider->add(mc->eraseWidth * 15 + 200);
  tool_mc->gotoAndPlay(EraseI::kSwitchOn);
  if (stage::Node* lane = tool_mc->parent()) lane->setIndex(tool_mc, lane->numChildren() - 1);
}

void Erase::longTap() {
  Tools::longTap();
  if (mc && mc->erase_bl) mc->switchTool(QStringLiteral("else"));
}

void Erase::remove1() {
  if (slider) slider->remove();
  slider.reset();
  if (!mc) return;
  mc->erase_bl = false;
  setQuality(*mc, stage::RenderQuality::Best);
  if (tool_mc) tool_mc->gotoAndStop(EraseI::kIdle);
}
