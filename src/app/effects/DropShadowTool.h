#pragma once
// Tool 27, drop-shadow effect on the selected object.
#include "app/effects/EffectTool.h"
#include "stage/filters/DropShadowFilter.h"

class DropShadowTool : public EffectTool {
 public:
  static constexpr int kNumber = 27;
  DropShadowTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  // The letters' and the whole-object filter bound last; null when there is none.
  stage::DropShadowFilter* lettersShadow() const;
  stage::DropShadowFilter* wholeShadow() const;
  // What the tool is: its filters, controls and messages.
  static Profile makeProfile();
};
