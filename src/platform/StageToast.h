#pragma once
// Toast drawn on the stage: a dark rounded label near the foot of the screen, on top of
// everything, that stays a moment and then fades away. It never takes a touch.
#include "platform/Toast.h"
#include "stage/Clock.h"
#include "stage/display/NodeRef.h"

namespace stage {
class Stage;
}

namespace platform {

class LabelNode;

class StageToast : public Toast {
 public:
  static constexpr std::int64_t kShowMs = 2000;
  static constexpr std::int64_t kFadeMs = 500;
  static constexpr std::int64_t kStepMs = 40;

  StageToast(stage::Stage& stage, stage::Clock& clock);
  ~StageToast() override;

  void show(const QString& text) override;

  // The label while it shows, otherwise null.
  LabelNode* label() const;

 private:
  void step();
  void hide();

  stage::Stage& stage_;
  stage::Clock& clock_;
  stage::NodeRef label_;
  stage::TimerId timer_ = 0;
  std::int64_t shownAt_ = 0;
};

}  // namespace platform
