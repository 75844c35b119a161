// Movable objects: registration, the selection frame, picking and dragging by touch,
// burning into the drawing layer, deletion and the flips.
#include <QRectF>
#include <QSizeF>
#include <algorithm>

#include "app/MovableName.h"
#include "app/Main.h"
#include "app/ToolCalls.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/input/Dispatcher.h"

namespace {

const QString kTipHandle = QStringLiteral("popOut_sp");
const QString kControlHandle = QStringLiteral("popOut1_sp");

QString kindOf(const stage::Node& n) { return n.name().left(2); }
using movablename::serialOf;
QString boxFlagOf(const stage::Node& n) { return n.name().section(QLatin1Char(','), 2, 2); }
bool isBalloon(const QString& kind) { return kind == QLatin1String("34") || kind == QLatin1String("36"); }
bool hasTailHandles(const QString& kind) { return isBalloon(kind) || kind == QLatin1String("39"); }

// Objects and handles stay within this square of their parent's coordinates while dragged.
const QRectF kDragBounds(-1000, -1000, 2000, 2000);

// The tail handle that the touched node is, or lies in; null for any other part.
stage::Node* touchedHandle(stage::Node* touched, const stage::Node* object) {
  for (stage::Node* n = touched; n && n != object; n = n->parent()) {
    if (n->name() == kTipHandle || n->name() == kControlHandle) return n;
  }
  return nullptr;
}

// The object's size as it is without the selection frame in it.
QSizeF sizeWithoutFrame(Main& mc, stage::Node& object) {
  stage::Node* frame = mc.focus1_sp.get();
  if (!frame || frame->parent() != &object) return {object.width(), object.height()};
  const int index = object.indexOf(frame);
  mc.focus1_sp.detach();
  const QSizeF size(object.width(), object.height());
  mc.focus1_sp.attach(object, index);
  return size;
}

// Redraws the frame as `rect` (in the object's coordinates) and puts it into the object,
// taking it out of the object that held it.
void putFrame(Main& mc, stage::Node& object, const QRectF& rect) {
  stage::Node* frame = mc.focus1_sp.get();
  if (!frame) return;
  stage::Graphics& g = frame->graphics();
  g.clear();
  g.lineStyle(3, 0xFF0000);
  g.drawRect(rect.x(), rect.y(), rect.width(), rect.height());
  if (frame->parent() != &object) mc.focus1_sp.attach(object);
}

// The balloon's frame: from the tail tip where it lies left of or above the origin.
QRectF balloonFrame(Main& mc, stage::Node& balloon) {
  const QSizeF size = sizeWithoutFrame(mc, balloon);
  double x0 = 0, y0 = 0;
  if (const stage::Node* tip = balloon.byName(kTipHandle)) {
    if (tip->x() <= 0) x0 = tip->x();
    if (tip->y() <= 0) y0 = tip->y();
  }
  return {x0, y0, size.width(), size.height()};
}

void removeTailHandles(stage::Node& object) {
  for (const QString& name : {kTipHandle, kControlHandle}) {
    if (stage::Node* handle = object.byName(name)) object.remove(handle);
  }
}

void removeHandlers(stage::Node& object) {
  object.removeEventListeners(stage::EventType::Press);
  object.removeEventListeners(stage::EventType::Release);
  object.removeEventListeners(stage::EventType::Leave);
}

void setFrameRate(Main& mc, double fps) {
  if (stage::Stage* st = mc.stage()) st->setFrameRate(fps);
}

void startDrag(Main& mc, stage::Node* node) {
  if (mc.services.input) mc.services.input->startDrag(node, false, kDragBounds);
}

void stopDrag(Main& mc) {
  if (mc.services.input) mc.services.input->stopDrag();
}

// Ends a drag of the object or of one of its handles before the object leaves the screen.
void stopDragOf(Main& mc, const stage::Node* object) {
  if (!mc.services.input) return;
  const stage::Node* dragged = mc.services.input->dragNode();
  if (dragged && object->contains(dragged)) mc.services.input->stopDrag();
}

// Draws the object into the drawing layer as it shows on screen, with one history entry:
// the layer lies turned by the quarter turn, so the object is turned back by it first.
void burnIn(Main& mc, stage::Node& obj) {
  if (mc.rotation_angle != 0) obj.setRotation(obj.rotation() - mc.rotation_angle);
  stage::Matrix m = obj.matrix();
  if (mc.bitmap && obj.parent()) {
    const QPointF at = mc.bitmap->globalToLocal(obj.parent()->localToGlobal(QPointF(obj.x(), obj.y())));
    m.tx = at.x();
    m.ty = at.y();
  }
  mc.writaAndSave(obj, m);
}

}  // namespace

stage::Node* Main::createMovable(std::unique_ptr<stage::Node> object) {
  if (!object) return nullptr;
  stage::Node* obj = object.get();
  currentSP = obj;
  const QString kind = kindOf(*obj);

  ++movable_num;
  const QString serial = QString::number(movable_num);
  if (kind == QLatin1String("16")) {
    const bool box = tool16 && toolcalls::textBoxOn(*this);
    obj->setName(QStringLiteral("16,") + serial + (box ? QStringLiteral(",aru") : QStringLiteral(",nai")) +
                 QStringLiteral(",#555555"));
  } else {
    obj->setName(kind + QLatin1Char(',') + serial);
  }
  select_movable(obj->name());

  focus1_sp.detach();
  const double w = obj->width();
  const double h = obj->height();
  if (focus1_sp) focus1_sp->graphics().clear();
  stage::Node* field = obj->at(0);
  if (kind == QLatin1String("16") && field) {
    putFrame(*this, *obj, QRectF(-5, field->y() - 20, field->width() + 30, field->height() + 50));
    obj->setPosition(360 - obj->width() / 2, 475);
  } else if (closePanel == QLatin1String("39") && field) {
    putFrame(*this, *obj, QRectF(10, 10, w - 20, h - 20));
    // The drawing's strokes are thin: a rectangle over the whole drawing takes its touches.
    // It is kept transparent rather than hidden, since a hidden node catches no touch.
    auto hit = std::make_unique<stage::Shape>(QStringLiteral("hit_sp"));
    hit->graphics().beginFill(0xFF0000);
    hit->graphics().drawRect(0, 0, field->width(), field->height());
    hit->graphics().endFill();
    hit->setAlpha(0);
    field->setHitArea(hit.get());
    obj->add(std::move(hit));
    if (stage::Node* frame = obj->at(1)) frame->setMouseEnabled(false);
  } else if (kind == QLatin1String("50")) {
    putFrame(*this, *obj, QRectF(10, 10, w - 20, h - 20));
  } else if (isBalloon(kind)) {
    putFrame(*this, *obj, QRectF(0, 0, w, h));
    obj->setPosition(360, 475);
  } else if (focus1_sp) {
    focus1_sp.attach(*obj);
  }

  effect_obj[serial] = stage::FilterList();
  effect_bg_obj[serial] = stage::FilterList();

  obj->addEventListener(stage::EventType::Press, [this](stage::Event& e) { touchBegin(e); });
  obj->addEventListener(stage::EventType::Release, [this](stage::Event& e) { touchEnd(e); });
  // Only the finger leaving the whole object counts, not a move between its parts.
  obj->addEventListener(stage::EventType::Leave, [this](stage::Event& e) {
    if (e.leftCurrentTarget) touchEnd(e);
  });

  movable_arr.push_back(obj);
  addAt(std::move(object), int(movable_arr.size()) + 2);
  return obj;
}

void Main::touchBegin(stage::Event& e) {
  stage::Node* obj = e.currentTarget;
  // With nothing selected (the selection was deleted) a press picks the object like any
  // other press: an object is never left unpickable.
  if (!obj || mode_str != QLatin1String("move")) return;
  const bool panelGuards = closePanel == QLatin1String("33") || closePanel == QLatin1String("30");
  if (panelGuards && obj->name() != select_movable()) {
    if (closePanel == QLatin1String("30") && a_txt) {
      status(QStringLiteral("during 3D rotation\t\tOther text can not be selected "), 0xFF0000);
    }
    return;
  }

  setFrameRate(*this, 34);
  select_movable(obj->name());
  currentSP = obj;
  setIndex(obj, int(movable_arr.size()) + 2);

  const QString kind = kindOf(*obj);
  if (kind == QLatin1String("16")) {
    stage::Node* field = obj->at(0);
    if (field && field->name() != QLatin1String("3D")) {
      putFrame(*this, *obj, QRectF(field->x(), field->y(), field->width(), field->height()));
    }
    if (tool16 && closePanel == QLatin1String("16") && field) toolcalls::textChangeToggle(*this, *field, boxFlagOf(*obj));
    static const QStringList effectMarks{"22", "24", "25", "26", "27", "28"};
    if (effectMarks.contains(closePanel)) toolcalls::effectChangeToggle(*this, closePanel.toInt(), boxFlagOf(*obj));
    startDrag(*this, obj);
  } else if (kind == QLatin1String("39") || kind == QLatin1String("50")) {
    const QSizeF size = sizeWithoutFrame(*this, *obj);
    putFrame(*this, *obj, QRectF(10, 10, size.width() - 20, size.height() - 20));
    startDrag(*this, obj);
  } else if (isBalloon(kind)) {
    stage::Node* handle = touchedHandle(e.target, obj);
    if (handle && closePanel != QLatin1String("33") && !obj->byName(QStringLiteral("gradation"))) {
      putFrame(*this, *obj, balloonFrame(*this, *obj));
      startDrag(*this, handle);
    } else {
      if (!focus1_sp || focus1_sp->parent() != obj) putFrame(*this, *obj, balloonFrame(*this, *obj));
      startDrag(*this, obj);
    }
  }
  if (kind != QLatin1String("16")) toolcalls::effectSelectionChanged(*this, closePanel.toInt());
}

void Main::touchEnd(stage::Event& e) {
  stage::Node* obj = e.currentTarget;
  setFrameRate(*this, 35);
  if (!obj) return;
  if (kindOf(*obj) == QLatin1String("16")) {
    status(QString(), 0x555555);
    stopDrag(*this);
  }
  if (!currentSP || mode_str != QLatin1String("move")) return;
  if (closePanel == QLatin1String("33") && obj->name() != select_movable()) return;

  stage::Node* handle = touchedHandle(e.target, obj);
  if (handle && closePanel != QLatin1String("33") && !currentSP->byName(QStringLiteral("gradation"))) {
    stopDrag(*this);
    const QString kind = kindOf(*currentSP);
    const bool toolOnLane = (kind == QLatin1String("34") && tool34) || (kind == QLatin1String("36") && tool36);
    if (toolOnLane) {
      toolcalls::balloonRedraw(*this, kind.toInt(), handle->name() == kTipHandle);
      putFrame(*this, *currentSP, balloonFrame(*this, *currentSP));
    } else if (a_txt) {
      status(QStringLiteral("Please come out ballon tool"));
    }
  } else {
    stopDrag(*this);
  }
}

void Main::pasteMC(const QString&) {
  stage::Node* obj = currentSP;
  // Only a selection that holds the frame is burnt in: a second paste of the same object
  // finds no frame in it and does nothing.
  if (!obj || !focus1_sp || focus1_sp->parent() != obj) return;
  const QString kind = kindOf(*obj);
  if (hasTailHandles(kind)) removeTailHandles(*obj);
  focus1_sp.detach();
  burnIn(*this, *obj);

  // By identity: names can repeat, the object cannot.
  movable_arr.erase(std::remove(movable_arr.begin(), movable_arr.end(), obj), movable_arr.end());
  const QString serial = serialOf(*obj);
  effect_obj.erase(serial);
  effect_bg_obj.erase(serial);
  removeHandlers(*obj);
  if (obj->parent()) {
    stopDragOf(*this, obj);
    pasted_sp = obj->parent()->remove(obj);
  }
  swtchMode(QStringLiteral("move"));
}

void Main::pasteAllMC() {
  for (stage::Node* obj : movable_arr) {
    if (focus1_sp && focus1_sp->parent() == obj) focus1_sp.detach();
    const QString kind = kindOf(*obj);
    if (hasTailHandles(kind)) removeTailHandles(*obj);
    const QString serial = serialOf(*obj);
    effect_obj.erase(serial);
    effect_bg_obj.erase(serial);
    burnIn(*this, *obj);
    removeHandlers(*obj);
    stopDragOf(*this, obj);
    if (obj->parent()) obj->parent()->remove(obj);
  }
  swtchMode(QStringLiteral("move"));
  movable_arr.clear();
  currentSP = nullptr;
  pasted_sp.reset();
}

void Main::removeMC() {
  if (!currentSP) return;
  const QString name = currentSP->name();
  auto it = std::find_if(movable_arr.begin(), movable_arr.end(), [&](stage::Node* n) { return n->name() == name; });
  if (it != movable_arr.end()) {
    stage::Node* obj = *it;
    removeHandlers(*obj);
    obj->setFilters(stage::FilterList());
    // The frame lives as long as the app: it never goes down with the object.
    if (focus1_sp && focus1_sp->parent() == obj) focus1_sp.detach();
    const QString serial = serialOf(*obj);
    effect_obj.erase(serial);
    effect_bg_obj.erase(serial);
    movable_arr.erase(it);
    stopDragOf(*this, obj);
    if (obj->parent()) obj->parent()->remove(obj);
  }
  currentSP = nullptr;
  pasted_sp.reset();
  swtchMode(QStringLiteral("move"));
}

void Main::invertMC(bool horizontally) {
  stage::Node* obj = currentSP;
  if (!obj || !obj->parent()) return;
  const QRectF frame = focus1_sp ? focus1_sp->localBounds() : QRectF();
  QPointF corner;
  if (horizontally) {
    obj->setScaleX(-obj->scaleX());
    corner = QPointF(-frame.width(), 0);
  } else {
    obj->setScaleY(-obj->scaleY());
    corner = QPointF(0, -frame.height());
  }
  const QPointF to = obj->parent()->globalToLocal(obj->localToGlobal(corner));
  obj->setPosition(to.x(), to.y());
}

stage::TextField* Main::getLetterValue() { return toolcalls::sampleText(*this); }

void Main::setLetterSprite() {
  if (currentSP && kindOf(*currentSP) == QLatin1String("16") && tool16) toolcalls::textChangeFont(*this);
}
