/*
 * Shows one message label at a time on the stage and fades it by timer. show() makes the label, or
 * reuses the one still there, and starts the wait; step() then starts itself again until the fade
 * is over and hide() removes the label. At most one timer is pending, with its id in timer_.
 */
#include "platform/StageToast.h"

#include "platform/LabelNode.h"
#include "stage/Stage.h"

namespace platform {

namespace {

constexpr double kWidth = 600;
constexpr double kFoot = 1120;  // the label's lower edge in design units

LabelStyle toastStyle() {
  LabelStyle s;
  s.pixelSize = 30;
  s.textColor = Qt::white;
  s.background = QColor(0x30, 0x30, 0x30, 0xe0);
  s.cornerRadius = 24;
  s.padding = 22;
  return s;
}

}  // namespace

StageToast::StageToast(stage::Stage& stage, stage::Clock& clock) : stage_(stage), clock_(clock) {}

StageToast::~StageToast() {
  // The timer's callback captures this object and must not run once it is gone.
  clock_.cancelTimer(timer_);
  hide();
}

LabelNode* StageToast::label() const { return label_.as<LabelNode>(); }

void StageToast::show(const QString& text) {
  LabelNode* node = label();
  if (!node) {
    // The height of 10 is a placeholder; the measured one is set below for new and reused labels
    // alike.
    auto made = std::make_unique<LabelNode>(QStringLiteral("toast"), QSizeF(kWidth, 10), toastStyle());
    made->setMouseEnabled(false);
    made->setMouseChildren(false);
    node = stage_.add(std::move(made));
    label_ = node->ref();
  }
  const double height = LabelNode::textHeight(text, toastStyle(), kWidth);
  node->setText(text);
  node->setSize(QSizeF(kWidth, height));
  // The lower edge stays put and longer text grows upward: a height of 80 puts the top at 1040.
  node->setPosition((stage::Stage::kDesignWidth - kWidth) / 2, kFoot - height);
  node->setAlpha(1);
  stage_.setIndex(node, stage_.numChildren() - 1);
  shownAt_ = clock_.nowMs();
  // A message shown while another waits or fades starts the full time over.
  clock_.cancelTimer(timer_);
  timer_ = clock_.startTimer(kShowMs, [this] { step(); });
}

void StageToast::step() {
  timer_ = 0;
  LabelNode* node = label();
  // The label has gone from the stage by other means: no new timer is started, and the next show()
  // makes a new one.
  if (!node) return;
  // Taken from the clock, not from counted steps, so late timers do not stretch the fade. At 2200
  // ms after show() this is 200, and alpha becomes 1 - 200 / 500 = 0.6.
  const std::int64_t fading = clock_.nowMs() - shownAt_ - kShowMs;
  if (fading >= kFadeMs) {
    hide();
    return;
  }
  node->setAlpha(1.0 - double(fading) / kFadeMs);
  // Stay over whatever the app has put on the stage meanwhile.
  if (stage_.indexOf(node) != stage_.numChildren() - 1) stage_.setIndex(node, stage_.numChildren() - 1);
  timer_ = clock_.startTimer(kStepMs, [this] { step(); });
}

void StageToast::hide() {
  if (LabelNode* node = label()) {
    if (stage::Node* parent = node->parent()) parent->remove(node);
  }
  label_ = {};
}

}  // namespace platform
