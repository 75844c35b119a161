/*
 * Sets up EffectTool for a glow: the profile built here supplies the filter factories, control
 * labels and messages, and the filters the base holds come back cast to glows.
 */
#include "app/effects/GlowTool.h"

#include "app/editor/Editor.h"

GlowTool::GlowTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : EffectTool(root, std::move(button), makeProfile()) {}

// The cast gives null both when no filter is bound and when the bound one is of another type.
stage::GlowFilter* GlowTool::lettersGlow() const { return dynamic_cast<stage::GlowFilter*>(lettersFilter()); }
stage::GlowFilter* GlowTool::wholeGlow() const { return dynamic_cast<stage::GlowFilter*>(wholeFilter()); }

// Static, as the constructor calls it before the base is built.
EffectTool::Profile GlowTool::makeProfile() {
  Profile p;
  p.number = kNumber;
  p.makeLetters = [] {
    auto glow = std::make_unique<stage::GlowFilter>();
    glow->knockout = true;  // only the glow of the letters shows
    return glow;
  };
  p.makeWhole = [] { return std::make_unique<stage::GlowFilter>(); };
  p.labels = {
      {QStringLiteral("transparent"), QStringLiteral("alpha_myText"), QStringLiteral("font_alpha")},
      {QStringLiteral("width"), QStringLiteral("blurX_myText"), QStringLiteral("blurX")},
      {QStringLiteral("height"), QStringLiteral("blurY_myText"), QStringLiteral("blurY")},
  };
  p.refusal = QStringLiteral("テキストを作成し\t選択してください");
  p.refusalColor = 0xFF0000;
  p.notice = QStringLiteral("警告！\u3000テキストを選択していません");
  p.noticeSize = 48;
  p.noticeFamily = QStringLiteral("Vera");
  p.shapeStatusColor = 0x555555;
  return p;
}
