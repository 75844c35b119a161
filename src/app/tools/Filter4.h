#pragma once
// Tool 25, bevel effect with a light and a shadow colour on the selected object.
#include "app/tools/EffectTool.h"
#include "stage/filters/BevelFilter.h"

class Filter4 : public EffectTool {
 public:
  static constexpr int kNumber = 25;
  Filter4(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::BevelFilter* bevel_filter() const;
  stage::BevelFilter* bevel_bg_filter() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
