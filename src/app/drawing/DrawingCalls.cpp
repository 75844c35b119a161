/*
 * Hands the editor's calls on to the tools it holds, testing each tool pointer at the moment of
 * the call, so the drawing code passes plain values and needs no tool header.
 */
#include "app/drawing/DrawingCalls.h"

#include "app/editor/Editor.h"
#include "app/drawing/BlurBrushTool.h"
#include "app/drawing/EraserTool.h"
#include "app/text/TextTool.h"
#include "app/drawing/MosaicBrushTool.h"
#include "app/transform/TiltTool.h"
#include "stage/display/Container.h"

// Each call goes to the tool's typed field and does nothing while that tool is off the lane.
namespace drawingcalls {

void eraserSwitchOff(Editor& editor) {
  if (editor.eraserTool) editor.eraserTool->switchOff();
}
void mosaicPaintPress(Editor& editor, double x, double y, stage::Raster& photo, stage::Raster& drawing) {
  if (editor.mosaicBrushTool) editor.mosaicBrushTool->paintPress(x, y, photo, drawing);
}
void mosaicPaintMove(Editor& editor, double x, double y, stage::Raster& photo, stage::Raster& drawing) {
  if (editor.mosaicBrushTool) editor.mosaicBrushTool->paintMove(x, y, photo, drawing);
}
// The Container header is included above so that the panel pointer can convert to a Node pointer.
stage::Node* blurPanel(Editor& editor) { return editor.blurBrushTool ? editor.blurBrushTool->panel() : nullptr; }
// The fallback (30, 30) has to stay equal to the start values of blurX and blurY in BlurBrushTool.
QPointF blurAmount(Editor& editor) { return editor.blurBrushTool ? QPointF(editor.blurBrushTool->blurX, editor.blurBrushTool->blurY) : QPointF(30, 30); }
void tiltRotate(Editor& editor, double degrees) {
  if (editor.tiltTool) editor.tiltTool->rotateLayer(degrees);
}
void textTurnFontPage(Editor& editor, int offsetX) {
  if (editor.textTool) editor.textTool->onSwipe(offsetX);
}

}  // namespace drawingcalls
