#pragma once
// Tool 25, bevel effect with a light and a shadow colour on the selected object.
#include "app/effects/EffectTool.h"
#include "stage/filters/BevelFilter.h"

class BevelTool : public EffectTool {
 public:
  static constexpr int kNumber = 25;
  BevelTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::BevelFilter* lettersBevel() const;
  stage::BevelFilter* wholeBevel() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
