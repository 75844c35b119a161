#include "stage/input/Dispatcher.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage/Stage.h"
#include "stage/display/Node.h"
#include "stage/input/PointerTarget.h"

namespace stage {
namespace {

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// A stage point in a node's space; nothing when some matrix on the way is singular.
std::optional<QPointF> toLocal(const Node& n, QPointF stagePos) {
  auto inv = n.concatenatedMatrix().inverted();
  if (!inv) return std::nullopt;
  const QPointF p = inv->map(stagePos);
  if (!finite(p)) return std::nullopt;
  return p;
}

// Restores the dispatching pointer when a pointer's dispatch ends, even a nested one.
class PointerScope {
 public:
  PointerScope(std::optional<int>& slot, int id) : slot_(slot), saved_(slot) { slot_ = id; }
  ~PointerScope() { slot_ = saved_; }
  PointerScope(const PointerScope&) = delete;
  PointerScope& operator=(const PointerScope&) = delete;

 private:
  std::optional<int>& slot_;
  std::optional<int> saved_;
};

}  // namespace

Dispatcher::Dispatcher(Stage& stage) : stage_(stage) {}

bool Dispatcher::onStage(const Node* n) const {
  return n && (n == &stage_ || n->stage() == &stage_);
}

Node* Dispatcher::targetAt(QPointF stagePos) const {
  if (!finite(stagePos)) return &stage_;
  Node* hit = pointerTargetAt(stage_, stagePos);
  return hit ? hit : &stage_;
}

void Dispatcher::bubble(Event& e) {
  // The path is fixed before any listener runs; listeners may change the tree meanwhile.
  std::vector<NodeRef> path;
  for (Node* n = e.target; n; n = n->parent()) path.push_back(n->ref());
  const NodeRef target = e.target ? e.target->ref() : NodeRef();
  const NodeRef related = e.relatedTarget ? e.relatedTarget->ref() : NodeRef();
  const bool leave = e.type == EventType::Leave;
  for (const NodeRef& ref : path) {
    Node* node = ref.get();
    if (!onStage(node)) continue;
    auto listeners = node->listeners(e.type);
    if (listeners.empty()) continue;
    const QPointF local = toLocal(*node, e.stagePos).value_or(QPointF());
    for (auto& [id, fn] : listeners) {
      node = ref.get();  // a listener before may have destroyed the node
      if (!onStage(node) || !node->hasListener(id)) continue;
      e.currentTarget = node;
      e.target = target.get();  // null once an earlier listener destroyed the target
      e.localPos = local;
      if (leave) {
        e.relatedTarget = related.get();
        e.leftCurrentTarget = !node->contains(e.relatedTarget);
      }
      (*fn)(e);
      if (e.immediateStopped) return;
    }
    if (e.propagationStopped) return;
  }
}

Event Dispatcher::pointerEvent(EventType type, Node* target, int id, QPointF pos,
                               std::int64_t t) const {
  Event e;
  e.type = type;
  e.target = target;
  e.stagePos = pos;
  e.pointerId = id;
  e.timeMs = t;
  return e;
}

void Dispatcher::focusFor(Node* target) {
  for (Node* n = target; n; n = n->parent()) {
    if (auto* client = dynamic_cast<TextInputClient*>(n); client && client->acceptsTextFocus()) {
      focus_.set(client);
      return;
    }
  }
  focus_.set(nullptr);
}

void Dispatcher::pointerDown(int id, QPointF pos, std::int64_t t) {
  if (!finite(pos)) return;
  if (isDown(id)) pointerCancel(id, t);  // its release was lost on the way
  PointerScope scope(dispatchingPointer_, id);
  // A drag whose finger is not down (one started from code) follows nothing: a new press
  // never takes it over.
  if (drag_ && !isDown(drag_->pointerId)) drag_.reset();
  Node* target = targetAt(pos);
  pointers_[id] = Pointer{target->ref(), target->ref(), pos};
  lastPos_[id] = pos;
  lastDownPointer_ = id;
  NodeRef targetRef = target->ref();
  focusFor(target);
  if (Node* still = targetRef.get(); onStage(still)) {
    Event e = pointerEvent(EventType::Press, still, id, pos, t);
    bubble(e);
  }
}

void Dispatcher::moveDrag(QPointF pos) {
  Node* node = drag_->node.get();
  Node* parent = node ? node->parent() : nullptr;
  if (!node || !parent || !onStage(node)) {
    drag_.reset();
    return;
  }
  auto local = toLocal(*parent, pos);
  if (!local) return;
  QPointF p = drag_->lockCenter ? *local : *local + drag_->offset;
  if (drag_->bounds) {
    const QRectF b = drag_->bounds->normalized();
    p.setX(std::clamp(p.x(), b.left(), b.right()));
    p.setY(std::clamp(p.y(), b.top(), b.bottom()));
  }
  if (finite(p) && (p.x() != node->x() || p.y() != node->y())) node->setPosition(p.x(), p.y());
}

void Dispatcher::sendLeave(Node* left, Node* now, int id, QPointF pos, std::int64_t t) {
  if (!onStage(left)) return;
  // Moving onto one of its own descendants does not leave a node: it still holds the
  // pointer. Any other move leaves it, and the leave bubbles up to the stage like a press,
  // so a container hears the pointer leave each of its children.
  if (now && left->contains(now)) return;
  Event e = pointerEvent(EventType::Leave, left, id, pos, t);
  e.relatedTarget = now;
  bubble(e);
}

Node* Dispatcher::keptByDrag(int id, QPointF pos, Node* target) const {
  if (!drag_ || drag_->pointerId != id) return target;
  auto it = pointers_.find(id);
  Node* was = it != pointers_.end() ? it->second.over.get() : nullptr;
  const Node* dragged = drag_->node.get();
  if (!was || !onStage(dragged) || !dragged->contains(was) || dragged->contains(target)) return target;
  return dragged->hitTestPoint(pos, true) ? was : target;
}

void Dispatcher::pointerMove(int id, QPointF pos, std::int64_t t) {
  if (!finite(pos)) return;
  PointerScope scope(dispatchingPointer_, id);
  lastPos_[id] = pos;
  if (drag_ && drag_->pointerId == id) moveDrag(pos);

  Node* target = keptByDrag(id, pos, targetAt(pos));
  NodeRef targetRef = target->ref();
  auto it = pointers_.find(id);
  if (it != pointers_.end()) {
    it->second.pos = pos;
    Node* was = it->second.over.get();
    it->second.over = targetRef;
    if (was != target) sendLeave(was, target, id, pos, t);
  }
  if (Node* still = targetRef.get(); onStage(still)) {
    Event e = pointerEvent(EventType::Move, still, id, pos, t);
    bubble(e);
  }
}

void Dispatcher::pointerUp(int id, QPointF pos, std::int64_t t) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  if (!finite(pos)) pos = it->second.pos;
  PointerScope scope(dispatchingPointer_, id);
  lastPos_[id] = pos;
  if (drag_ && drag_->pointerId == id) moveDrag(pos);
  const NodeRef pressed = it->second.pressed;
  const NodeRef over = it->second.over;
  Node* target = keptByDrag(id, pos, targetAt(pos));
  pointers_.erase(it);

  NodeRef targetRef = target->ref();
  if (Node* was = over.get(); was && was != target) sendLeave(was, target, id, pos, t);
  if (Node* still = targetRef.get(); onStage(still)) {
    Event e = pointerEvent(EventType::Release, still, id, pos, t);
    bubble(e);
  }
  // The release ends the drag its press began, whatever node it landed on and whether or
  // not a listener heard it; the release's listeners still find the drag going.
  if (drag_ && drag_->pointerId == id) drag_.reset();
  Node* clicked = targetRef.get();
  if (clicked && clicked == pressed.get() && onStage(clicked)) {
    Event e = pointerEvent(EventType::Click, clicked, id, pos, t);
    bubble(e);
  }
}

void Dispatcher::pointerCancel(int id, std::int64_t t) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  const NodeRef over = it->second.over;
  const QPointF pos = it->second.pos;
  pointers_.erase(it);
  PointerScope scope(dispatchingPointer_, id);
  if (Node* was = over.get()) sendLeave(was, nullptr, id, pos, t);
  if (drag_ && drag_->pointerId == id) drag_.reset();
}

void Dispatcher::gesture(Event e) {
  if (e.type != EventType::Pinch && e.type != EventType::Rotate && e.type != EventType::Swipe)
    return;
  if (!saneFactor(e.scaleX) || !saneFactor(e.scaleY) || !saneNumber(e.rotation)) return;
  e.target = targetAt(e.stagePos);
  e.currentTarget = nullptr;
  e.propagationStopped = e.immediateStopped = e.defaultPrevented = false;
  bubble(e);
}

void Dispatcher::gestures(const GestureEvents& events) {
  for (const Event& e : events) gesture(e);
}

bool Dispatcher::sendToStage(EventType type, Key key, std::int64_t t) {
  Event e;
  e.type = type;
  e.key = key;
  e.target = &stage_;
  e.timeMs = t;
  bubble(e);
  return e.defaultPrevented;
}

bool Dispatcher::keyDown(Key key, std::int64_t t) { return sendToStage(EventType::KeyDown, key, t); }
bool Dispatcher::deactivate(std::int64_t t) { return sendToStage(EventType::Deactivate, Key::None, t); }
bool Dispatcher::exiting(std::int64_t t) { return sendToStage(EventType::Exiting, Key::None, t); }

void Dispatcher::startDrag(Node* node, bool lockCenter, std::optional<QRectF> bounds) {
  if (!node || !node->parent()) return;
  Drag d;
  d.node = node->ref();
  d.pointerId = dispatchingPointer_.value_or(lastDownPointer_);
  d.lockCenter = lockCenter;
  d.bounds = bounds;
  if (bounds && !(std::isfinite(bounds->x()) && std::isfinite(bounds->y()) &&
                  std::isfinite(bounds->width()) && std::isfinite(bounds->height())))
    d.bounds = QRectF(node->x(), node->y(), 0, 0);  // nonsense bounds: the node stays put
  auto finger = lastPos_.find(d.pointerId);
  auto local = finger != lastPos_.end() ? toLocal(*node->parent(), finger->second) : std::nullopt;
  d.offset = local ? QPointF(node->x(), node->y()) - *local : QPointF();
  drag_ = d;
  if (lockCenter && finger != lastPos_.end()) moveDrag(finger->second);
}

void Dispatcher::stopDrag() { drag_.reset(); }

}  // namespace stage
