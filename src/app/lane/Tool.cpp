/*
 * Puts a button on the lane and turns its pointer events into a tap or a removal. A press stores
 * the button's name and the time; a release acts only if that name still matches, and the length
 * of the hold then picks onButtonTap or takeOffLane. Removal frees the slot and the table row,
 * unhooks the handlers and hands the tool to the root, which holds it past the running handler.
 */
#include "app/lane/Tool.h"

#include <algorithm>
#include <array>

#include "app/controls/ArtClip.h"
#include "app/editor/Editor.h"
#include "stage/Clock.h"

namespace {

// The tools that own the open-panel mark from the moment they are tapped.
constexpr std::array kMarkedOnTap{4, 8, 16, 17, 18, 19, 22, 24, 25, 26, 27, 28, 32, 39};

// Equals no button name: button names are tool numbers.
const QString kCancelled = QStringLiteral("out");

}  // namespace

std::unique_ptr<stage::Clip> Tool::named(std::unique_ptr<stage::Clip> button, int number) {
  if (!button) button = buttonClip(number);
  button->setName(QString::number(number));
  return button;
}

std::unique_ptr<stage::Clip> Tool::buttonClip(int number) {
  return ArtClip::clip(QStringLiteral("tool_%1").arg(number), QRectF(0, 0, 80, 100));
}

Tool::Tool(Editor* root, std::unique_ptr<stage::Clip> button) : editor(root) {
  bool ok = false;
  number_ = button->name().toInt(&ok);
  if (!ok) number_ = 0;
  button->setCached(true);
  // The button is one touch target: its parts never take a press of their own.
  button->setMouseChildren(false);
  buttonRef_ = button->ref();
  laneButton = editor->lane->add(std::move(button));
  pressListener_ = laneButton->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onButtonPress(e); });
  releaseListener_ = laneButton->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onButtonRelease(e); });
  leaveListener_ = laneButton->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { onButtonLeave(e); });
  // A slot holding -1 is free; the first one found is claimed by this number until takeOffLane
  // sets it back.
  for (auto& slot : editor->laneSlots) {
    if (slot.tool == -1) {
      slot.tool = number_;
      laneButton->setPosition(slot.x, slot.y);
      break;
    }
  }
}

Tool::~Tool() { detachHandlers(); }

void Tool::detachHandlers() {
  // The lane owns the button, so it is reached through the reference, which is checked for null,
  // and not through the raw laneButton.
  if (stage::Node* b = buttonRef_.get()) {
    b->removeEventListener(pressListener_);
    b->removeEventListener(releaseListener_);
    b->removeEventListener(leaveListener_);
  }
  pressListener_ = releaseListener_ = leaveListener_ = 0;
}

void Tool::onButtonPress(stage::Event& e) {
  if (!editor) return;
  pressedButtonName = e.currentTarget ? e.currentTarget->name() : QString();
  pressTime = editor->services.clock->nowMs();
}

void Tool::onButtonLeave(stage::Event&) { pressedButtonName = kCancelled; }

void Tool::onButtonRelease(stage::Event& e) {
  if (!editor || !laneButton) return;
  const QString name = e.currentTarget ? e.currentTarget->name() : QString();
  if (pressedButtonName != name || name != laneButton->name()) return;
  pressedButtonName.clear();
  // A hold of exactly 1200 ms is still a tap; 1201 ms takes the tool off.
  if (editor->services.clock->nowMs() - pressTime > kLongTapMs) {
    takeOffLane();
    return;
  }
  const bool marked = std::find(kMarkedOnTap.begin(), kMarkedOnTap.end(), number_) != kMarkedOnTap.end();
  // A tool outside the list, such as 14, clears the mark an earlier tool left.
  editor->openPanel = marked ? QString::number(number_) : QString();
  onButtonTap();
}

void Tool::takeOffLane() {
  // Copied because editor is cleared below, before the last call on the root.
  Editor* root = editor;
  if (root->toolsOnLane > 0) --root->toolsOnLane;
  beforeTakenOffLane();
  const int n = number_;
  for (auto& slot : root->laneSlots)
    if (slot.tool == n) slot.tool = -1;
  // With 0 in its row the number counts as back in the drawer: coverToolsOnLane leaves its cell
  // uncovered and a long press there can pick it again.
  if (n > 0 && n <= Editor::kToolCount) root->toolTable()[n][0] = 0;
  onTakenOffLane();
  detachHandlers();
  // Kept until the tool itself goes, since this runs inside the button's own handler.
  offLane_ = root->lane->remove(laneButton);
  root->coverToolsOnLane();
  editor = nullptr;
  laneButton = nullptr;
  root->releaseTool(n);  // may destroy this tool later, never during this call
}
