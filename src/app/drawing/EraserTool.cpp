#include "app/drawing/EraserTool.h"

#include "app/drawing/EraserButton.h"
#include "app/editor/Editor.h"
#include "app/controls/PanelSlider.h"
#include "stage/Stage.h"

namespace {

void setQuality(Editor& editor, stage::RenderQuality q) {
  if (stage::Stage* s = editor.stage()) s->setQuality(q);
}

}  // namespace

EraserTool::EraserTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(EraserButton::from(std::move(button)), kNumber)) {}

EraserTool::~EraserTool() {
  if (slider) slider->remove();
}

void EraserTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor || !laneButton) return;
  if (editor->eraserOn) {
    editor->switchDrawingMode(QStringLiteral("else"));
    return;
  }
  // The button is idle whenever erasing is off; a switch that is not idle is left alone,
  // and erasing is not left half on (no surface, yet taken for on by the next pen).
  if (laneButton->currentFrame() != EraserButton::kIdle) return;
  editor->eraserOn = true;
  editor->switchDrawingMode(QStringLiteral("write"));
  editor->setModeName(QString());
  setQuality(*editor, stage::RenderQuality::Low);
  if (slider) slider->remove();
  slider = std::make_unique<PanelSlider>(editor, 3, 0, editor->pictureScaleSliderReceiver_.get());
  slider->add(editor->eraseWidth * 15 + 200);
  laneButton->gotoAndPlay(EraserButton::kSwitchOn);
  if (stage::Node* lane = laneButton->parent()) lane->setIndex(laneButton, lane->numChildren() - 1);
}

void EraserTool::beforeTakenOffLane() {
  Tool::beforeTakenOffLane();
  if (editor && editor->eraserOn) editor->switchDrawingMode(QStringLiteral("else"));
}

void EraserTool::switchOff() {
  if (slider) slider->remove();
  slider.reset();
  if (!editor) return;
  editor->eraserOn = false;
  setQuality(*editor, stage::RenderQuality::Best);
  if (laneButton) laneButton->gotoAndStop(EraserButton::kIdle);
}
