// Stroke replay of the root: the pen-2 drawing made from the stroke list when the pen-2
// panel closes, and the blur brush's apply.
#include <cmath>

#include "app/DrawingCalls.h"
#include "app/Main.h"
#include "app/StrokeReplay.h"
#include "app/StrokeSurface.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/filters/BlurFilter.h"
#include "stage/raster/Raster.h"

// Turns the stroke list at the current history position into a movable drawing. write_cnt counts
// from one, so 3 reads write_arr[2]; zero or a count past the end makes nothing. The strokes are
// drawn relative to their corner, and the holder is then centred on (360, 475): a drawing 200 wide
// starts at x 260.
void Main::buildPen2Drawing() {
  if (write_cnt <= 0 || write_cnt > int(write_arr.size())) return;
  const auto strokes = StrokeReplay::strokes(write_arr[std::size_t(write_cnt - 1)]);
  minPoint = StrokeReplay::corner(strokes);
  auto drawing = std::make_unique<stage::Shape>(QStringLiteral("39"));
  StrokeReplay::draw(strokes, minPoint, drawing->graphics());
  // The shared corner goes back to (720, 950) before the test below, so it is reset even when the
  // strokes drew nothing.
  minPoint = QPointF(720, 950);
  if (!drawing->graphics().hasBounds()) return;
  const QRectF drawn = drawing->graphics().bounds();
  // createMovable reads the kind from the first two characters of this name and takes the holder's
  // first child as the drawing.
  auto holder = std::make_unique<stage::Container>(QStringLiteral("39"));
  holder->setPosition(360 - drawn.width() / 2, 475 - drawn.height() / 2);
  holder->add(std::move(drawing));
  createMovable(std::move(holder));
}

// Blurs the photo under the painted strokes and writes the result into the drawing layer. The
// strokes become a mask over a blurred patch of the photo. When there is nothing to blur, the
// clean-up and the new stroke area at the end still follow; only an empty write_arr skips them
// too.
void Main::funcBlur() {
  if (write_arr.empty()) return;
  std::vector<ReplayStroke> strokes;
  if (write_cnt > 0 && write_cnt <= int(write_arr.size()))
    strokes = StrokeReplay::strokes(write_arr[std::size_t(write_cnt - 1)]);
  minPoint = StrokeReplay::corner(strokes);
  auto mask = std::make_unique<stage::Shape>(QStringLiteral("mask"));
  StrokeReplay::draw(strokes, minPoint, mask->graphics());

  const bool hasMask = mask->graphics().hasBounds() && mask->graphics().bounds().width() != 0;
  if (closePanel == QLatin1String("51") && hasMask && same_sp && parent_sp && base_bitmap && bitmap &&
      base_bitmap->raster() && bitmap->raster()) {
    const QRectF drawn = mask->graphics().bounds();
    // The corner on screen, and the screen area of the mask's box from it.
    const QPointF g = same_sp->localToGlobal(minPoint) - localToGlobal(QPointF(0, 0));
    const QRectF onScreen(g, QSizeF(drawn.width(), drawn.height()));
    auto photoToRoot = base_bitmap->transformTo(this);
    auto rootToPhoto = transformTo(base_bitmap);
    if (photoToRoot && rootToPhoto) {
      // The photo pixels under that area, kept inside the photo: near its edge the patch
      // shrinks rather than mixing in white.
      const stage::Raster& photo = *base_bitmap->raster();
      const QRectF src = rootToPhoto->mapRect(onScreen);
      // Rounds outwards so partly covered pixels count. The corners of a QRect are inclusive,
      // hence the -1: a left of 10.3 and a right of 20.2 give columns 10 to 20.
      const QRect whole = QRect(QPoint(int(std::floor(src.left())), int(std::floor(src.top()))),
                                QPoint(int(std::ceil(src.right())) - 1, int(std::ceil(src.bottom())) - 1)) &
                          photo.rect();
      auto patchBits = whole.isEmpty() ? nullptr : stage::Raster::create(whole.width(), whole.height(), true, 0xFFFFFFFF);
      if (patchBits) {
        patchBits->copyPixels(photo, whole, QPoint(0, 0));
        auto group = std::make_unique<stage::Container>(QStringLiteral("blur_sp"));
        auto patch = std::make_unique<stage::Picture>(patchBits, true);
        // The patch as it looks on screen, relative to the corner.
        const stage::Matrix placed = stage::Matrix::translation(whole.x(), whole.y())
                                         .then(*photoToRoot)
                                         .then(stage::Matrix::translation(-g.x(), -g.y()));
        // Puts the patch in the coordinates of the mask, whose strokes also start at the corner,
        // so the two line up inside the group.
        patch->setMatrix(placed);
        stage::FilterList blur;
        const QPointF amount = drawingcalls::blurAmount(*this);
        blur.add(stage::BlurFilter(amount.x(), amount.y()));
        patch->setFilters(blur);
        stage::Picture* patchRaw = group->add(std::move(patch));
        stage::Shape* maskRaw = group->add(std::move(mask));
        maskRaw->setCached(true);
        group->setCached(true);
        patchRaw->setMask(maskRaw);
        const stage::Matrix toLayer = stage::Matrix::translation(g.x(), g.y()).then(*transformTo(bitmap));
        writaAndSave(*group, toLayer);
        // The mask has to stay set until the group is written; the link is cut before the group
        // destroys both nodes.
        patchRaw->setMask(nullptr);
      }
    }
  }
  minPoint = QPointF(720, 950);
  if (same_sp && same_sp->parent() == this) {
    same_sp->removeEventListeners(stage::EventType::Press);
    same_sp->removeEventListeners(stage::EventType::Release);
    same_sp->removeEventListeners(stage::EventType::Leave);
    same_sp->removeEventListeners(stage::EventType::Move);
    remove(same_sp);
    same_sp = nullptr;
  }
  closePanel = QStringLiteral("51");
  createRect();
}
