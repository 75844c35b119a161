/*
 * Defines the blur tool as an EffectTool built from a profile with two sliders, width and height,
 * and no colour control. The accessors narrow the base's filters to BlurFilter, giving null for
 * anything else.
 */
#include "app/effects/BlurEffectTool.h"

#include "app/editor/Editor.h"

BlurEffectTool::BlurEffectTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : EffectTool(root, std::move(button), makeProfile()) {}

stage::BlurFilter* BlurEffectTool::lettersBlur() const { return dynamic_cast<stage::BlurFilter*>(lettersFilter()); }
stage::BlurFilter* BlurEffectTool::wholeBlur() const { return dynamic_cast<stage::BlurFilter*>(wholeFilter()); }

EffectTool::Profile BlurEffectTool::makeProfile() {
  Profile p;
  p.number = kNumber;
  // Letters and whole object share one factory, not one filter: each call makes a new BlurFilter
  // with the same starting values.
  p.makeLetters = p.makeWhole = [] { return std::make_unique<stage::BlurFilter>(4, 4, 1); };
  p.labels = {
      {QStringLiteral("width"), QStringLiteral("blurX_myText"), QStringLiteral("blurX")},
      {QStringLiteral("height"), QStringLiteral("blurY_myText"), QStringLiteral("blurY")},
  };
  p.color = ColorControl::None;
  p.innerOuter = false;
  p.shapeAsText = true;
  p.refusal = QStringLiteral("Please choose text");
  p.refusalColor = 0xFF0000;
  p.notice = QStringLiteral("notice ! Choose text");
  p.statusOnShape = false;
  return p;
}
