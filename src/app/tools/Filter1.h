#pragma once
// Tool 22, blur effect on the selected object.
#include "app/tools/EffectTool.h"
#include "stage/filters/BlurFilter.h"

class Filter1 : public EffectTool {
 public:
  static constexpr int kNumber = 22;
  Filter1(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::BlurFilter* blur_filter() const;
  stage::BlurFilter* blur_bg_filter() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
