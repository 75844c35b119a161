#pragma once
// Tool 26, hard-rim glow effect on the selected object.
#include "app/tools/EffectTool.h"
#include "stage/filters/GlowFilter.h"

class Filter5 : public EffectTool {
 public:
  static constexpr int kNumber = 26;
  Filter5(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::GlowFilter* glow_filter() const;
  stage::GlowFilter* glow_bg_filter() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
