/*
 * Defines the bevel tool purely as data: makeProfile() fills in the filter factories, sliders,
 * colour control and messages, and the EffectTool base is constructed from that profile. The two
 * accessors only narrow the base's filters to the bevel type.
 */
#include "app/effects/BevelTool.h"

#include "app/editor/Editor.h"

BevelTool::BevelTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : EffectTool(root, std::move(button), makeProfile()) {}

// The cast yields null both when no filter is bound and when the bound one is not a bevel, so
// callers must check.
stage::BevelFilter* BevelTool::lettersBevel() const { return dynamic_cast<stage::BevelFilter*>(lettersFilter()); }
stage::BevelFilter* BevelTool::wholeBevel() const { return dynamic_cast<stage::BevelFilter*>(wholeFilter()); }

EffectTool::Profile BevelTool::makeProfile() {
  Profile p;
  p.number = kNumber;
  // Only the letters' bevel is set to Outer; the whole-object filter below keeps BevelFilter's
  // default type.
  p.makeLetters = [] {
    auto bevel = std::make_unique<stage::BevelFilter>();
    bevel->type = stage::EffectType::Outer;
    return bevel;
  };
  p.makeWhole = [] { return std::make_unique<stage::BevelFilter>(); };
  p.labels = {
      {QStringLiteral("transparent"), QStringLiteral("alpha_myText"), QStringLiteral("font_alpha")},
      {QStringLiteral("width"), QStringLiteral("blurX_myText"), QStringLiteral("blurX")},
      {QStringLiteral("height"), QStringLiteral("blurY_myText"), QStringLiteral("blurY")},
      {QStringLiteral("angle"), QStringLiteral("angle_myText"), QStringLiteral("angle")},
      {QStringLiteral("distance"), QStringLiteral("distance_myText"), QStringLiteral("distance")},
  };
  p.color = ColorControl::LightAndShadow;
  p.refusal = QStringLiteral("Please choose text");
  p.refusalColor = 0xFF0000;
  p.notice = QStringLiteral("notice!  Please choose text");
  p.noticeFamily = QStringLiteral("Vera");
  p.shapeStatusColor = 0x333333;
  return p;
}
