#include "app/DrawingCalls.h"

#include "app/Main.h"
#include "app/tools/Blur.h"
#include "app/tools/Erase.h"
#include "app/tools/Letter.h"
#include "app/tools/Mosaic.h"
#include "app/tools/Text3D.h"
#include "stage/display/Container.h"

// The tools named here do not have these operations yet; their owners replace each body
// with the typed call (mc.tool5->remove1() and so on) as they build them.
namespace drawingcalls {

void eraserRemove1(Main& mc) {
  if (mc.tool5) mc.tool5->remove1();
}
void mosaicDown(Main& mc, double x, double y, stage::Raster& photo, stage::Raster& drawing) {
  if (mc.tool32) mc.tool32->mosaicDown(x, y, photo, drawing);
}
void mosaic(Main& mc, double x, double y, stage::Raster& photo, stage::Raster& drawing) {
  if (mc.tool32) mc.tool32->mosaic(x, y, photo, drawing);
}
stage::Node* blurPanel(Main& mc) { return mc.tool51 ? mc.tool51->panel() : nullptr; }
QPointF blurAmount(Main& mc) { return mc.tool51 ? QPointF(mc.tool51->blurX, mc.tool51->blurY) : QPointF(30, 30); }
void rotation3D(Main& mc, double degrees) {
  if (mc.tool30) mc.tool30->rotation3D(degrees);
}
void letterSwipe(Main& mc, int offsetX) {
  if (mc.tool16) mc.tool16->onSwipe(offsetX);
}

}  // namespace drawingcalls
