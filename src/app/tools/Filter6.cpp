/*
 * Supplies the profile from which EffectTool runs a drop-shadow tool, and casts the filters
 * EffectTool holds back to their shadow type for callers.
 */
#include "app/tools/Filter6.h"

#include "app/Main.h"

// The profile is built before the base class exists, so makeProfile is static and must not touch
// this object.
Filter6::Filter6(Main* root, std::unique_ptr<stage::Clip> button)
    : EffectTool(root, std::move(button), makeProfile()) {}

stage::DropShadowFilter* Filter6::dropShadowFilter() const {
  return dynamic_cast<stage::DropShadowFilter*>(lettersFilter());
}
stage::DropShadowFilter* Filter6::dropShadowFilter_bg() const {
  return dynamic_cast<stage::DropShadowFilter*>(wholeFilter());
}

EffectTool::Profile Filter6::makeProfile() {
  Profile p;
  p.number = kNumber;
  // The filter keeps its class defaults here, and each call makes a separate one for the letters
  // or the whole object.
  p.makeLetters = p.makeWhole = [] { return std::make_unique<stage::DropShadowFilter>(); };
  p.labels = {
      {QStringLiteral("transparency"), QStringLiteral("alpha_myText"), QStringLiteral("font_alpha")},
      {QStringLiteral("width"), QStringLiteral("blurX_myText"), QStringLiteral("blurX")},
      {QStringLiteral("height"), QStringLiteral("blurY_myText"), QStringLiteral("blurY")},
      {QStringLiteral("angle"), QStringLiteral("angle_myText"), QStringLiteral("angle")},
      {QStringLiteral("distance"), QStringLiteral("distance_myText"), QStringLiteral("distance")},
  };
  p.refusal = QStringLiteral("Please choose text");
  p.refusalColor = 0xFF0000;
  p.notice = QStringLiteral("notice!  Please choose text");
  p.noticeFamily = QStringLiteral("Vera");
  p.shapeStatusColor = 0x333333;
  return p;
}
