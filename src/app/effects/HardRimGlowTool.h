#pragma once
// Tool 26, hard-rim glow effect on the selected object.
#include "app/effects/EffectTool.h"
#include "stage/filters/GlowFilter.h"

class HardRimGlowTool : public EffectTool {
 public:
  static constexpr int kNumber = 26;
  HardRimGlowTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::GlowFilter* lettersGlow() const;
  stage::GlowFilter* wholeGlow() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
