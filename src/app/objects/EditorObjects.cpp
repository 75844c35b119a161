// Movable objects: registration, the selection frame, picking and dragging by touch,
// burning into the drawing layer, deletion and the flips.
#include <QRectF>
#include <QSizeF>
#include <algorithm>

#include "app/objects/MovableName.h"
#include "app/editor/Editor.h"
#include "app/editor/ToolCalls.h"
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
QSizeF sizeWithoutFrame(Editor& editor, stage::Node& object) {
  stage::Node* frame = editor.selectionFrame.get();
  if (!frame || frame->parent() != &object) return {object.width(), object.height()};
  const int index = object.indexOf(frame);
  editor.selectionFrame.detach();
  const QSizeF size(object.width(), object.height());
  editor.selectionFrame.attach(object, index);
  return size;
}

// Redraws the frame as `rect` (in the object's coordinates) and puts it into the object,
// taking it out of the object that held it.
void putFrame(Editor& editor, stage::Node& object, const QRectF& rect) {
  stage::Node* frame = editor.selectionFrame.get();
  if (!frame) return;
  stage::Graphics& g = frame->graphics();
  g.clear();
  g.lineStyle(3, 0xFF0000);
  g.drawRect(rect.x(), rect.y(), rect.width(), rect.height());
  if (frame->parent() != &object) editor.selectionFrame.attach(object);
}

// The balloon's frame: from the tail tip where it lies left of or above the origin.
QRectF balloonFrame(Editor& editor, stage::Node& balloon) {
  const QSizeF size = sizeWithoutFrame(editor, balloon);
  double left = 0, top = 0;
  if (const stage::Node* tip = balloon.byName(kTipHandle)) {
    if (tip->x() <= 0) left = tip->x();
    if (tip->y() <= 0) top = tip->y();
  }
  return {left, top, size.width(), size.height()};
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

void setFrameRate(Editor& editor, double fps) {
  if (stage::Stage* st = editor.stage()) st->setFrameRate(fps);
}

void startDrag(Editor& editor, stage::Node* node) {
  if (editor.services.input) editor.services.input->startDrag(node, false, kDragBounds);
}

void stopDrag(Editor& editor) {
  if (editor.services.input) editor.services.input->stopDrag();
}

// Ends a drag of the object or of one of its handles before the object leaves the screen.
void stopDragOf(Editor& editor, const stage::Node* object) {
  if (!editor.services.input) return;
  const stage::Node* dragged = editor.services.input->dragNode();
  if (dragged && object->contains(dragged)) editor.services.input->stopDrag();
}

// Draws the object into the drawing layer as it shows on screen, with one history entry:
// the layer lies turned by the quarter turn, so the object is turned back by it first.
void burnIn(Editor& editor, stage::Node& obj) {
  if (editor.pictureRotation != 0) obj.setRotation(obj.rotation() - editor.pictureRotation);
  stage::Matrix m = obj.matrix();
  if (editor.drawingLayer && obj.parent()) {
    const QPointF at = editor.drawingLayer->globalToLocal(obj.parent()->localToGlobal(QPointF(obj.x(), obj.y())));
    m.tx = at.x();
    m.ty = at.y();
  }
  editor.writeAndSave(obj, m);
}

}  // namespace

stage::Node* Editor::createMovable(std::unique_ptr<stage::Node> object) {
  if (!object) return nullptr;
  stage::Node* obj = object.get();
  selectedObject = obj;
  const QString kind = kindOf(*obj);

  ++movableSerial;
  const QString serial = QString::number(movableSerial);
  if (kind == QLatin1String("16")) {
    const bool box = textTool && toolcalls::textBoxOn(*this);
    obj->setName(QStringLiteral("16,") + serial + (box ? QStringLiteral(",aru") : QStringLiteral(",nai")) +
                 QStringLiteral(",#555555"));
  } else {
    obj->setName(kind + QLatin1Char(',') + serial);
  }
  selectedName(obj->name());

  selectionFrame.detach();
  const double w = obj->width();
  const double h = obj->height();
  if (selectionFrame) selectionFrame->graphics().clear();
  stage::Node* field = obj->at(0);
  if (kind == QLatin1String("16") && field) {
    putFrame(*this, *obj, QRectF(-5, field->y() - 20, field->width() + 30, field->height() + 50));
    obj->setPosition(360 - obj->width() / 2, 475);
  } else if (openPanel == QLatin1String("39") && field) {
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
  } else if (selectionFrame) {
    selectionFrame.attach(*obj);
  }

  letterFilters[serial] = stage::FilterList();
  objectFilters[serial] = stage::FilterList();

  obj->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onObjectPress(e); });
  obj->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onObjectRelease(e); });
  // Only the finger leaving the whole object counts, not a move between its parts.
  obj->addEventListener(stage::EventType::Leave, [this](stage::Event& e) {
    if (e.leftCurrentTarget) onObjectRelease(e);
  });

  movables.push_back(obj);
  addAt(std::move(object), int(movables.size()) + 2);
  return obj;
}

void Editor::onObjectPress(stage::Event& e) {
  stage::Node* obj = e.currentTarget;
  // With nothing selected (the selection was deleted) a press picks the object like any
  // other press: an object is never left unpickable.
  if (!obj || objectMode != QLatin1String("move")) return;
  const bool panelGuards = openPanel == QLatin1String("33") || openPanel == QLatin1String("30");
  if (panelGuards && obj->name() != selectedName()) {
    if (openPanel == QLatin1String("30") && statusLine) {
      status(QStringLiteral("during 3D rotation\t\tOther text can not be selected "), 0xFF0000);
    }
    return;
  }

  setFrameRate(*this, 34);
  selectedName(obj->name());
  selectedObject = obj;
  setIndex(obj, int(movables.size()) + 2);

  const QString kind = kindOf(*obj);
  if (kind == QLatin1String("16")) {
    stage::Node* field = obj->at(0);
    if (field && field->name() != QLatin1String("3D")) {
      putFrame(*this, *obj, QRectF(field->x(), field->y(), field->width(), field->height()));
    }
    if (textTool && openPanel == QLatin1String("16") && field) toolcalls::textSwitchesFollow(*this, *field, boxFlagOf(*obj));
    static const QStringList effectMarks{"22", "24", "25", "26", "27", "28"};
    if (effectMarks.contains(openPanel)) toolcalls::effectBoxSwitchFollows(*this, openPanel.toInt(), boxFlagOf(*obj));
    startDrag(*this, obj);
  } else if (kind == QLatin1String("39") || kind == QLatin1String("50")) {
    const QSizeF size = sizeWithoutFrame(*this, *obj);
    putFrame(*this, *obj, QRectF(10, 10, size.width() - 20, size.height() - 20));
    startDrag(*this, obj);
  } else if (isBalloon(kind)) {
    stage::Node* handle = touchedHandle(e.target, obj);
    if (handle && openPanel != QLatin1String("33") && !obj->byName(QStringLiteral("gradation"))) {
      putFrame(*this, *obj, balloonFrame(*this, *obj));
      startDrag(*this, handle);
    } else {
      if (!selectionFrame || selectionFrame->parent() != obj) putFrame(*this, *obj, balloonFrame(*this, *obj));
      startDrag(*this, obj);
    }
  }
  if (kind != QLatin1String("16")) toolcalls::effectSelectionChanged(*this, openPanel.toInt());
}

void Editor::onObjectRelease(stage::Event& e) {
  stage::Node* obj = e.currentTarget;
  setFrameRate(*this, 35);
  if (!obj) return;
  if (kindOf(*obj) == QLatin1String("16")) {
    status(QString(), 0x555555);
    stopDrag(*this);
  }
  if (!selectedObject || objectMode != QLatin1String("move")) return;
  if (openPanel == QLatin1String("33") && obj->name() != selectedName()) return;

  stage::Node* handle = touchedHandle(e.target, obj);
  if (handle && openPanel != QLatin1String("33") && !selectedObject->byName(QStringLiteral("gradation"))) {
    stopDrag(*this);
    const QString kind = kindOf(*selectedObject);
    const bool toolOnLane = (kind == QLatin1String("34") && roundBalloonTool) || (kind == QLatin1String("36") && rectBalloonTool);
    if (toolOnLane) {
      toolcalls::balloonRedraw(*this, kind.toInt(), handle->name() == kTipHandle);
      putFrame(*this, *selectedObject, balloonFrame(*this, *selectedObject));
    } else if (statusLine) {
      status(QStringLiteral("Please come out ballon tool"));
    }
  } else {
    stopDrag(*this);
  }
}

void Editor::burnInSelected(const QString&) {
  stage::Node* obj = selectedObject;
  // Only a selection that holds the frame is burnt in: a second paste of the same object
  // finds no frame in it and does nothing.
  if (!obj || !selectionFrame || selectionFrame->parent() != obj) return;
  const QString kind = kindOf(*obj);
  if (hasTailHandles(kind)) removeTailHandles(*obj);
  selectionFrame.detach();
  burnIn(*this, *obj);

  // By identity: names can repeat, the object cannot.
  movables.erase(std::remove(movables.begin(), movables.end(), obj), movables.end());
  const QString serial = serialOf(*obj);
  letterFilters.erase(serial);
  objectFilters.erase(serial);
  removeHandlers(*obj);
  if (obj->parent()) {
    stopDragOf(*this, obj);
    lastBurntIn = obj->parent()->remove(obj);
  }
  setModeName(QStringLiteral("move"));
}

void Editor::burnInAll() {
  for (stage::Node* obj : movables) {
    if (selectionFrame && selectionFrame->parent() == obj) selectionFrame.detach();
    const QString kind = kindOf(*obj);
    if (hasTailHandles(kind)) removeTailHandles(*obj);
    const QString serial = serialOf(*obj);
    letterFilters.erase(serial);
    objectFilters.erase(serial);
    burnIn(*this, *obj);
    removeHandlers(*obj);
    stopDragOf(*this, obj);
    if (obj->parent()) obj->parent()->remove(obj);
  }
  setModeName(QStringLiteral("move"));
  movables.clear();
  selectedObject = nullptr;
  lastBurntIn.reset();
}

void Editor::deleteSelected() {
  if (!selectedObject) return;
  const QString name = selectedObject->name();
  auto it = std::find_if(movables.begin(), movables.end(), [&](stage::Node* n) { return n->name() == name; });
  if (it != movables.end()) {
    stage::Node* obj = *it;
    removeHandlers(*obj);
    obj->setFilters(stage::FilterList());
    // The frame lives as long as the app: it never goes down with the object.
    if (selectionFrame && selectionFrame->parent() == obj) selectionFrame.detach();
    const QString serial = serialOf(*obj);
    letterFilters.erase(serial);
    objectFilters.erase(serial);
    movables.erase(it);
    stopDragOf(*this, obj);
    if (obj->parent()) obj->parent()->remove(obj);
  }
  selectedObject = nullptr;
  lastBurntIn.reset();
  setModeName(QStringLiteral("move"));
}

void Editor::flipSelected(bool horizontally) {
  stage::Node* obj = selectedObject;
  if (!obj || !obj->parent()) return;
  const QRectF frame = selectionFrame ? selectionFrame->localBounds() : QRectF();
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

stage::TextField* Editor::sampleTextField() { return toolcalls::sampleText(*this); }

void Editor::restyleSelectedText() {
  if (selectedObject && kindOf(*selectedObject) == QLatin1String("16") && textTool) toolcalls::textRestyleSelected(*this);
}
