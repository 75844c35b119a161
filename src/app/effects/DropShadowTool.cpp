/*
 * Sets up the shared effect tool for drop shadows: the profile supplies the filter factories, five
 * value labels and messages, while EffectTool runs the panel and the bindings.
 */
#include "app/effects/DropShadowTool.h"

#include "app/editor/Editor.h"

DropShadowTool::DropShadowTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : EffectTool(root, std::move(button), makeProfile()) {}

stage::DropShadowFilter* DropShadowTool::lettersShadow() const {
  // The base hands back a plain Filter pointer; dynamic_cast passes a null through as null.
  return dynamic_cast<stage::DropShadowFilter*>(lettersFilter());
}
stage::DropShadowFilter* DropShadowTool::wholeShadow() const {
  return dynamic_cast<stage::DropShadowFilter*>(wholeFilter());
}

EffectTool::Profile DropShadowTool::makeProfile() {
  Profile p;
  p.number = kNumber;
  // One factory serves both roles, but each call makes a new filter, so the letters and the whole
  // object can hold different settings.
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
