/*
 * Holds what the pen tools share: the sheet, the pen sample, the link to the colour picker and one
 * slider at a time. A tool calls openSheet() first, then addSample(), and hookPicker() once the
 * picker exists; closing runs through dropPicker(), closeSheet() and removeSliders(). The pen's
 * settings live in Main, so the sample and the sliders start from the values there, and colour and
 * distance are written back to it.
 */
#include "app/tools/PenTool.h"

#include "app/Main.h"
#include "app/tools/Setting.h"
#include "app/tools/SliderClass.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/SwatchPicker.h"

namespace {

constexpr std::uint32_t kReadout = 0x333333;

}  // namespace

PenTool::PenTool(Main* root, std::unique_ptr<stage::Clip> button) : Tools(root, std::move(button)) {}

PenTool::~PenTool() {
  // The listener captures this object, and the picker may live on after it.
  if (auto* picker = pickerRef_.get(); picker && pickId_) picker->removeEventListener(pickId_);
  removeSliders();
}

bool PenTool::isOpen() const { return panel_ && panel_->open(); }

stage::Container* PenTool::sheet() const { return panel_ ? panel_->sheet() : nullptr; }

void PenTool::openSheet(std::function<void(const QString&, stage::Event&)> onTap) {
  ToolPanel::Options o;
  o.y = 950;
  o.height = 650;
  o.name = QString();
  // remove1() is virtual, so the close callback runs the version of the tool that opened the
  // sheet.
  panel_ = std::make_unique<ToolPanel>(mc, o, [this] { remove1(); }, std::move(onTap));
}

void PenTool::addSample() {
  auto sample = std::make_unique<stage::Shape>(QStringLiteral("sample_sp"));
  sample->setPosition(kSampleX, kSampleY);
  sample->setMouseEnabled(false);
  // Needs an open sheet, as sheet() is null before openSheet().
  sample_sp = sheet()->add(std::move(sample));
  drawSample();
}

void PenTool::drawSample() {
  if (!sample_sp || !mc) return;
  auto& g = sample_sp->graphics();
  g.clear();
  g.lineStyle(3, 0xFF0000);
  g.drawCircle(0, 0, mc->penWidth);
  g.noLine();
  g.beginFill(0x0000FF);
  g.drawCircle(0, mc->distance, 10);
  g.endFill();
}

void PenTool::hookPicker() {
  stage::SwatchPicker* picker = mc && mc->settingClass ? mc->settingClass->cp1 : nullptr;
  if (!picker) return;
  pickerRef_ = picker->ref();
  pickId_ = picker->addEventListener(stage::EventType::Change, [this](stage::Event& e) { colorPicTest(e); });
}

void PenTool::dropPicker(stage::Node& container) {
  if (auto* picker = pickerRef_.get(); picker && pickId_) picker->removeEventListener(pickId_);
  pickerRef_ = stage::NodeRef();
  pickId_ = 0;
  if (mc && mc->settingClass) mc->settingClass->removeColorPicker(container);
}

void PenTool::colorPicTest(stage::Event& e) {
  if (!mc) return;
  auto* picker = pickerRef_.as<stage::SwatchPicker>();
  // Keeps the 24 colour bits: 0xFF3366CC becomes 0x3366CC.
  mc->penColor = (picker ? picker->selectedColor() : e.color) & 0xFFFFFF;
  mc->colorChange();
}

// Replaces the slider on show, also when the same button is tapped again. Size and alpha report to
// Main's receiver, touch to releaseSlider() here. The knob starts from the current setting: a
// width of 10 gives 350, an alpha of 0.5 gives 425. An unknown button leaves no slider for it and
// keeps oldButton.
void PenTool::sliderFunc(const QString& button) {
  if (!mc) return;
  if (auto it = sliders.find(oldButton); it != sliders.end() && it->second) {
    it->second->remove();
    it->second.reset();
  }
  auto& slot = sliders[button];
  if (slot) slot->remove();
  if (button == kSize) {
    slot = std::make_unique<SliderClass>(mc, 1, 0, mc->rootSliderReceiver_.get());
    slot->add(mc->penWidth * 15 + 200);
    if (slot->round_mc) slot->round_mc->setName(QStringLiteral("point"));
  } else if (button == kAlpha) {
    slot = std::make_unique<SliderClass>(mc, 2, 0, mc->rootSliderReceiver_.get());
    slot->add(mc->penAlpha * 450 + 200);
  } else if (button == kTouch) {
    slot = std::make_unique<SliderClass>(mc, 32, 0, this);
    slot->add(touch * 45 / 20 + 200);
  } else {
    slot.reset();
    return;
  }
  oldButton = button;
}

void PenTool::releaseSlider(const QString& name, double value) {
  if (!mc || name != QLatin1String("touch")) return;
  mc->distance = value;
  mc->status(QStringLiteral("dis:") + QString::number(value), kReadout);
  drawSample();
}

// The map keeps its keys with empty slots, which is why sliderFunc() tests the pointer as well as
// the key.
void PenTool::removeSliders() {
  for (auto& [button, slider] : sliders) {
    if (slider) slider->remove();
    slider.reset();
  }
}

void PenTool::closeSheet() {
  if (panel_) panel_->close();
  panel_.reset();
  sample_sp = nullptr;
}
