#include "app/picture/FinishedPicture.h"

#include <cmath>

#include "app/editor/Editor.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

std::shared_ptr<stage::Raster> FinishedPicture::compose(Editor& editor) {
  editor.burnInAll();
  if (!editor.photoLayer || !editor.drawingLayer || !editor.photoLayer->raster() || !editor.drawingLayer->raster()) return nullptr;
  // Merged in a copy: the photo layer on screen and in the history stays unmerged, so a
  // second save does not lay the drawing over itself.
  std::shared_ptr<stage::Raster> merged = editor.photoLayer->raster()->clone();
  merged->draw(*editor.drawingLayer->raster());
  return turned(*merged, editor.pictureRotation);
}

std::shared_ptr<stage::Raster> FinishedPicture::turned(const stage::Raster& merged, double quarterTurn) {
  const int W = merged.width();
  const int H = merged.height();
  const long turn = std::lround(quarterTurn);
  stage::Matrix m;
  std::shared_ptr<stage::Raster> out;
  if (turn == 90) {
    out = stage::Raster::create(H, W, true, 0x00FFFFFF);
    m = stage::Matrix(0, 1, -1, 0, H, 0);  // (x, y) -> (H - y, x)
  } else if (turn == -90) {
    out = stage::Raster::create(H, W, true, 0x00FFFFFF);
    m = stage::Matrix(0, -1, 1, 0, 0, W);  // (x, y) -> (y, W - x)
  } else if (turn == 180 || turn == -180) {
    out = stage::Raster::create(W, H, true, 0x00FFFFFF);
    m = stage::Matrix(-1, 0, 0, -1, W, H);  // (x, y) -> (W - x, H - y)
  } else {
    out = stage::Raster::create(W, H, true, 0x00FFFFFF);
  }
  if (out) out->draw(merged, m);
  return out;
}
