#pragma once
// Tool 24, glow effect on the selected object, the letters' own glow knocked out.
#include "app/tools/EffectTool.h"
#include "stage/filters/GlowFilter.h"

class Filter3 : public EffectTool {
 public:
  static constexpr int kNumber = 24;
  Filter3(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::GlowFilter* glow_filter() const;
  stage::GlowFilter* glow_bg_filter() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
