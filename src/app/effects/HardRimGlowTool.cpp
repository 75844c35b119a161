/*
 * Sets up EffectTool for a glow whose letters get strength 255 while the whole object's filter
 * keeps its default settings; the profile carries both factories, the labels and the messages.
 */
#include "app/effects/HardRimGlowTool.h"

#include "app/editor/Editor.h"

HardRimGlowTool::HardRimGlowTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : EffectTool(root, std::move(button), makeProfile()) {}

// Null when the base has no filter or one of another type.
stage::GlowFilter* HardRimGlowTool::lettersGlow() const { return dynamic_cast<stage::GlowFilter*>(lettersFilter()); }
stage::GlowFilter* HardRimGlowTool::wholeGlow() const { return dynamic_cast<stage::GlowFilter*>(wholeFilter()); }

// Runs while the base's constructor arguments are evaluated, so it must not depend on members.
EffectTool::Profile HardRimGlowTool::makeProfile() {
  Profile p;
  p.number = kNumber;
  p.makeLetters = [] {
    auto glow = std::make_unique<stage::GlowFilter>();
    glow->strength = 255;  // a hard rim
    return glow;
  };
  p.makeWhole = [] { return std::make_unique<stage::GlowFilter>(); };
  p.labels = {
      {QStringLiteral("width"), QStringLiteral("blurX_myText"), QStringLiteral("blurX")},
      {QStringLiteral("height"), QStringLiteral("blurY_myText"), QStringLiteral("blurY")},
      {QStringLiteral("transparency"), QStringLiteral("alpha_myText"), QStringLiteral("font_alpha")},
  };
  p.refusal = QStringLiteral("notice!  Please choose text");
  p.notice = QStringLiteral("notice!  Please choose text");
  p.noticeFamily = QStringLiteral("Vera");
  return p;
}
