#pragma once
// The root's calls from the drawing modes and the picture controls into operations of
// tools that live in their own files (the eraser, the mosaic and blur brushes, the 3D tilt,
// the text tool's font pages). Each goes through the typed tool field; while that tool is
// off the lane, the call does nothing and the blur brush's amounts are its start values.
#include <QPointF>

class Editor;
namespace stage {
class Node;
class Raster;
}  // namespace stage

namespace drawingcalls {

// The eraser's own close: its slider off and its button back to the idle look.
void eraserSwitchOff(Editor& editor);
// The mosaic brush paints the square of a press, or of a move, at (x, y) in the layers'
// pixels.
void mosaicPaintPress(Editor& editor, double x, double y, stage::Raster& photo, stage::Raster& drawing);
void mosaicPaintMove(Editor& editor, double x, double y, stage::Raster& photo, stage::Raster& drawing);
// The blur brush's panel while it is open, else null.
stage::Node* blurPanel(Editor& editor);
// The blur brush's horizontal and vertical blur of the apply.
QPointF blurAmount(Editor& editor);
// The 3D tilt turns its layer by `degrees`.
void tiltRotate(Editor& editor, double degrees);
// The text tool turns its font page (offset 1 or -1).
void textTurnFontPage(Editor& editor, int offsetX);

}  // namespace drawingcalls
