/*
 * Holds the display tree together: nodes own their children, carry transform and appearance, and
 * deliver events to their listeners. Property setters call willChange while the old value is still
 * in place; it walks up to the root, marks the cached pictures that contain the node as stale and
 * lets the stage, if there is one, note the change. Adding or removing a child also notifies its
 * whole subtree. Listeners may alter the tree or the listener lists while they run, so those loops
 * work on snapshots and check each entry again before using it.
 */
#include "stage/display/Node.h"

#include <algorithm>
#include <cmath>

#include "stage/Stage.h"
#include "stage/render/LayerCache.h"

namespace stage {

ListenerId Node::nextListenerId_ = 1;

// alive_ is a shared slot holding this node's address. The destructor sets it to null, so holders
// of the slot can tell that the node is gone.
Node::Node() : graphics_(this), alive_(std::make_shared<Node*>(this)) {}
Node::Node(QString name) : Node() { name_ = std::move(name); }

// The node's own slot is cleared first, then its mask is released, and the children are destroyed
// last.
Node::~Node() {
  // Children go first so their alive tokens expire before ours.
  *alive_ = nullptr;
  if (Node* m = mask_.get()) m->maskUsers_--;
  // Children lose their parent link before they are destroyed, so nothing run by their destructors
  // can walk up into this half-destroyed node.
  for (auto& c : children_) c->parent_ = nullptr;
  children_.clear();
}

void Node::setLayerCache(std::unique_ptr<LayerCache> c) const { cache_ = std::move(c); }

// ---------------------------------------------------------------- change bookkeeping

void Node::willChange(Change kind) {
  // A move or a change of alpha leaves the node's own cached picture usable. The caches of its
  // ancestors contain the node, so they go stale for any kind of change.
  if (kind == Change::Content) cacheValid_ = false;
  Stage* s = nullptr;
  for (Node* a = this; a; a = a->parent_) {
    if (a != this) a->cacheValid_ = false;
    // Only the root is asked for a stage. In a detached tree s stays null and just the cache flags
    // change.
    if (!a->parent_) s = a->asStage();
  }
  if (s) s->noteChange(*this);
}

void Node::contentWillChange() { willChange(Change::Content); }

void Node::contentWillChangeIn(const QRectF& localArea) {
  cacheValid_ = false;
  Stage* s = nullptr;
  for (Node* a = this; a; a = a->parent_) {
    if (a != this) a->cacheValid_ = false;
    if (!a->parent_) s = a->asStage();
  }
  // The stage works in its own units, so the local area is mapped through all ancestors first.
  if (s) s->noteChangeIn(*this, concatenatedMatrix().mapRect(localArea));
}

Stage* Node::stage() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return const_cast<Node*>(n)->asStage();
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

// ---------------------------------------------------------------- children

void Node::insertChild(std::unique_ptr<Node> child, int index) {
  // Refuses null, the node itself and any of its ancestors, which would close a loop in the tree.
  // A refused child is destroyed, since this call owns it.
  if (!child || child.get() == this || child->contains(this)) return;
  index = std::clamp(index, 0, numChildren());
  Node* raw = child.get();
  children_.insert(children_.begin() + index, std::move(child));
  raw->parent_ = this;
  // Called after parent_ is set, because the walk must reach the new ancestors and their stage.
  raw->willChange(Change::Transform);
  if (stage()) raw->notifyStage(true);
}

std::unique_ptr<Node> Node::remove(Node* child) {
  const int i = indexOf(child);
  return i < 0 ? nullptr : removeAt(i);
}

std::unique_ptr<Node> Node::removeAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  Node* raw = children_[index].get();
  const bool onStage = stage() != nullptr;
  // The child is still attached here, so the stage can be reached and listeners still see the
  // parent.
  raw->willChange(Change::Transform);
  if (onStage) raw->notifyStage(false);
  // Listeners of RemovedFromStage may have changed the list.
  const int i = indexOf(raw);
  // A listener has already taken the child out, so there is nothing left to hand over.
  if (i < 0) return nullptr;
  std::unique_ptr<Node> out = std::move(children_[i]);
  children_.erase(children_.begin() + i);
  out->parent_ = nullptr;
  cacheValid_ = false;
  return out;
}

void Node::removeAll() {
  while (!children_.empty()) removeAt(numChildren() - 1);
}

void Node::notifyStage(bool added) {
  // Collect first: listeners may change the tree.
  std::vector<NodeRef> subtree;
  // Parents come before their children, and children in list order.
  std::function<void(Node&)> walk = [&](Node& n) {
    subtree.push_back(n.ref());
    for (auto& c : n.children_) walk(*c);
  };
  walk(*this);
  for (auto& r : subtree) {
    Node* n = r.get();
    // A listener called earlier in this loop may have destroyed the node.
    if (!n) continue;
    n->onStageChanged();
    Event e;
    e.type = added ? EventType::AddedToStage : EventType::RemovedFromStage;
    e.target = n;
    n->dispatchEvent(e);
  }
}

bool Node::setIndex(Node* child, int index) {
  const int i = indexOf(child);
  if (i < 0) return false;
  // The index counts after the child has been taken out: moving A to 2 in A, B, C, D gives B, C,
  // A, D.
  index = std::clamp(index, 0, numChildren() - 1);
  if (i == index) return true;
  child->willChange(Change::Transform);
  auto owned = std::move(children_[i]);
  children_.erase(children_.begin() + i);
  children_.insert(children_.begin() + index, std::move(owned));
  return true;
}

int Node::indexOf(const Node* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

// A node that is not a child gets index -1, which swapAt rejects.
bool Node::swap(Node* a, Node* b) { return swapAt(indexOf(a), indexOf(b)); }

bool Node::swapAt(int i, int j) {
  if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren()) return false;
  if (i == j) return true;
  children_[i]->willChange(Change::Transform);
  children_[j]->willChange(Change::Transform);
  std::swap(children_[i], children_[j]);
  return true;
}

Node* Node::at(int index) const {
  return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

// Looks at direct children only and returns the first match.
Node* Node::byName(const QString& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// A node contains itself, so this is true for node == this and false for null.
bool Node::contains(const Node* node) const {
  for (const Node* n = node; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

// ---------------------------------------------------------------- transform

void Node::setX(double v) {
  // Unchanged values return before willChange and cause no repaint. NaN and infinity are refused
  // so they cannot spread through the matrix to the children.
  if (v == x_ || !std::isfinite(v)) return;
  willChange(Change::Transform);
  x_ = v;
}

void Node::setY(double v) {
  if (v == y_ || !std::isfinite(v)) return;
  willChange(Change::Transform);
  y_ = v;
}

void Node::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void Node::setScaleX(double v) {
  if (v == scaleX_ || !std::isfinite(v)) return;
  willChange(Change::Transform);
  scaleX_ = v;
}

void Node::setScaleY(double v) {
  if (v == scaleY_ || !std::isfinite(v)) return;
  willChange(Change::Transform);
  scaleY_ = v;
}

double Node::rotation() const { return normalizeDegrees(skewY_); }

// With skewX_ 10 and skewY_ 0, turning to 30 gives 40 and 30. rotation() reads skewY_ alone.
void Node::setRotation(double degrees) {
  if (!std::isfinite(degrees)) return;
  const double r = normalizeDegrees(degrees);
  if (r == rotation() && skewY_ == r) return;
  willChange(Change::Transform);
  // Turning keeps the difference between the two skew angles (the skew itself).
  skewX_ = normalizeDegrees(skewX_ + (r - skewY_));
  skewY_ = r;
}

Matrix Node::matrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, skewX_, skewY_); }

void Node::setMatrix(const Matrix& m) {
  // One bad number rejects the whole matrix, so no half-applied state remains. The matrix itself
  // is not stored; matrix() rebuilds it from the parts set below.
  if (!std::isfinite(m.a) || !std::isfinite(m.b) || !std::isfinite(m.c) || !std::isfinite(m.d) ||
      !std::isfinite(m.tx) || !std::isfinite(m.ty))
    return;
  willChange(Change::Transform);
  x_ = m.tx;
  y_ = m.ty;
  scaleX_ = m.scaleX();
  scaleY_ = m.scaleY();
  skewX_ = normalizeDegrees(m.skewXDegrees());
  skewY_ = normalizeDegrees(m.skewYDegrees());
}

// Measured in the parent's space, so rotation counts: 100 x 50 content turned by 90 degrees has
// width 50.
double Node::width() const { return matrix().mapRect(localBounds()).width(); }
double Node::height() const { return matrix().mapRect(localBounds()).height(); }

void Node::setWidth(double w) {
  if (!std::isfinite(w)) return;
  const QRectF lb = localBounds();
  // Without local width no scale could produce the wanted size.
  if (lb.width() <= 0) return;
  const double cur = width();
  if (cur > 0) {
    // Scales in proportion to the present width: 200 wide at scale 2, asked for 50, gives 0.5.
    setScaleX(scaleX_ * w / cur);
  } else {
    // At scale 0 there is no present width to compare with, so the local width is used and the
    // node can grow back.
    setScaleX(w / lb.width());
  }
}

void Node::setHeight(double h) {
  if (!std::isfinite(h)) return;
  const QRectF lb = localBounds();
  if (lb.height() <= 0) return;
  const double cur = height();
  if (cur > 0) {
    setScaleY(scaleY_ * h / cur);
  } else {
    setScaleY(h / lb.height());
  }
}

void Node::setRotationX(double v) {
  if (v == rotX_ || !std::isfinite(v)) return;
  willChange(Change::Transform);
  rotX_ = v;
}
void Node::setRotationY(double v) {
  if (v == rotY_ || !std::isfinite(v)) return;
  willChange(Change::Transform);
  rotY_ = v;
}
void Node::setRotationZ(double v) {
  if (v == rotZ_ || !std::isfinite(v)) return;
  willChange(Change::Transform);
  rotZ_ = v;
}
void Node::setZ(double v) {
  if (v == z_ || !std::isfinite(v)) return;
  willChange(Change::Transform);
  z_ = v;
}
void Node::setProjection(std::optional<ProjectionSettings> p) {
  willChange(Change::Content);
  projection_ = p;
}

// ---------------------------------------------------------------- appearance

void Node::setAlpha(double a) {
  if (!std::isfinite(a)) return;
  // Clamped before comparing, so setting 1.5 on an opaque node changes nothing.
  a = std::clamp(a, 0.0, 1.0);
  if (a == alpha_) return;
  willChange(Change::Appearance);
  alpha_ = a;
}

void Node::setVisible(bool v) {
  if (v == visible_) return;
  willChange(Change::Appearance);
  visible_ = v;
}

void Node::setBlendMode(BlendMode m) {
  if (m == blend_) return;
  willChange(Change::Appearance);
  blend_ = m;
}

void Node::setFilters(const FilterList& list) {
  // This first call covers the area reached by the old filters.
  willChange(Change::Content);
  filters_ = list;
  willChange(Change::Content);  // the new reach may be larger than the old
}

void Node::setCached(bool c) {
  if (c == cached_) return;
  willChange(Change::Appearance);
  cached_ = c;
  if (!c) cache_.reset();
}

void Node::setMask(Node* m) {
  if (m == mask_.get()) return;
  willChange(Change::Appearance);
  if (Node* old = mask_.get()) {
    // The mask node is marked as changed as well, because its maskUsers_ count changes with it. A
    // mask that has died yields null here and needs no update.
    old->willChange(Change::Appearance);
    old->maskUsers_--;
  }
  mask_ = m ? m->ref() : NodeRef();
  if (m) {
    m->willChange(Change::Appearance);
    m->maskUsers_++;
  }
}

// ---------------------------------------------------------------- listeners

ListenerId Node::addEventListener(EventType type, Listener fn) {
  // The counter is shared by all nodes, so an id from one node does not match a listener on
  // another.
  const ListenerId id = nextListenerId_++;
  // Held by shared_ptr so that a listener which removes itself keeps its function alive until the
  // call returns.
  listeners_.push_back({id, type, std::make_shared<Listener>(std::move(fn))});
  return id;
}

void Node::removeEventListener(ListenerId id) {
  std::erase_if(listeners_, [&](const ListenerEntry& e) { return e.id == id; });
}

void Node::removeEventListeners(EventType type) {
  std::erase_if(listeners_, [&](const ListenerEntry& e) { return e.type == type; });
}

bool Node::hasEventListener(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const ListenerEntry& e) { return e.type == type; });
}

bool Node::hasListener(ListenerId id) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const ListenerEntry& e) { return e.id == id; });
}

std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> Node::listeners(EventType type) const {
  std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> out;
  for (auto& e : listeners_)
    if (e.type == type) out.emplace_back(e.id, e.fn);
  return out;
}

void Node::dispatchEvent(Event& e) {
  if (!e.target) e.target = this;
  NodeRef self = ref();
  for (auto& [id, fn] : listeners(e.type)) {
    Node* me = self.get();
    // Skips the rest if a listener destroyed this node, and skips listeners removed since the
    // snapshot. Listeners added meanwhile wait for the next dispatch.
    if (!me || !me->hasListener(id)) continue;
    e.currentTarget = me;
    (*fn)(e);
    if (e.immediateStopped) break;
  }
}

}  // namespace stage
