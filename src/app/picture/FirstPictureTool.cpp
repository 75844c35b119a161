/*
 * Rewinds the editor to the first entry of its drawing and photo histories. Both rasters are
 * rebuilt first, then the layers, the history bookkeeping and the transforms are reset together.
 */
#include "app/picture/FirstPictureTool.h"

#include "app/editor/Editor.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

FirstPictureTool::FirstPictureTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

// Back to the picture as it was loaded, without asking: both layers from the first history
// entries, the history cut to them, the turn and the zoom undone.
void FirstPictureTool::onButtonTap() {
  Tool::onButtonTap();
  Editor* root = editor;
  if (!root || !root->pictureContainer || !root->drawingLayer || !root->photoLayer || root->drawingHistory.empty() || root->photoHistory.empty()) return;
  // Nothing in the editor changes until both restores have succeeded, so a failure leaves the
  // current picture and its history intact.
  auto drawing = stage::Raster::fromImage(root->drawingHistory.front().snapshot.restore(root->drawingPixels), true);
  auto photo = stage::Raster::fromImage(root->photoHistory.front().snapshot.restore(root->photoPixels), true);
  if (!drawing || !photo) return;
  root->drawingLayer->setRaster(drawing);
  root->photoLayer->setRaster(photo);
  root->drawingHistory.resize(1);
  root->photoHistory.resize(1);
  // Position and generation must match the single entry kept, since later edits such as a crop
  // count on from them.
  root->historyPosition = 0;
  root->photoGeneration = 0;
  for (stage::Node* layer : {static_cast<stage::Node*>(root->photoLayer), static_cast<stage::Node*>(root->drawingLayer)}) {
    layer->setScaleX(1);
    layer->setScaleY(1);
    layer->setRotation(0);
    layer->setPosition(0, 0);
  }
  root->pictureRotation = 0;
  root->pictureContainer->setScaleX(1);
  root->pictureContainer->setScaleY(1);
  root->pictureContainer->setRotation(0);
  // Centres the unscaled picture on (360, 640): 600 by 800 puts the origin at (60, 240).
  root->pictureContainer->setPosition(360 - root->pictureWidth / 2, 640 - root->pictureHeight / 2);
}
