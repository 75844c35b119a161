// Stroke replay of the root: the drawing pen's drawing made from the stroke list when the
// drawing pen's panel closes, and the blur brush's apply.
#include <cmath>

#include "app/drawing/DrawingCalls.h"
#include "app/editor/Editor.h"
#include "app/drawing/StrokeReplay.h"
#include "app/drawing/StrokeSurface.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/filters/BlurFilter.h"
#include "stage/raster/Raster.h"

void Editor::buildDrawingPenObject() {
  // Nothing is built when every stroke was undone. Otherwise the entry at the current position
  // alone holds all the strokes on show.
  if (strokePosition <= 0 || strokePosition > int(strokeList.size())) return;
  const auto strokes = StrokeReplay::strokes(strokeList[std::size_t(strokePosition - 1)]);
  strokeMin = StrokeReplay::corner(strokes);
  auto drawing = std::make_unique<stage::Shape>(QStringLiteral("39"));
  StrokeReplay::draw(strokes, strokeMin, drawing->graphics());
  strokeMin = QPointF(720, 950);
  if (!drawing->graphics().hasBounds()) return;
  const QRectF drawn = drawing->graphics().bounds();
  auto holder = std::make_unique<stage::Container>(QStringLiteral("39"));
  // Centres the drawing in the 720 by 950 area, wherever it was drawn: one of 200 by 100 goes to
  // (260, 425).
  holder->setPosition(360 - drawn.width() / 2, 475 - drawn.height() / 2);
  holder->add(std::move(drawing));
  createMovable(std::move(holder));
}

void Editor::applyBlurBrush() {
  // An empty list leaves the sheet and the panel's mark as they are. With all strokes undone the
  // list is not empty, so nothing is blurred but the sheet is still renewed below.
  if (strokeList.empty()) return;
  std::vector<ReplayStroke> strokes;
  if (strokePosition > 0 && strokePosition <= int(strokeList.size()))
    strokes = StrokeReplay::strokes(strokeList[std::size_t(strokePosition - 1)]);
  strokeMin = StrokeReplay::corner(strokes);
  auto mask = std::make_unique<stage::Shape>(QStringLiteral("mask"));
  StrokeReplay::draw(strokes, strokeMin, mask->graphics());

  // Strokes whose box has no width count as no mask, and the blur is skipped.
  const bool hasMask = mask->graphics().hasBounds() && mask->graphics().bounds().width() != 0;
  if (openPanel == QLatin1String("51") && hasMask && penSheet && pictureContainer && photoLayer && drawingLayer &&
      photoLayer->raster() && drawingLayer->raster()) {
    const QRectF drawn = mask->graphics().bounds();
    // The corner on screen, and the screen area of the mask's box from it.
    const QPointF screenCorner = penSheet->localToGlobal(strokeMin) - localToGlobal(QPointF(0, 0));
    const QRectF onScreen(screenCorner, QSizeF(drawn.width(), drawn.height()));
    auto photoToRoot = photoLayer->transformTo(this);
    auto rootToPhoto = transformTo(photoLayer);
    if (photoToRoot && rootToPhoto) {
      // The photo pixels under that area, kept inside the photo: near its edge the patch
      // shrinks rather than mixing in white.
      const stage::Raster& photo = *photoLayer->raster();
      const QRectF src = rootToPhoto->mapRect(onScreen);
      // Takes in each pixel the area touches. QRect's second corner is inclusive, hence the - 1: a
      // span from 10.3 to 20.6 gives pixels 10 to 20, 11 wide.
      const QRect whole = QRect(QPoint(int(std::floor(src.left())), int(std::floor(src.top()))),
                                QPoint(int(std::ceil(src.right())) - 1, int(std::ceil(src.bottom())) - 1)) &
                          photo.rect();
      // Strokes wholly off the photo give an empty rectangle and no patch, so nothing is written.
      auto patchBits = whole.isEmpty() ? nullptr : stage::Raster::create(whole.width(), whole.height(), true, 0xFFFFFFFF);
      if (patchBits) {
        // The blur works on this copy, and its result goes into the drawing layer; the photo keeps
        // its pixels.
        patchBits->copyPixels(photo, whole, QPoint(0, 0));
        auto group = std::make_unique<stage::Container>(QStringLiteral("blur_sp"));
        auto patch = std::make_unique<stage::Picture>(patchBits, true);
        // The patch as it looks on screen, relative to the corner.
        const stage::Matrix placed = stage::Matrix::translation(whole.x(), whole.y())
                                         .then(*photoToRoot)
                                         .then(stage::Matrix::translation(-screenCorner.x(), -screenCorner.y()));
        patch->setMatrix(placed);
        stage::FilterList blur;
        const QPointF amount = drawingcalls::blurAmount(*this);
        blur.add(stage::BlurFilter(amount.x(), amount.y()));
        patch->setFilters(blur);
        // The group owns both children from here on, and the raw pointers hold only as long as it
        // does.
        stage::Picture* patchRaw = group->add(std::move(patch));
        stage::Shape* maskRaw = group->add(std::move(mask));
        maskRaw->setCached(true);
        group->setCached(true);
        patchRaw->setMask(maskRaw);
        // Adds back the corner that the patch's matrix took off, so patch and mask land where the
        // strokes were drawn.
        const stage::Matrix toLayer = stage::Matrix::translation(screenCorner.x(), screenCorner.y()).then(*transformTo(drawingLayer));
        writeAndSave(*group, toLayer);
        // The patch lets go of the mask before the group destroys them both.
        patchRaw->setMask(nullptr);
      }
    }
  }
  // Back to the far corner of the drawable area, as buildDrawingPenObject also leaves it.
  strokeMin = QPointF(720, 950);
  if (penSheet && penSheet->parent() == this) {
    penSheet->removeEventListeners(stage::EventType::Press);
    penSheet->removeEventListeners(stage::EventType::Release);
    penSheet->removeEventListeners(stage::EventType::Leave);
    penSheet->removeEventListeners(stage::EventType::Move);
    remove(penSheet);
    penSheet = nullptr;
  }
  openPanel = QStringLiteral("51");
  // The stroke list is empty after this, so a second apply without new strokes returns at once.
  freshPenSheet();
}
