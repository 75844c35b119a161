#pragma once
// Tool 27, drop-shadow effect on the selected object.
#include "app/tools/EffectTool.h"
#include "stage/filters/DropShadowFilter.h"

class Filter6 : public EffectTool {
 public:
  static constexpr int kNumber = 27;
  Filter6(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::DropShadowFilter* dropShadowFilter() const;
  stage::DropShadowFilter* dropShadowFilter_bg() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
