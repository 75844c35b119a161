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
  Editor* m = editor;
  if (!m || !m->pictureContainer || !m->drawingLayer || !m->photoLayer || m->drawingHistory.empty() || m->photoHistory.empty()) return;
  auto drawing = stage::Raster::fromImage(m->drawingHistory.front().snapshot.restore(m->drawingPixels), true);
  auto photo = stage::Raster::fromImage(m->photoHistory.front().snapshot.restore(m->photoPixels), true);
  if (!drawing || !photo) return;
  m->drawingLayer->setRaster(drawing);
  m->photoLayer->setRaster(photo);
  m->drawingHistory.resize(1);
  m->photoHistory.resize(1);
  m->historyPosition = 0;
  m->photoGeneration = 0;
  for (stage::Node* layer : {static_cast<stage::Node*>(m->photoLayer), static_cast<stage::Node*>(m->drawingLayer)}) {
    layer->setScaleX(1);
    layer->setScaleY(1);
    layer->setRotation(0);
    layer->setPosition(0, 0);
  }
  m->pictureRotation = 0;
  m->pictureContainer->setScaleX(1);
  m->pictureContainer->setScaleY(1);
  m->pictureContainer->setRotation(0);
  m->pictureContainer->setPosition(360 - m->pictureWidth / 2, 640 - m->pictureHeight / 2);
}
