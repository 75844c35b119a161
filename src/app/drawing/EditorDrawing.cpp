// The drawing modes of the root: the pen, eraser and drawing pen / blur surfaces, stroke
// capture, the stroke list with its own undo and redo, and the mosaic brush's routing.
#include <cmath>

#include "app/drawing/DrawingCalls.h"
#include "app/editor/Editor.h"
#include "app/drawing/StrokeSurface.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/input/Dispatcher.h"
#include "stage/raster/Raster.h"

namespace {

constexpr std::uint32_t kNeutral = 0x555555;

void setFrameRate(Editor& editor, double fps) {
  if (stage::Stage* s = editor.stage()) s->setFrameRate(fps);
}

void setQuality(Editor& editor, stage::RenderQuality q) {
  if (stage::Stage* s = editor.stage()) s->setQuality(q);
}


}  // namespace

// The casts rely on both fields being filled from makeSurface; a node of another type must not be
// stored in them.
StrokeSurface* Editor::penSurface() const { return static_cast<StrokeSurface*>(penSheet); }
StrokeSurface* Editor::eraserSurface() const { return static_cast<StrokeSurface*>(eraserSheet); }

// ---------------------------------------------------------------- layout

void Editor::layoutSurfaceRect() {
  drawableArea = QRectF(0, 0, 720, 950);
  // An early return below leaves this null rectangle in place, so no earlier layout survives.
  sheetRect = QRectF();
  if (!pictureContainer || !drawingLayer || !drawingLayer->raster()) return;
  auto toRoot = drawingLayer->transformTo(this);
  if (!toRoot) return;
  double a = drawingLayer->raster()->width();
  double b = drawingLayer->raster()->height();
  const QPointF c = toRoot->map(QPointF(a / 2, b / 2));
  const double turn = std::round(pictureRotation);
  // The sides are swapped only after the centre is mapped, since the centre is taken in the
  // layer's own unturned pixels. A 600 by 400 layer turned by 90 and centred at (360, 475) gets a
  // = 400 and b = 600, so its corner is (160, 175).
  if (turn == 90 || turn == -90) std::swap(a, b);
  const double W = pictureContainer->width();
  const double H = pictureContainer->height();
  if (!std::isfinite(c.x()) || !std::isfinite(c.y()) || !std::isfinite(W) || !std::isfinite(H)) return;
  const QRectF r = drawableArea.intersected(QRectF(c.x() - a / 2, c.y() - b / 2, W, H));
  // A picture dragged out of view leaves an empty surface: it takes no touches and draws
  // nothing, and its burn-in adds nothing.
  sheetRect = r.isValid() ? r : QRectF(0, 0, 0, 0);
}

// Maps a point of the surface to the drawing layer by way of the root. With the sheet at (160,
// 175), the point (10, 20) becomes (170, 195) on the root and is then taken into the layer. It
// reads sheetRect, so it fits a surface only until the next layoutSurfaceRect.
stage::Matrix Editor::surfaceMatrix() const {
  const stage::Matrix toRoot = stage::Matrix::translation(sheetRect.x(), sheetRect.y());
  if (!drawingLayer) return toRoot;
  auto rootToLayer = transformTo(drawingLayer);
  if (!rootToLayer) return toRoot;
  return toRoot.then(*rootToLayer);
}

// ---------------------------------------------------------------- chrome

void Editor::chromeOff() {
  drawer->removeEventListeners(stage::EventType::Press);
  drawer->removeEventListeners(stage::EventType::Release);
  drawer->removeEventListeners(stage::EventType::Leave);
  // The release listener is gone, so a press still held on the drawer would otherwise never end.
  drawerPressed_ = false;
  if (drawerButton) drawerButton->removeEventListeners(stage::EventType::Click);
  if (modePanel) modePanel->removeEventListeners(stage::EventType::Click);
  if (sidePanel) sidePanel->removeEventListeners(stage::EventType::Click);
  // The checkerboard answers for all eight pieces: they come off and go back on together, so none
  // may be detached or attached alone.
  if (checkerboard.attached() && checkerboard.parent() == this) {
    checkerboard.detach();
    statusLine.detach();
    modePanel.detach();
    sidePanel.detach();
    lane.detach();
    bottomPlate.detach();
    modePanelToggle.detach();
    drawerButton.detach();
  }
}

// Undoes chromeOff. Each step tests first whether it is needed, so a call while the chrome is
// already on adds neither a second listener nor a second attachment.
void Editor::chromeOn() {
  listenToDrawer();
  if (drawerButton && !drawerButton->hasEventListener(stage::EventType::Click))
    drawerButton->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onDrawerButtonRelease(e); });
  if (modePanel && !modePanel->hasEventListener(stage::EventType::Click))
    modePanel->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onModeButton(e); });
  if (sidePanel && !sidePanel->hasEventListener(stage::EventType::Click))
    sidePanel->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onModeButton(e); });
  if (checkerboard && !checkerboard.attached()) {
    checkerboard.attach(*this, 0);
    statusLine.attach(*this);
    modePanel.attach(*this);
    lane.attach(*this);
    bottomPlate.attach(*this);
    modePanelToggle.attach(*this);
    drawerButton.attach(*this);
    sidePanel.attach(*this);
  }
}

// ---------------------------------------------------------------- surfaces

namespace {

// A surface at sheetRect with the stroke handlers, put on the root by the caller.
std::unique_ptr<StrokeSurface> makeSurface(Editor& editor, const QString& name) {
  auto s = std::make_unique<StrokeSurface>(name, editor.sheetRect.size());
  s->setPosition(editor.sheetRect.x(), editor.sheetRect.y());
  // The 720 by 1280 area from the root's origin, in the surface's own coordinates: a sheet at
  // (160, 175) gets (-160, -175, 720, 1280).
  s->setViewArea(QRectF(-editor.sheetRect.x(), -editor.sheetRect.y(), 720, 1280));
  s->addEventListener(stage::EventType::Press, [&editor](stage::Event& e) { editor.onSheetPress(e); });
  s->addEventListener(stage::EventType::Release, [&editor](stage::Event& e) { editor.onSheetRelease(e); });
  s->addEventListener(stage::EventType::Leave, [&editor](stage::Event& e) { editor.onSheetLeave(e); });
  return s;
}

// Move is not set by makeSurface but by onSheetPress, and is dropped here too, so a surface taken
// away in mid-stroke keeps no handler.
void unhook(stage::Node& n) {
  n.removeEventListeners(stage::EventType::Press);
  n.removeEventListeners(stage::EventType::Release);
  n.removeEventListeners(stage::EventType::Leave);
  n.removeEventListeners(stage::EventType::Move);
}

}  // namespace

void Editor::freshPenSheet() {
  // makeSurface reads sheetRect, so the layout has to come first.
  layoutSurfaceRect();
  if (penSheet) {
    unhook(*penSheet);
    remove(penSheet);
  }
  auto surface = makeSurface(*this, QStringLiteral("same_sp"));
  stage::Node* panel = blurBrushTool ? drawingcalls::blurPanel(*this) : nullptr;
  if (panel && panel->parent() == this) {
    // The fresh surface takes the panel's place and the panel lies on top of it.
    penSheet = add(std::move(surface));
    swap(penSheet, panel);
  } else {
    penSheet = add(std::move(surface));
  }
  strokeList.clear();
  strokePosition = 0;
  fingerDown = false;
  setFrameRate(*this, 60);
}

// Ends the running mode, then starts the named one. A name without a start branch, such as "else",
// only ends; naming the running mode again ends and restarts it. The end must come first, because
// the strokes are committed through the sheetRect that the start lays out anew.
void Editor::switchDrawingMode(const QString& name) {
  // End the running mode.
  if (drawingMode == QLatin1String("write")) {
    if (eraserOn) {
      if (eraserTool && eraserSheet) {
        setQuality(*this, stage::RenderQuality::Best);
        // Nothing is written to the layer here, as onSheetRelease has already committed each
        // eraser stroke. The tool's switchOff does not call back into this method.
        eraserOn = false;
        drawingcalls::eraserSwitchOff(*this);
        unhook(*eraserSheet);
        remove(eraserSheet);
        eraserSheet = nullptr;
        fingerDown = false;
        setFrameRate(*this, 5);
      }
    } else {
      setQuality(*this, stage::RenderQuality::Best);
      chromeOn();
      if (penSheet) {
        penSurface()->setScreenCache(false);
        // All pen strokes of the session go into the layer in this one commit, while the sheet
        // still exists.
        writeAndSave(*penSheet, surfaceMatrix());
        unhook(*penSheet);
        remove(penSheet);
        penSheet = nullptr;
      }
      fingerDown = false;
      setFrameRate(*this, 5);
    }
  } else if (drawingMode == QLatin1String("write2")) {
    setQuality(*this, stage::RenderQuality::Best);
    chromeOn();
    if (penSheet) unhook(*penSheet);
    // Only the drawing pen's strokes become an object; under another panel they are dropped with
    // the sheet. This reads openPanel, so the panel's mark has to last until here.
    if (drawingPenTool && openPanel == QLatin1String("39")) buildDrawingPenObject();
    if (penSheet) {
      remove(penSheet);
      penSheet = nullptr;
    }
    fingerDown = false;
    setFrameRate(*this, 5);
  }

  // Start the named one.
  if (name == QLatin1String("write")) {
    layoutSurfaceRect();
    // "write" serves both the pen and the eraser, so whoever wants the eraser sets eraserOn before
    // the call, as EraserTool does.
    if (eraserOn) {
      if (eraserSheet) {
        unhook(*eraserSheet);
        remove(eraserSheet);
      }
      // The chrome stays usable while erasing (a tap on the mode panel ends it), so the
      // eraser's surface lies over the picture and its objects but under the chrome.
      const int under = modePanel.parent() == this ? indexOf(modePanel.get()) : numChildren();
      eraserSheet = addAt(makeSurface(*this, QStringLiteral("erase_sp")), under);
      status(QStringLiteral("eraser tool"), kNeutral);
    } else {
      setQuality(*this, stage::RenderQuality::Low);
      chromeOff();
      if (penSheet) {
        unhook(*penSheet);
        remove(penSheet);
      }
      penSheet = add(makeSurface(*this, QStringLiteral("same_sp")));
    }
    strokeList.clear();
    strokePosition = 0;
    fingerDown = false;
    setFrameRate(*this, 60);
  } else if (name == QLatin1String("write2")) {
    setQuality(*this, stage::RenderQuality::Low);
    chromeOff();
    freshPenSheet();
  }
  // Set last, since the first half of the method still needs the old mode.
  drawingMode = name;
}

// ---------------------------------------------------------------- stroke capture

void Editor::onSheetPress(stage::Event& e) {
  const bool eraser = eraserSheet && e.currentTarget == eraserSheet;
  StrokeSurface* s = eraser ? eraserSurface() : penSurface();
  // A press from a surface that is no longer the current one is ignored.
  if (!s || e.currentTarget != s) return;
  fingerDown = true;
  const QPointF p = e.localPos;
  if (eraser) {
    s->lineStyle(eraseWidth, 0xFFFFFF, 1);
    s->moveTo(p);
  } else {
    s->lineStyle(penWidth, penColor, penAlpha);
    // The line runs penOffset above the finger: with an offset of 40, a touch at y = 300 draws at
    // y = 260. onSheetMove and onSheetRelease subtract the same amount, and the line would jump if
    // one of them did not.
    s->moveTo(QPointF(p.x(), p.y() - penOffset));
  }
  // A press that follows another without a release between them would otherwise leave two Move
  // listeners.
  s->removeEventListeners(stage::EventType::Move);
  s->addEventListener(stage::EventType::Move, [this](stage::Event& ev) { onSheetMove(ev); });
  e.stopPropagation();
  setFrameRate(*this, 60);
}

void Editor::onSheetMove(stage::Event& e) {
  if (!fingerDown) return;
  if (eraserSheet && e.currentTarget == eraserSheet) {
    eraserSurface()->lineTo(e.localPos);
  } else if (penSheet && e.currentTarget == penSheet) {
    penSurface()->lineTo(QPointF(e.localPos.x(), e.localPos.y() - penOffset));
    e.stopPropagation();
  }
}

void Editor::onSheetLeave(stage::Event& e) { onSheetRelease(e); }

void Editor::onSheetRelease(stage::Event& e) {
  // Leave and Release can both arrive for one stroke; the first clears fingerDown and the second
  // stops here, so the stroke is recorded once.
  if (!fingerDown) return;
  fingerDown = false;
  if (auto* s = dynamic_cast<StrokeSurface*>(e.currentTarget)) s->removeEventListeners(stage::EventType::Move);
  if (eraserOn && eraserSheet) {
    eraserSurface()->lineTo(eraserSheet->globalToLocal(e.stagePos));
    // Each eraser stroke is its own history entry: the white lines clear the drawing
    // layer under them.
    eraserSurface()->setScreenCache(false);
    writeAndSave(*eraserSheet, surfaceMatrix());
    eraserSurface()->setScreenCache(true);
    // The stroke is in the layer now; left on the surface, it would be committed again with the
    // next one.
    eraserSurface()->clear();
  } else if (penSheet) {
    const QPointF p = penSheet->globalToLocal(e.stagePos);
    penSurface()->lineTo(QPointF(p.x(), p.y() - penOffset));
    // A new stroke discards the undone ones. With 5 entries and two undos the position is 3, so
    // the list is cut to 3, the position becomes 4 and the new entry is the fourth.
    strokeList.resize(std::size_t(std::max(0, strokePosition)));
    ++strokePosition;
    // Each entry holds the surface's whole drawing up to that stroke, which is why one entry is
    // enough for a step or a replay.
    strokeList.push_back(penSurface()->drawing());
  }
  setFrameRate(*this, 60);
}

// ---------------------------------------------------------------- stroke list

void Editor::strokeStep(int step) {
  // -10 is undo and 10 is redo; other values do nothing. strokePosition counts the strokes shown,
  // so position n shows entry n - 1, and position 0, which has no entry, clears the surface.
  if (step == -10) {
    if (strokePosition <= 0) return;
    --strokePosition;
    if (!penSheet) return;
    if (strokePosition == 0) {
      penSurface()->clear();
    } else {
      penSurface()->setDrawing(strokeList[std::size_t(strokePosition - 1)]);
    }
  } else if (step == 10) {
    if (strokePosition >= int(strokeList.size())) return;
    ++strokePosition;
    if (penSheet) penSurface()->setDrawing(strokeList[std::size_t(strokePosition - 1)]);
  }
}

void Editor::clearPenSheet() {
  strokeList.clear();
  strokePosition = 0;
  if (penSheet) penSurface()->clear();
}

void Editor::penColorChanged() {
  // This matters for a stroke under way, as onSheetPress sets the style afresh for the next one.
  if (penSheet) penSurface()->lineStyle(penWidth, penColor, penAlpha);
}

// ---------------------------------------------------------------- mosaic routing

void Editor::onPicturePress(stage::Event& e) {
  if (!pictureContainer) return;
  if (mosaicOn) {
    if (!photoLayer || !drawingLayer || !photoLayer->raster() || !drawingLayer->raster()) return;
    mosaicStrokeGoing = true;
    // The brush takes layer pixels, so this relies on the container's own coordinates matching
    // those of both rasters.
    const QPointF p = pictureContainer->globalToLocal(e.stagePos);
    if (mosaicBrushTool) drawingcalls::mosaicPaintPress(*this, p.x(), p.y(), *photoLayer->raster(), *drawingLayer->raster());
    pictureContainer->removeEventListeners(stage::EventType::Move);
    pictureContainer->addEventListener(stage::EventType::Move, [this](stage::Event& ev) { onPictureMove(ev); });
    return;
  }
  // The picture drag: only a press on the picture itself (objects above it are siblings
  // and never bubble here).
  setFrameRate(*this, 35);
  if (services.input) {
    const double reach = pictureDragReach;
    // Keeps the picture's offset within a square: a reach of 500 allows -500 to 500 on both axes.
    services.input->startDrag(pictureContainer, false, QRectF(-reach, -reach, 2 * reach, 2 * reach));
  }
}

void Editor::onPictureMove(stage::Event& e) {
  if (!mosaicStrokeGoing || !pictureContainer || !photoLayer || !drawingLayer) return;
  if (!photoLayer->raster() || !drawingLayer->raster()) return;
  const QPointF p = pictureContainer->globalToLocal(e.stagePos);
  if (mosaicBrushTool) drawingcalls::mosaicPaintMove(*this, p.x(), p.y(), *photoLayer->raster(), *drawingLayer->raster());
}

void Editor::onPictureRelease(stage::Event&) {
  if (mosaicStrokeGoing) {
    mosaicStrokeGoing = false;
    if (pictureContainer) pictureContainer->removeEventListeners(stage::EventType::Move);
    if (!drawingLayer || !drawingLayer->raster()) return;
    // One history entry per mosaic stroke, as a commit records it, drawing nothing.
    if (historyPosition < int(drawingHistory.size()) - 1) drawingHistory.resize(std::size_t(historyPosition) + 1);
    // historyPosition is the index of the current entry, not a count like strokePosition. With 5
    // entries and index 2, the list is cut to 3 and the new entry gets index 3. The snapshot
    // already holds the mosaic, painted by the press and the moves.
    ++historyPosition;
    drawingHistory.push_back({drawingSnapshot(), photoGeneration});
    return;
  }
  // A drag of some other node is left running.
  if (services.input && pictureContainer && services.input->dragNode() == pictureContainer) services.input->stopDrag();
}
