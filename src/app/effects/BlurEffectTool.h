#pragma once
// Tool 22, blur effect on the selected object.
#include "app/effects/EffectTool.h"
#include "stage/filters/BlurFilter.h"

class BlurEffectTool : public EffectTool {
 public:
  static constexpr int kNumber = 22;
  BlurEffectTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::BlurFilter* lettersBlur() const;
  stage::BlurFilter* wholeBlur() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
