// The picture history: the commit of every burn-in, undo and redo, and the zoom and
// resize bakes that redraw both layers at a new size.
#include <cmath>

#include "app/LoaderClass.h"
#include "app/Main.h"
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

LayerSnapshot Main::drawingSnapshot(bool startsGeneration) {
  if (!bitmap || !bitmap->raster()) return {};
  const LayerSnapshot* previous = startsGeneration || bd_arr.empty() ? nullptr : &bd_arr.back().snapshot;
  return LayerSnapshot::capture(bitmap->raster()->image(), previous, bd_pixels);
}

LayerSnapshot Main::photoSnapshot() {
  if (!base_bitmap || !base_bitmap->raster()) return {};
  return LayerSnapshot::capture(base_bitmap->raster()->image(), nullptr, base_bd_pixels);
}

void Main::writaAndSave(stage::Node& object, const stage::Matrix& matrix) {
  if (!bitmap || !bitmap->raster()) return;
  const bool erase = erase_sp && &object == erase_sp;
  bitmap->raster()->draw(object, matrix, erase ? stage::BlendMode::Erase : stage::BlendMode::Normal);
  if (bd_cnt < int(bd_arr.size()) - 1) bd_arr.resize(std::size_t(bd_cnt) + 1);
  ++bd_cnt;
  bd_arr.push_back({drawingSnapshot(), save_bd_cnt});
}

void Main::displayBitmap(int step) {
  if (step == -1 || step == 1) {
    const int target = bd_cnt + step;
    if (parent_sp && target >= 0 && target < int(bd_arr.size())) {
      bd_cnt = target;
      const DrawingEntry& entry = bd_arr[std::size_t(bd_cnt)];
      const PhotoEntry* photo = nullptr;
      for (const PhotoEntry& p : base_bd_arr) {
        if (p.generation == entry.generation) photo = &p;
      }
      if (photo) {
        restoreLayer(*bitmap, entry.snapshot, bd_pixels);
        restoreLayer(*base_bitmap, photo->snapshot, base_bd_pixels);
        rate = photo->rate;
      }
      // A later commit belongs to the generation it is drawn over.
      save_bd_cnt = entry.generation;
    }
    placePicture();
    return;
  }
  strokeStep(step);
}

// Both bakes: the container's displayed size (without a quarter turn) becomes the layers'
// pixel size, each new layer drawn from the current one under `drawMatrix(layer)`; with
// `fromDecoded` the new photo layer is the picture decoded again at that size instead.
void Main::bake(const std::function<stage::Matrix(const stage::Raster&)>& drawMatrix, bool fromDecoded) {
  if (!parent_sp || !bitmap || !base_bitmap || !bitmap->raster() || !base_bitmap->raster()) return;
  const double turned = std::round(parent_sp->rotation());
  const bool quarter = turned == 90 || turned == -90;
  if (quarter) parent_sp->setRotation(0);
  const double W = std::floor(shownPictureSize().width());
  const double H = std::floor(shownPictureSize().height());
  if (!stage::Raster::sizeAllowed(static_cast<long long>(W), static_cast<long long>(H))) {
    // Beyond the bitmap limits: the bake does nothing.
    if (quarter) parent_sp->setRotation(turned);
    return;
  }
  auto drawing = stage::Raster::create(int(W), int(H), true, 0x00FFFFFF);
  std::shared_ptr<stage::Raster> photo = fromDecoded ? decodedPhoto(int(W), int(H)) : nullptr;
  // Should the picture not decode again, the layer it shows now still gives the bake.
  fromDecoded = photo != nullptr;
  const stage::Raster& oldDrawing = *bitmap->raster();
  if (!photo) {
    photo = stage::Raster::create(int(W), int(H), true, 0x00FFFFFF);
    const stage::Raster& oldPhoto = *base_bitmap->raster();
    photo->draw(oldPhoto, drawMatrix(oldPhoto), stage::BlendMode::Normal, std::nullopt, true);
  }
  drawing->draw(oldDrawing, drawMatrix(oldDrawing), stage::BlendMode::Normal, std::nullopt, true);

  if (bd_cnt < int(bd_arr.size()) - 1) bd_arr.resize(std::size_t(bd_cnt) + 1);
  ++bd_cnt;
  ++save_bd_cnt;
  bitmap->setRaster(drawing);
  base_bitmap->setRaster(photo);
  bitmapData(drawing);
  bd_arr.push_back({drawingSnapshot(true), save_bd_cnt});
  base_bd_arr.push_back({photoSnapshot(), rate, save_bd_cnt, fromDecoded});

  parent_sp->setScaleX(1);
  parent_sp->setScaleY(1);
  rate = 1;
  if (quarter) parent_sp->setRotation(turned);
  placePicture();
}

bool Main::shownPhotoIsDecoded() const {
  if (bd_cnt < 0 || bd_cnt >= int(bd_arr.size())) return false;
  const int shown = bd_arr[std::size_t(bd_cnt)].generation;
  // The same entry a restore shows: the last photo entry of the shown generation.
  const PhotoEntry* photo = nullptr;
  for (const PhotoEntry& p : base_bd_arr)
    if (p.generation == shown) photo = &p;
  return photo && photo->decoded;
}

std::shared_ptr<stage::Raster> Main::decodedPhoto(int width, int height) const {
  if (!loaderClass || !loaderClass->delivered()) return nullptr;
  platform::DecodeRequest request;
  request.size = QSize(width, height);
  const platform::DecodeResult r = loaderClass->decodeAgain(request);
  if (!r.ok || r.image.size() != QSize(width, height)) return nullptr;
  return stage::Raster::fromImage(r.image, true);
}

void Main::preBitmapData() {
  // The photo from the full-resolution picture while the shown photo layer is still that
  // picture; after a crop or a resize from the current photo layer, which keeps them.
  double W = 0;
  {
    if (!parent_sp) return;
    const double turned = std::round(parent_sp->rotation());
    const bool quarter = turned == 90 || turned == -90;
    if (quarter) parent_sp->setRotation(0);
    W = std::floor(shownPictureSize().width());
    if (quarter) parent_sp->setRotation(turned);
  }
  bake(
      [W](const stage::Raster& layer) {
        const double s = W / layer.width();
        return stage::Matrix::scaling(s, s);
      },
      shownPhotoIsDecoded());
}

void Main::preBitmapData1(double oldWidth, double oldHeight) {
  if (!parent_sp || oldWidth <= 0 || oldHeight <= 0) return;
  const double turned = std::round(parent_sp->rotation());
  const bool quarter = turned == 90 || turned == -90;
  if (quarter) parent_sp->setRotation(0);
  const double W = std::floor(shownPictureSize().width());
  const double H = std::floor(shownPictureSize().height());
  if (quarter) parent_sp->setRotation(turned);
  bake([=](const stage::Raster&) { return stage::Matrix::scaling(W / oldWidth, H / oldHeight); }, false);
}
