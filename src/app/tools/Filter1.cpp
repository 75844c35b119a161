/*
 * Supplies the profile from which EffectTool runs a blur tool, and casts the filters EffectTool
 * holds back to their blur type for callers.
 */
#include "app/tools/Filter1.h"

#include "app/Main.h"

Filter1::Filter1(Main* root, std::unique_ptr<stage::Clip> button)
    : EffectTool(root, std::move(button), makeProfile()) {}

stage::BlurFilter* Filter1::blur_filter() const { return dynamic_cast<stage::BlurFilter*>(lettersFilter()); }
stage::BlurFilter* Filter1::blur_bg_filter() const { return dynamic_cast<stage::BlurFilter*>(wholeFilter()); }

EffectTool::Profile Filter1::makeProfile() {
  Profile p;
  p.number = kNumber;
  // Both makers are the same function, yet each call builds a new filter, so changing the letters'
  // blur leaves the whole object's untouched.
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
