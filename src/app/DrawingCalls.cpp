#include "app/DrawingCalls.h"

#include "app/Main.h"

// The tools named here do not have these operations yet; their owners replace each body
// with the typed call (mc.tool5->remove1() and so on) as they build them.
namespace drawingcalls {

void eraserRemove1(Main&) {}
void mosaicDown(Main&, double, double, stage::Raster&, stage::Raster&) {}
void mosaic(Main&, double, double, stage::Raster&, stage::Raster&) {}
stage::Node* blurPanel(Main&) { return nullptr; }
QPointF blurAmount(Main&) { return {30, 30}; }
void rotation3D(Main&, double) {}
void letterSwipe(Main&, int) {}

}  // namespace drawingcalls
