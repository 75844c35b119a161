/*
 * Forwards requests from the editor's root to whichever tool owns the operation, so the caller
 * needs neither the tools' headers nor their null checks. Most functions take the editor, test the
 * tool's pointer and then call it; a tool that has not been made is passed over silently. Where a
 * tool number is given, it selects the target.
 */
#include "app/editor/ToolCalls.h"

#include "app/editor/Editor.h"
#include "app/shapes/RoundBalloonTool.h"
#include "app/shapes/RectBalloonTool.h"
#include "app/drawing/BlurBrushTool.h"
#include "app/effects/EffectTool.h"
#include "app/effects/GradientGlowTool.h"
#include "app/transform/SkewTool.h"
#include "app/transform/TiltTool.h"
#include "app/shapes/RadiatingLinesTool.h"
#include "app/text/TextTool.h"
#include "app/drawing/MosaicBrushTool.h"
#include "app/drawing/PenTool.h"
#include "app/drawing/DrawingPenTool.h"
#include "app/picture/ResizeTool.h"
#include "app/fills/PatternFillTool.h"
#include "app/fills/GradientFillTool.h"
#include "app/picture/CropTool.h"
#include "app/text/CurrentTextStyle.h"
#include "stage/text/TextField.h"

// The tools named here do not have these operations yet; their owners replace each body
// with the typed call (editor.textTool->applyStyleToSelected() and so on) as they build them.
namespace toolcalls {

bool textBoxOn(Editor& editor) { return editor.textTool && editor.textTool->boxFillAlpha > 0; }
void textSwitchesFollow(Editor& editor, stage::Node& field, const QString& boxFlag) {
  if (!editor.textTool) return;
  // A field that is no TextField makes the cast null and counts as horizontal; the box flag is
  // still passed on.
  auto* letters = dynamic_cast<stage::TextField*>(&field);
  editor.textTool->onTextTouched(letters && letters->vertical(), boxFlag);
}
void effectBoxSwitchFollows(Editor& editor, int tool, const QString& boxFlag) {
  // The gradient glow tool is asked separately from the tools effectToolOf finds; the same pairing
  // recurs in effectSelectionChanged and closePanelOf, so keep the three in step.
  if (EffectTool* effect = effectToolOf(editor, tool)) effect->onTextTouched(boxFlag);
  if (tool == GradientGlowTool::kNumber && editor.gradientGlowTool) editor.gradientGlowTool->onTextTouched(boxFlag);
}
void effectSelectionChanged(Editor& editor, int tool) {
  if (EffectTool* effect = effectToolOf(editor, tool)) effect->selectionChanged();
  if (tool == GradientGlowTool::kNumber && editor.gradientGlowTool) editor.gradientGlowTool->selectionChanged();
}
void textRestyleSelected(Editor& editor) {
  if (editor.textTool) editor.textTool->applyStyleToSelected();
}
stage::TextField* sampleText(Editor& editor) { return editor.textStyle ? editor.textStyle->refreshedSample() : nullptr; }
void balloonRedraw(Editor& editor, int kind, bool tip) {
  // Both balloon tools are driven through their common base; any other kind, or a tool not yet
  // made, leaves this null and nothing is redrawn.
  BalloonTool* balloon = nullptr;
  if (kind == RoundBalloonTool::kNumber) balloon = editor.roundBalloonTool.get();
  if (kind == RectBalloonTool::kNumber) balloon = editor.rectBalloonTool.get();
  if (!balloon) return;
  // The anchor is refreshed before either tail is redrawn. Letting go of the tip also recentres
  // the control handle and gives a straight tail, while letting go of the control handle gives a
  // curved one.
  balloon->refreshAnchor();
  if (tip) {
    balloon->recentreControlHandle();
    balloon->redrawStraightTail();
  } else {
    balloon->redrawCurvedTail();
  }
}
bool paletteOpen(Editor& editor) { return editor.textStyle && editor.textStyle->paletteOpen; }
void closePalette(Editor& editor) {
  if (!editor.textStyle) return;
  editor.textStyle->closePalette();
  editor.textStyle->removePaletteCover();
}
// Closes at most one layer per call, the word book before the input sheet. With both open, the
// first call returns true with the sheet still up, and a second call is needed to close it.
bool closeTextOverlay(Editor& editor) {
  TextTool* text = editor.textTool.get();
  if (!text) return false;
  if (text->wordBookOverlay) {
    text->closeWordBook();
    return true;
  }
  if (text->inputSheet) {
    text->closeInputSheet();
    return true;
  }
  return false;
}
// The tests are independent, not an else chain, so a number that matches no existing tool simply
// falls through. A new tool with a panel needs its own line here, or its panel stays open.
void closePanelOf(Editor& editor, int tool) {
  if (tool == 16 && editor.textTool) editor.textTool->closePanel();
  if (tool == 32 && editor.mosaicBrushTool) editor.mosaicBrushTool->closePanel();
  if (tool == 51 && editor.blurBrushTool) editor.blurBrushTool->closePanel();
  if (EffectTool* effect = effectToolOf(editor, tool)) effect->closePanel();
  if (tool == GradientGlowTool::kNumber && editor.gradientGlowTool) editor.gradientGlowTool->closePanel();
  if (tool == SkewTool::kNumber && editor.skewTool) editor.skewTool->closePanel();
  if (tool == TiltTool::kNumber && editor.tiltTool) editor.tiltTool->closePanel();
  if (tool == RadiatingLinesTool::kNumber && editor.radiatingLinesTool) editor.radiatingLinesTool->closePanel();
  if (tool == 8 && editor.penTool) editor.penTool->closePanel();
  if (tool == 39 && editor.drawingPenTool) editor.drawingPenTool->closePanel();
  if (tool == 35 && editor.cropTool) editor.cropTool->closePanel();
  if (tool == 38 && editor.resizeTool) editor.resizeTool->closePanel();
  if (tool == PatternFillTool::kNumber && editor.patternFillTool) editor.patternFillTool->closePanel();
  if (tool == GradientFillTool::kNumber && editor.gradientFillTool) editor.gradientFillTool->closePanel();
  if (tool == RoundBalloonTool::kNumber && editor.roundBalloonTool) editor.roundBalloonTool->closePanel();
  if (tool == RectBalloonTool::kNumber && editor.rectBalloonTool) editor.rectBalloonTool->closePanel();
}

}  // namespace toolcalls
