#pragma once
// Tool 24, glow effect on the selected object, the letters' own glow knocked out.
#include "app/effects/EffectTool.h"
#include "stage/filters/GlowFilter.h"

class GlowTool : public EffectTool {
 public:
  static constexpr int kNumber = 24;
  GlowTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::GlowFilter* lettersGlow() const;
  stage::GlowFilter* wholeGlow() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
