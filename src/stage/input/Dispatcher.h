#pragma once
// Delivers pointer, gesture, key and life-cycle input to the display tree of one stage:
// finds the innermost interactive node under a pointer, bubbles events from it up to the
// stage, turns press + release on one node into a click, reports a pressed pointer leaving
// a node (bubbling from the node left), moves the one dragged node until its finger lifts,
// and keeps the text-input focus.
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <map>
#include <optional>

#include "stage/display/NodeRef.h"
#include "stage/input/Event.h"
#include "stage/input/GestureEvents.h"
#include "stage/input/TextFocus.h"

namespace stage {

class Node;
class Stage;

class Dispatcher {
 public:
  explicit Dispatcher(Stage& stage);
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  Stage& stage() const { return stage_; }

  // ---- pointers: one finger, the mouse or one touch point; positions in design units ----
  void pointerDown(int id, QPointF stagePos, std::int64_t timeMs);
  void pointerMove(int id, QPointF stagePos, std::int64_t timeMs);
  void pointerUp(int id, QPointF stagePos, std::int64_t timeMs);
  // The platform withdrew the pointer: the nodes under it hear Leave; no release, no click.
  void pointerCancel(int id, std::int64_t timeMs);
  bool isDown(int id) const { return pointers_.count(id) != 0; }
  // The innermost node taking pointer input at a stage point; the stage when no other.
  Node* targetAt(QPointF stagePos) const;

  // ---- gestures (pinch, rotate, swipe): to the node under the gesture's centre, bubbling
  // up to the stage, so a listener on the stage hears every gesture ----
  void gesture(Event e);
  void gestures(const GestureEvents& events);

  // ---- keys and life cycle, sent to the stage's own listeners ----
  // Each returns true when a listener prevented the default action.
  bool keyDown(Key key, std::int64_t timeMs);
  bool deactivate(std::int64_t timeMs);
  bool exiting(std::int64_t timeMs);

  // ---- drag: one node at a time follows its pointer ----
  // The node keeps the offset between its origin and the finger, or with lockCenter puts
  // its origin under the finger; `bounds` (in the parent's coordinates) limits its position.
  // The drag ends with stopDrag or when its pointer is released or withdrawn.
  void startDrag(Node* node, bool lockCenter = false, std::optional<QRectF> bounds = std::nullopt);
  void stopDrag();
  Node* dragNode() const { return drag_ ? drag_->node.get() : nullptr; }

  TextFocus& textFocus() { return focus_; }

  // Sends `e` to e.target and then up its parent chain to the stage, honouring the two
  // stops; nodes destroyed or taken off the stage meanwhile are skipped, and e.target reads
  // null once the target has been destroyed (e.relatedTarget likewise).
  void bubble(Event& e);

 private:
  struct Pointer {
    NodeRef pressed;  // the node the press went to
    NodeRef over;     // the innermost node under the pointer
    QPointF pos;
  };
  struct Drag {
    NodeRef node;
    int pointerId = 0;
    bool lockCenter = false;
    QPointF offset;  // origin minus finger, in the parent's coordinates
    std::optional<QRectF> bounds;
  };

  bool onStage(const Node* n) const;
  Event pointerEvent(EventType type, Node* target, int id, QPointF pos, std::int64_t t) const;
  void sendLeave(Node* left, Node* now, int id, QPointF pos, std::int64_t t);
  // A dragged node keeps its finger while the finger is over its own shape, even where
  // another node passes over it: the node under the finger stays the one inside the drag.
  Node* keptByDrag(int id, QPointF pos, Node* target) const;
  void moveDrag(QPointF stagePos);
  void focusFor(Node* target);
  bool sendToStage(EventType type, Key key, std::int64_t t);

  Stage& stage_;
  std::map<int, Pointer> pointers_;
  std::map<int, QPointF> lastPos_;  // every pointer's last known position
  std::optional<Drag> drag_;
  std::optional<int> dispatchingPointer_;
  int lastDownPointer_ = 0;
  TextFocus focus_;
};

}  // namespace stage
