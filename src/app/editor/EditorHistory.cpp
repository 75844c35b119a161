// The picture history: the commit of every burn-in, undo and redo, and the zoom and
// resize bakes that redraw both layers at a new size.
#include <cmath>

#include "app/picture/PictureIntake.h"
#include "app/editor/Editor.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// Puts an entry's pixels on a layer, leaving a layer that already shows them untouched.
void restoreLayer(stage::Picture& layer, const LayerSnapshot& s, SnapshotCache& cache) {
  if (layer.raster() && cache.shows(s, layer.raster()->image())) return;
  layer.setRaster(stage::Raster::fromImage(s.restore(cache), true));
}

}  // namespace

LayerSnapshot Editor::drawingSnapshot(bool startsGeneration) {
  if (!drawingLayer || !drawingLayer->raster()) return {};
  const LayerSnapshot* previous = startsGeneration || drawingHistory.empty() ? nullptr : &drawingHistory.back().snapshot;
  return LayerSnapshot::capture(drawingLayer->raster()->image(), previous, drawingPixels);
}

LayerSnapshot Editor::photoSnapshot() {
  if (!photoLayer || !photoLayer->raster()) return {};
  return LayerSnapshot::capture(photoLayer->raster()->image(), nullptr, photoPixels);
}

void Editor::writeAndSave(stage::Node& object, const stage::Matrix& matrix) {
  if (!drawingLayer || !drawingLayer->raster()) return;
  const bool erase = eraserSheet && &object == eraserSheet;
  drawingLayer->raster()->draw(object, matrix, erase ? stage::BlendMode::Erase : stage::BlendMode::Normal);
  if (historyPosition < int(drawingHistory.size()) - 1) drawingHistory.resize(std::size_t(historyPosition) + 1);
  ++historyPosition;
  drawingHistory.push_back({drawingSnapshot(), photoGeneration});
}

void Editor::showHistoryStep(int step) {
  if (step == -1 || step == 1) {
    const int target = historyPosition + step;
    if (pictureContainer && target >= 0 && target < int(drawingHistory.size())) {
      historyPosition = target;
      const DrawingEntry& entry = drawingHistory[std::size_t(historyPosition)];
      const PhotoEntry* photo = nullptr;
      for (const PhotoEntry& p : photoHistory) {
        if (p.generation == entry.generation) photo = &p;
      }
      if (photo) {
        restoreLayer(*drawingLayer, entry.snapshot, drawingPixels);
        restoreLayer(*photoLayer, photo->snapshot, photoPixels);
        pictureScale = photo->pictureScale;
      }
      // A later commit belongs to the generation it is drawn over.
      photoGeneration = entry.generation;
    }
    placePicture();
    return;
  }
  strokeStep(step);
}

// Both bakes: the container's displayed size (without a quarter turn) becomes the layers'
// pixel size, each new layer drawn from the current one under `drawMatrix(layer)`; with
// `fromDecoded` the new photo layer is the picture decoded again at that size instead.
void Editor::bake(const std::function<stage::Matrix(const stage::Raster&)>& drawMatrix, bool fromDecoded) {
  if (!pictureContainer || !drawingLayer || !photoLayer || !drawingLayer->raster() || !photoLayer->raster()) return;
  const double turned = std::round(pictureContainer->rotation());
  const bool quarter = turned == 90 || turned == -90;
  if (quarter) pictureContainer->setRotation(0);
  const double W = std::floor(shownPictureSize().width());
  const double H = std::floor(shownPictureSize().height());
  if (!stage::Raster::sizeAllowed(static_cast<long long>(W), static_cast<long long>(H))) {
    // Beyond the bitmap limits: the bake does nothing.
    if (quarter) pictureContainer->setRotation(turned);
    return;
  }
  auto drawing = stage::Raster::create(int(W), int(H), true, 0x00FFFFFF);
  std::shared_ptr<stage::Raster> photo = fromDecoded ? decodedPhoto(int(W), int(H)) : nullptr;
  // Should the picture not decode again, the layer it shows now still gives the bake.
  fromDecoded = photo != nullptr;
  const stage::Raster& oldDrawing = *drawingLayer->raster();
  if (!photo) {
    photo = stage::Raster::create(int(W), int(H), true, 0x00FFFFFF);
    const stage::Raster& oldPhoto = *photoLayer->raster();
    photo->draw(oldPhoto, drawMatrix(oldPhoto), stage::BlendMode::Normal, std::nullopt, true);
  }
  drawing->draw(oldDrawing, drawMatrix(oldDrawing), stage::BlendMode::Normal, std::nullopt, true);

  if (historyPosition < int(drawingHistory.size()) - 1) drawingHistory.resize(std::size_t(historyPosition) + 1);
  ++historyPosition;
  ++photoGeneration;
  drawingLayer->setRaster(drawing);
  photoLayer->setRaster(photo);
  drawingRaster(drawing);
  drawingHistory.push_back({drawingSnapshot(true), photoGeneration});
  photoHistory.push_back({photoSnapshot(), pictureScale, photoGeneration, fromDecoded});

  pictureContainer->setScaleX(1);
  pictureContainer->setScaleY(1);
  pictureScale = 1;
  if (quarter) pictureContainer->setRotation(turned);
  placePicture();
}

bool Editor::shownPhotoIsDecoded() const {
  if (historyPosition < 0 || historyPosition >= int(drawingHistory.size())) return false;
  const int shown = drawingHistory[std::size_t(historyPosition)].generation;
  // The same entry a restore shows: the last photo entry of the shown generation.
  const PhotoEntry* photo = nullptr;
  for (const PhotoEntry& p : photoHistory)
    if (p.generation == shown) photo = &p;
  return photo && photo->decoded;
}

std::shared_ptr<stage::Raster> Editor::decodedPhoto(int width, int height) const {
  if (!pictureIntake || !pictureIntake->delivered()) return nullptr;
  platform::DecodeRequest request;
  request.size = QSize(width, height);
  const platform::DecodeResult r = pictureIntake->decodeAgain(request);
  if (!r.ok || r.image.size() != QSize(width, height)) return nullptr;
  return stage::Raster::fromImage(r.image, true);
}

void Editor::bakeZoom() {
  // The photo from the full-resolution picture while the shown photo layer is still that
  // picture; after a crop or a resize from the current photo layer, which keeps them.
  double W = 0;
  {
    if (!pictureContainer) return;
    const double turned = std::round(pictureContainer->rotation());
    const bool quarter = turned == 90 || turned == -90;
    if (quarter) pictureContainer->setRotation(0);
    W = std::floor(shownPictureSize().width());
    if (quarter) pictureContainer->setRotation(turned);
  }
  bake(
      [W](const stage::Raster& layer) {
        const double s = W / layer.width();
        return stage::Matrix::scaling(s, s);
      },
      shownPhotoIsDecoded());
}

void Editor::bakeResize(double oldWidth, double oldHeight) {
  if (!pictureContainer || oldWidth <= 0 || oldHeight <= 0) return;
  const double turned = std::round(pictureContainer->rotation());
  const bool quarter = turned == 90 || turned == -90;
  if (quarter) pictureContainer->setRotation(0);
  const double W = std::floor(shownPictureSize().width());
  const double H = std::floor(shownPictureSize().height());
  if (quarter) pictureContainer->setRotation(turned);
  bake([=](const stage::Raster&) { return stage::Matrix::scaling(W / oldWidth, H / oldHeight); }, false);
}
