/*
 * Holds the panel parts that two pen tools share and turns their input into the editor's pen
 * settings. A derived tool opens the sheet, then adds the sample to it, and hooks the picker once
 * the text style service has one. Colour picks and touch readings arrive through listeners and end
 * in editor fields, from which the sample is redrawn.
 */
#include "app/drawing/PenToolBase.h"

#include "app/editor/Editor.h"
#include "app/text/CurrentTextStyle.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/SwatchPicker.h"

namespace {

constexpr std::uint32_t kReadout = 0x333333;

}  // namespace

PenToolBase::PenToolBase(Editor* root, std::unique_ptr<stage::Clip> button) : Tool(root, std::move(button)) {}

PenToolBase::~PenToolBase() {
  // The listener captures this tool, while the picker belongs elsewhere and may outlive it.
  if (auto* picker = pickerRef_.get(); picker && pickId_) picker->removeEventListener(pickId_);
  removeSliders();
}

bool PenToolBase::isOpen() const { return panel_ && panel_->open(); }

stage::Container* PenToolBase::sheet() const { return panel_ ? panel_->sheet() : nullptr; }

void PenToolBase::openSheet(std::function<void(const QString&, stage::Event&)> onTap) {
  ToolPanel::Options o;
  o.y = 950;
  o.height = 650;
  o.name = QString();
  panel_ = std::make_unique<ToolPanel>(editor, o, [this] { closePanel(); }, std::move(onTap));
}

void PenToolBase::addSample() {
  auto sample = std::make_unique<stage::Shape>(QStringLiteral("sample_sp"));
  sample->setPosition(kSampleX, kSampleY);
  sample->setMouseEnabled(false);
  // Needs openSheet to have run, as the sheet is used unchecked.
  penSample = sheet()->add(std::move(sample));
  drawSample();
}

void PenToolBase::drawSample() {
  if (!penSample || !editor) return;
  auto& g = penSample->graphics();
  g.clear();
  g.lineStyle(3, 0xFF0000);
  g.drawCircle(0, 0, editor->penWidth);
  g.noLine();
  g.beginFill(0x0000FF);
  g.drawCircle(0, editor->penOffset, 10);
  g.endFill();
}

void PenToolBase::hookPicker() {
  stage::SwatchPicker* picker = editor && editor->textStyle ? editor->textStyle->colorPicker : nullptr;
  if (!picker) return;
  pickerRef_ = picker->ref();
  pickId_ = picker->addEventListener(stage::EventType::Change, [this](stage::Event& e) { onColorPicked(e); });
}

void PenToolBase::dropPicker(stage::Node& container) {
  if (auto* picker = pickerRef_.get(); picker && pickId_) picker->removeEventListener(pickId_);
  pickerRef_ = stage::NodeRef();
  pickId_ = 0;
  if (editor && editor->textStyle) editor->textStyle->removeColorPicker(container);
}

void PenToolBase::onColorPicked(stage::Event& e) {
  if (!editor) return;
  auto* picker = pickerRef_.as<stage::SwatchPicker>();
  // Falls back on the event's colour if the picker is gone, and keeps only the 24 colour bits.
  editor->penColor = (picker ? picker->selectedColor() : e.color) & 0xFFFFFF;
  editor->penColorChanged();
}

void PenToolBase::showSlider(const QString& button) {
  if (!editor) return;
  // Clears the slot of the slider on show, even when the same button is chosen again, so its knob
  // is rebuilt from the current setting.
  if (auto it = sliders.find(shownSliderButton); it != sliders.end() && it->second) {
    it->second->remove();
    it->second.reset();
  }
  auto& slot = sliders[button];
  if (slot) slot->remove();
  if (button == kSize) {
    slot = std::make_unique<PanelSlider>(editor, 1, 0, editor->pictureScaleSliderReceiver_.get());
    // Width 20 puts the knob at 500; below, an alpha of 0.5 puts it at 425.
    slot->add(editor->penWidth * 15 + 200);
    if (slot->knobClip) slot->knobClip->setName(QStringLiteral("point"));
  } else if (button == kAlpha) {
    slot = std::make_unique<PanelSlider>(editor, 2, 0, editor->pictureScaleSliderReceiver_.get());
    slot->add(editor->penAlpha * 450 + 200);
  } else if (button == kTouch) {
    // Takes this tool as receiver, unlike the other two, because onSliderReleased here handles the
    // touch reading.
    slot = std::make_unique<PanelSlider>(editor, 32, 0, this);
    slot->add(touchKnobStart * 45 / 20 + 200);
  } else {
    // An unknown button leaves no slider shown and shownSliderButton unchanged.
    slot.reset();
    return;
  }
  shownSliderButton = button;
}

void PenToolBase::onSliderReleased(const QString& name, double value) {
  if (!editor || name != QLatin1String("touch")) return;
  editor->penOffset = value;
  editor->status(QStringLiteral("dis:") + QString::number(value), kReadout);
  drawSample();
}

void PenToolBase::removeSliders() {
  for (auto& [button, slider] : sliders) {
    if (slider) slider->remove();
    // The keys stay in the map with empty pointers, which showSlider accepts.
    slider.reset();
  }
}

void PenToolBase::closeSheet() {
  if (panel_) panel_->close();
  panel_.reset();
  penSample = nullptr;
}
