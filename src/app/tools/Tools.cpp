#include "app/tools/Tools.h"

#include <algorithm>
#include <array>

#include "app/ArtClip.h"
#include "app/Main.h"
#include "stage/Clock.h"

namespace {

// The tools that own the open-panel mark from the moment they are tapped.
constexpr std::array kMarkedOnTap{4, 8, 16, 17, 18, 19, 22, 24, 25, 26, 27, 28, 32, 39};

// Equals no button name: button names are tool numbers.
const QString kCancelled = QStringLiteral("out");

}  // namespace

std::unique_ptr<stage::Clip> Tools::named(std::unique_ptr<stage::Clip> button, int number) {
  if (!button) button = buttonClip(number);
  button->setName(QString::number(number));
  return button;
}

std::unique_ptr<stage::Clip> Tools::buttonClip(int number) {
  return ArtClip::clip(QStringLiteral("tool_%1").arg(number), QRectF(0, 0, 80, 100));
}

Tools::Tools(Main* root, std::unique_ptr<stage::Clip> button) : mc(root) {
  bool ok = false;
  number_ = button->name().toInt(&ok);
  if (!ok) number_ = 0;
  button->setCached(true);
  // The button is one touch target: its parts never take a press of their own.
  button->setMouseChildren(false);
  buttonRef_ = button->ref();
  tool_mc = mc->lane->add(std::move(button));
  downId_ = tool_mc->addEventListener(stage::EventType::Press, [this](stage::Event& e) { mouseDOWN(e); });
  upId_ = tool_mc->addEventListener(stage::EventType::Release, [this](stage::Event& e) { mouseUP(e); });
  outId_ = tool_mc->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { mouseOUT(e); });
  for (auto& slot : mc->toolOnLane) {
    if (slot.tool == -1) {
      slot.tool = number_;
      tool_mc->setPosition(slot.x, slot.y);
      break;
    }
  }
}

Tools::~Tools() { detachHandlers(); }

void Tools::detachHandlers() {
  if (stage::Node* b = buttonRef_.get()) {
    b->removeEventListener(downId_);
    b->removeEventListener(upId_);
    b->removeEventListener(outId_);
  }
  downId_ = upId_ = outId_ = 0;
}

void Tools::mouseDOWN(stage::Event& e) {
  if (!mc) return;
  downTool = e.currentTarget ? e.currentTarget->name() : QString();
  downTime = mc->services.clock->nowMs();
}

void Tools::mouseOUT(stage::Event&) { downTool = kCancelled; }

void Tools::mouseUP(stage::Event& e) {
  if (!mc || !tool_mc) return;
  const QString name = e.currentTarget ? e.currentTarget->name() : QString();
  if (downTool != name || name != tool_mc->name()) return;
  downTool.clear();
  if (mc->services.clock->nowMs() - downTime > kLongTapMs) {
    takeOffLane();
    return;
  }
  const bool marked = std::find(kMarkedOnTap.begin(), kMarkedOnTap.end(), number_) != kMarkedOnTap.end();
  mc->closePanel = marked ? QString::number(number_) : QString();
  exe();
}

void Tools::takeOffLane() {
  Main* root = mc;
  if (root->totalTool_cnt > 0) --root->totalTool_cnt;
  longTap();
  const int n = number_;
  for (auto& slot : root->toolOnLane)
    if (slot.tool == n) slot.tool = -1;
  if (n > 0 && n <= Main::TOTAL_TOOL) root->toolNum()[n][0] = 0;
  remove();
  detachHandlers();
  // Kept until the tool itself goes, since this runs inside the button's own handler.
  offLane_ = root->lane->remove(tool_mc);
  root->hiddenTool();
  mc = nullptr;
  tool_mc = nullptr;
  root->releaseTool(n);  // may destroy this tool later, never during this call
}
