#pragma once
// The two-state switch: a pill whose knob sits right (frame 1) or left (frame 2), with
// its caption of two words under it. The mode-panel toggle and the panels' switches.
#include <QString>
#include <memory>

#include "stage/display/Clip.h"

namespace stage {
class TextField;
}

class TwoStateSwitch : public stage::Clip {
 public:
  // `caption` holds both words ("non-display\u3000 display").
  TwoStateSwitch(const QString& name, const QString& caption);

  stage::TextField* caption() const { return caption_; }
  // Frame 1 or 2 (the other state).
  void flip() { gotoAndStop(currentFrame() == 1 ? 2 : 1); }

 private:
  stage::TextField* caption_ = nullptr;
};
