// The drawing modes of the root: the pen, eraser and pen-2 / blur surfaces, stroke
// capture, the stroke list with its own undo and redo, and the mosaic brush's routing.
#include <cmath>

#include "app/DrawingCalls.h"
#include "app/Main.h"
#include "app/StrokeSurface.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/input/Dispatcher.h"
#include "stage/raster/Raster.h"

namespace {

// Strokes are collected as lines on a StrokeSurface laid over the picture and reach the drawing
// layer through writaAndSave, placed by surfaceMatrix. switchTool first ends the mode in oldTool,
// then starts the named one. A new surface takes its size and place from same_rect, so
// layoutSurfaceRect has to run before makeSurface. Pen strokes pile up in write_arr and are burned
// in together when the mode ends, while an eraser stroke is burned in on its release. The mosaic
// brush has no surface: it is handed the two layer rasters directly and records its history entry
// here.
constexpr std::uint32_t kNeutral = 0x555555;

void setFrameRate(Main& m, double fps) {
  if (stage::Stage* s = m.stage()) s->setFrameRate(fps);
}

void setQuality(Main& m, stage::RenderQuality q) {
  if (stage::Stage* s = m.stage()) s->setQuality(q);
}


}  // namespace

// An unchecked cast: it holds only while same_sp points to a surface built by makeSurface. A null
// pointer passes through as null, so callers still test for it.
StrokeSurface* Main::penSurface() const { return static_cast<StrokeSurface*>(same_sp); }
StrokeSurface* Main::eraseSurface() const { return static_cast<StrokeSurface*>(erase_sp); }

// ---------------------------------------------------------------- layout

void Main::layoutSurfaceRect() {
  screen_rect = QRectF(0, 0, 720, 950);
  // Cleared before the checks, so an early return leaves an empty rectangle and not the one of an
  // earlier picture.
  same_rect = QRectF();
  if (!parent_sp || !bitmap || !bitmap->raster()) return;
  auto toRoot = bitmap->transformTo(this);
  if (!toRoot) return;
  double a = bitmap->raster()->width();
  double b = bitmap->raster()->height();
  // The centre stays the centre under rotation, whereas a mapped corner would no longer be the top
  // left one. The corner is worked back from it: a 400 x 300 raster turned by 90 swaps to 300 x
  // 400, and with its centre at (360, 475) the surface starts at (210, 275).
  const QPointF c = toRoot->map(QPointF(a / 2, b / 2));
  // Rounded so that an angle such as 89.9999 still counts as a quarter turn.
  const double turn = std::round(rotation_angle);
  if (turn == 90 || turn == -90) std::swap(a, b);
  const double W = parent_sp->width();
  const double H = parent_sp->height();
  if (!std::isfinite(c.x()) || !std::isfinite(c.y()) || !std::isfinite(W) || !std::isfinite(H)) return;
  const QRectF r = screen_rect.intersected(QRectF(c.x() - a / 2, c.y() - b / 2, W, H));
  // A picture dragged out of view leaves an empty surface: it takes no touches and draws
  // nothing, and its burn-in adds nothing.
  same_rect = r.isValid() ? r : QRectF(0, 0, 0, 0);
}

// Maps a point on the surface to layer pixels, by way of the root. With same_rect at (210, 275),
// the surface point (10, 20) is (220, 295) on the root and then goes through the root-to-bitmap
// transform. same_rect must still be the one the surface was built with, or the burn-in lands
// shifted.
stage::Matrix Main::surfaceMatrix() const {
  const stage::Matrix toRoot = stage::Matrix::translation(same_rect.x(), same_rect.y());
  if (!bitmap) return toRoot;
  auto rootToLayer = transformTo(bitmap);
  if (!rootToLayer) return toRoot;
  return toRoot.then(*rootToLayer);
}

// ---------------------------------------------------------------- chrome

void Main::chromeOff() {
  drawer->removeEventListeners(stage::EventType::Press);
  drawer->removeEventListeners(stage::EventType::Release);
  drawer->removeEventListeners(stage::EventType::Leave);
  // The release that would end this press is no longer heard. Left true, the flag would let a
  // later release be timed from the old downTime.
  drawerPressed_ = false;
  if (drawer_btn) drawer_btn->removeEventListeners(stage::EventType::Click);
  if (switch_mc) switch_mc->removeEventListeners(stage::EventType::Click);
  if (switch1_mc) switch1_mc->removeEventListeners(stage::EventType::Click);
  // This one part stands for the whole group, so a second call detaches nothing. The holders keep
  // their parts for chromeOn to attach again.
  if (base_grandparents_sp.attached() && base_grandparents_sp.parent() == this) {
    base_grandparents_sp.detach();
    a_txt.detach();
    switch_mc.detach();
    switch1_mc.detach();
    lane.detach();
    yellow_plate.detach();
    toggle_btn.detach();
    drawer_btn.detach();
  }
}

void Main::chromeOn() {
  listenToDrawer();
  // The listener checks here and below let chromeOn run when the chrome was never off, without one
  // tap calling a handler twice.
  if (drawer_btn && !drawer_btn->hasEventListener(stage::EventType::Click))
    drawer_btn->addEventListener(stage::EventType::Click, [this](stage::Event& e) { drawer_btnUP(e); });
  if (switch_mc && !switch_mc->hasEventListener(stage::EventType::Click))
    switch_mc->addEventListener(stage::EventType::Click, [this](stage::Event& e) { ChangeMode(e); });
  if (switch1_mc && !switch1_mc->hasEventListener(stage::EventType::Click))
    switch1_mc->addEventListener(stage::EventType::Click, [this](stage::Event& e) { ChangeMode(e); });
  if (base_grandparents_sp && !base_grandparents_sp.attached()) {
    // The order sets the stacking. switchTool uses the index of switch_mc as the slot for the
    // eraser surface, so what is attached after it stays above that surface.
    base_grandparents_sp.attach(*this, 0);
    a_txt.attach(*this);
    switch_mc.attach(*this);
    lane.attach(*this);
    yellow_plate.attach(*this);
    toggle_btn.attach(*this);
    drawer_btn.attach(*this);
    switch1_mc.attach(*this);
  }
}

// ---------------------------------------------------------------- surfaces

namespace {

// A surface at same_rect with the stroke handlers, put on the root by the caller.
std::unique_ptr<StrokeSurface> makeSurface(Main& m, const QString& name) {
  auto s = std::make_unique<StrokeSurface>(name, m.same_rect.size());
  s->setPosition(m.same_rect.x(), m.same_rect.y());
  // The root's 720 x 1280 area in the surface's own coordinates: for a surface at (210, 275) it
  // starts at (-210, -275).
  s->setViewArea(QRectF(-m.same_rect.x(), -m.same_rect.y(), 720, 1280));
  s->addEventListener(stage::EventType::Press, [&m](stage::Event& e) { m.same_spTouch_begin(e); });
  s->addEventListener(stage::EventType::Release, [&m](stage::Event& e) { m.same_spTouch_end(e); });
  // Leaving the surface ends the stroke, since same_spTouch_move only forwards to
  // same_spTouch_end. Move has no listener until a press adds one.
  s->addEventListener(stage::EventType::Leave, [&m](stage::Event& e) { m.same_spTouch_move(e); });
  return s;
}

// Move is included because a mode can end in the middle of a stroke, with that listener still in
// place.
void unhook(stage::Node& n) {
  n.removeEventListeners(stage::EventType::Press);
  n.removeEventListeners(stage::EventType::Release);
  n.removeEventListeners(stage::EventType::Leave);
  n.removeEventListeners(stage::EventType::Move);
}

}  // namespace

void Main::createRect() {
  layoutSurfaceRect();
  if (same_sp) {
    unhook(*same_sp);
    remove(same_sp);
  }
  auto surface = makeSurface(*this, QStringLiteral("same_sp"));
  stage::Node* panel = tool51 ? drawingcalls::blurPanel(*this) : nullptr;
  if (panel && panel->parent() == this) {
    // The fresh surface takes the panel's place and the panel lies on top of it.
    same_sp = add(std::move(surface));
    swap(same_sp, panel);
  } else {
    same_sp = add(std::move(surface));
  }
  // The list and its counter are reset together: write_cnt says how many entries are shown and
  // must not exceed the size of the list.
  write_arr.clear();
  write_cnt = 0;
  mouseDown_bl = false;
  setFrameRate(*this, 60);
}

// A name other than "write" or "write2" only ends the running mode. On entry erase_bl must still
// describe that mode. Ending the eraser sets it to false, so going straight on to "write" starts
// the pen.
void Main::switchTool(const QString& name) {
  // End the running mode.
  if (oldTool == QLatin1String("write")) {
    if (erase_bl) {
      if (tool5 && erase_sp) {
        setQuality(*this, stage::RenderQuality::Best);
        erase_bl = false;
        drawingcalls::eraserRemove1(*this);
        unhook(*erase_sp);
        remove(erase_sp);
        erase_sp = nullptr;
        mouseDown_bl = false;
        setFrameRate(*this, 5);
      }
    } else {
      setQuality(*this, stage::RenderQuality::Best);
      chromeOn();
      if (same_sp) {
        penSurface()->setScreenCache(false);
        // All strokes of the pen session become one entry of the picture history, even when
        // nothing was drawn. Strokes stepped back before this are not on the surface and are not
        // burned in.
        writaAndSave(*same_sp, surfaceMatrix());
        unhook(*same_sp);
        remove(same_sp);
        same_sp = nullptr;
      }
      mouseDown_bl = false;
      setFrameRate(*this, 5);
    }
  } else if (oldTool == QLatin1String("write2")) {
    setQuality(*this, stage::RenderQuality::Best);
    chromeOn();
    if (same_sp) unhook(*same_sp);
    // Has to come before the surface is removed below. When the condition fails, this branch takes
    // the surface away without burning it in.
    if (tool39 && closePanel == QLatin1String("39")) buildPen2Drawing();
    if (same_sp) {
      remove(same_sp);
      same_sp = nullptr;
    }
    mouseDown_bl = false;
    setFrameRate(*this, 5);
  }

  // Start the named one.
  if (name == QLatin1String("write")) {
    layoutSurfaceRect();
    if (erase_bl) {
      if (erase_sp) {
        unhook(*erase_sp);
        remove(erase_sp);
      }
      // The chrome stays usable while erasing (a tap on the mode panel ends it), so the
      // eraser's surface lies over the picture and its objects but under the chrome.
      const int under = switch_mc.parent() == this ? indexOf(switch_mc.get()) : numChildren();
      erase_sp = addAt(makeSurface(*this, QStringLiteral("erase_sp")), under);
      status(QStringLiteral("eraser tool"), kNeutral);
    } else {
      setQuality(*this, stage::RenderQuality::Low);
      chromeOff();
      if (same_sp) {
        unhook(*same_sp);
        remove(same_sp);
      }
      same_sp = add(makeSurface(*this, QStringLiteral("same_sp")));
    }
    write_arr.clear();
    write_cnt = 0;
    mouseDown_bl = false;
    setFrameRate(*this, 60);
  } else if (name == QLatin1String("write2")) {
    setQuality(*this, stage::RenderQuality::Low);
    chromeOff();
    createRect();
  }
  // Set last, because the ending half above needs the previous name.
  oldTool = name;
}

// ---------------------------------------------------------------- stroke capture

void Main::same_spTouch_begin(stage::Event& e) {
  // Both surfaces share this handler, so the event's target, not erase_bl, tells which one was
  // pressed.
  const bool eraser = erase_sp && e.currentTarget == erase_sp;
  StrokeSurface* s = eraser ? eraseSurface() : penSurface();
  if (!s || e.currentTarget != s) return;
  mouseDown_bl = true;
  const QPointF p = e.localPos;
  if (eraser) {
    s->lineStyle(eraseWidth, 0xFFFFFF, 1);
    s->moveTo(p);
  } else {
    s->lineStyle(penWidth, penColor, penAlpha);
    // The pen draws `distance` above the finger: with 60, a press at y 300 starts the line at 240.
    // Move and release subtract the same amount, otherwise the line would jump.
    s->moveTo(QPointF(p.x(), p.y() - distance));
  }
  // Removed first, so a second press without a release in between does not leave two move
  // handlers.
  s->removeEventListeners(stage::EventType::Move);
  s->addEventListener(stage::EventType::Move, [this](stage::Event& ev) { same_spTouch_move1(ev); });
  e.stopPropagation();
  setFrameRate(*this, 60);
}

void Main::same_spTouch_move1(stage::Event& e) {
  if (!mouseDown_bl) return;
  if (erase_sp && e.currentTarget == erase_sp) {
    eraseSurface()->lineTo(e.localPos);
  } else if (same_sp && e.currentTarget == same_sp) {
    penSurface()->lineTo(QPointF(e.localPos.x(), e.localPos.y() - distance));
    e.stopPropagation();
  }
}

void Main::same_spTouch_move(stage::Event& e) { same_spTouch_end(e); }

void Main::same_spTouch_end(stage::Event& e) {
  // A stroke can get both a Leave and a Release. The first one ends it and the second stops here,
  // so no second entry is recorded.
  if (!mouseDown_bl) return;
  mouseDown_bl = false;
  if (auto* s = dynamic_cast<StrokeSurface*>(e.currentTarget)) s->removeEventListeners(stage::EventType::Move);
  if (erase_bl && erase_sp) {
    eraseSurface()->lineTo(erase_sp->globalToLocal(e.stagePos));
    // Each eraser stroke is its own history entry: the white lines clear the drawing
    // layer under them.
    eraseSurface()->setScreenCache(false);
    writaAndSave(*erase_sp, surfaceMatrix());
    eraseSurface()->setScreenCache(true);
    // Without this the next burn-in would erase along the earlier strokes too, even those undone
    // meanwhile.
    eraseSurface()->clear();
  } else if (same_sp) {
    const QPointF p = same_sp->globalToLocal(e.stagePos);
    penSurface()->lineTo(QPointF(p.x(), p.y() - distance));
    // Drops the strokes that were stepped back, so a new stroke ends their redo. With five entries
    // and two undone, write_cnt is 3: the list is cut to three and the new entry makes four.
    write_arr.resize(std::size_t(std::max(0, write_cnt)));
    ++write_cnt;
    write_arr.push_back(penSurface()->drawing());
  }
  setFrameRate(*this, 60);
}

// ---------------------------------------------------------------- stroke list

void Main::strokeStep(int step) {
  if (step == -10) {
    if (write_cnt <= 0) return;
    --write_cnt;
    if (!same_sp) return;
    // Zero strokes have no entry, and write_cnt - 1 would be an index below the list.
    if (write_cnt == 0) {
      penSurface()->clear();
    } else {
      penSurface()->setDrawing(write_arr[std::size_t(write_cnt - 1)]);
    }
  } else if (step == 10) {
    if (write_cnt >= int(write_arr.size())) return;
    ++write_cnt;
    if (same_sp) penSurface()->setDrawing(write_arr[std::size_t(write_cnt - 1)]);
  }
}

// Empties the list as well, so strokeStep cannot bring the strokes back. The picture history is
// not touched.
void Main::allErase() {
  write_arr.clear();
  write_cnt = 0;
  if (same_sp) penSurface()->clear();
}

void Main::colorChange() {
  if (same_sp) penSurface()->lineStyle(penWidth, penColor, penAlpha);
}

// ---------------------------------------------------------------- mosaic routing

void Main::mouseBegin(stage::Event& e) {
  if (!parent_sp) return;
  if (mosaic_bl) {
    if (!base_bitmap || !bitmap || !base_bitmap->raster() || !bitmap->raster()) return;
    // Set only once both rasters are known to exist, because mouseEnd records a history entry
    // whenever it finds this flag.
    mosaicStroke_bl = true;
    const QPointF p = parent_sp->globalToLocal(e.stagePos);
    if (tool32) drawingcalls::mosaicDown(*this, p.x(), p.y(), *base_bitmap->raster(), *bitmap->raster());
    parent_sp->removeEventListeners(stage::EventType::Move);
    parent_sp->addEventListener(stage::EventType::Move, [this](stage::Event& ev) { moveMosaic(ev); });
    return;
  }
  // The picture drag: only a press on the picture itself (objects above it are siblings
  // and never bubble here).
  setFrameRate(*this, 35);
  if (services.input) {
    services.input->startDrag(parent_sp, false, QRectF(-bigNumber, -bigNumber, 2 * bigNumber, 2 * bigNumber));
  }
}

// The rasters are looked up again on each move, since undo and the bakes can give a layer a new
// one.
void Main::moveMosaic(stage::Event& e) {
  if (!mosaicStroke_bl || !parent_sp || !base_bitmap || !bitmap) return;
  if (!base_bitmap->raster() || !bitmap->raster()) return;
  const QPointF p = parent_sp->globalToLocal(e.stagePos);
  if (tool32) drawingcalls::mosaic(*this, p.x(), p.y(), *base_bitmap->raster(), *bitmap->raster());
}

void Main::mouseEnd(stage::Event&) {
  // Tests the stroke and not mosaic_bl, so a stroke is still closed if the brush is switched off
  // while the finger is down.
  if (mosaicStroke_bl) {
    mosaicStroke_bl = false;
    if (parent_sp) parent_sp->removeEventListeners(stage::EventType::Move);
    if (!bitmap || !bitmap->raster()) return;
    // One history entry per mosaic stroke, as a commit records it, drawing nothing.
    if (bd_cnt < int(bd_arr.size()) - 1) bd_arr.resize(std::size_t(bd_cnt) + 1);
    // bd_cnt is the index of the shown entry and ends on the new last one: with six entries and
    // bd_cnt at 3, the list is cut to four and the new entry gets index 4. The cut comes first
    // because drawingSnapshot captures against the last entry in the list. save_bd_cnt stays as it
    // is, so the entry keeps its photo.
    ++bd_cnt;
    bd_arr.push_back({drawingSnapshot(), save_bd_cnt});
    return;
  }
  // Stops the drag only if it is the picture's own, leaving one of another node running.
  if (services.input && parent_sp && services.input->dragNode() == parent_sp) services.input->stopDrag();
}
