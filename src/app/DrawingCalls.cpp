#include "app/DrawingCalls.h"

#include "app/Main.h"
#include "app/tools/Erase.h"
#include "app/tools/Letter.h"

// The tools named here do not have these operations yet; their owners replace each body
// with the typed call (mc.tool5->remove1() and so on) as they build them.
namespace drawingcalls {

void eraserRemove1(Main& mc) {
  if (mc.tool5) mc.tool5->remove1();
}
void mosaicDown(Main&, double, double, stage::Raster&, stage::Raster&) {}
void mosaic(Main&, double, double, stage::Raster&, stage::Raster&) {}
stage::Node* blurPanel(Main&) { return nullptr; }
QPointF blurAmount(Main&) { return {30, 30}; }
void rotation3D(Main&, double) {}
void letterSwipe(Main& mc, int offsetX) {
  if (mc.tool16) mc.tool16->onSwipe(offsetX);
}

}  // namespace drawingcalls
