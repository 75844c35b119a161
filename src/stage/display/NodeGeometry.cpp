// Node geometry: bounds, coordinate conversion and hit testing.
#include <algorithm>
#include <cmath>
#include <optional>

#include "stage/display/Node.h"

namespace stage {

namespace {
// QRectF::united drops zero-area boxes; a hairline or a point still has a place.
QRectF unitedKeep(const QRectF& a, const QRectF& b) {
  return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// Returns nullopt rather than a null box for an empty subtree, so an empty child does not pull its
// parent's bounds towards (0, 0). Invisible children and masks are counted too.
std::optional<QRectF> boundsOf(const Node& n) {
  std::optional<QRectF> acc;
  auto add = [&](const QRectF& r) { acc = acc ? unitedKeep(*acc, r) : r; };
  if (n.graphics().hasBounds()) add(n.graphics().bounds());
  const QRectF c = n.contentBounds();
  if (!c.isNull()) add(c);
  if (const Node* cn = n.contentNode()) {
    // Each box comes back in the child's own space and must go through the child's matrix before
    // it joins the union: a box from 0 to 10 under scale 2 and x 5 covers 5 to 25 here.
    if (auto b = boundsOf(*cn)) add(cn->matrix().mapRect(*b));
  }
  for (const auto& ch : n.children()) {
    if (auto b = boundsOf(*ch)) add(ch->matrix().mapRect(*b));
  }
  return acc;
}
}  // namespace

void Node::drawContent(QPainter&, RenderQuality) const {}
QRectF Node::contentBounds() const { return {}; }
bool Node::hitTestContent(const QPointF&) const { return false; }

QRectF Node::localBounds() const { return boundsOf(*this).value_or(QRectF()); }

Matrix Node::concatenatedMatrix() const {
  Matrix m = matrix();
  // The order matters: a point goes through this node's matrix first, then through each
  // ancestor's, outwards to the root.
  for (const Node* p = parent_; p; p = p->parent_) m = m.then(p->matrix());
  return m;
}

std::optional<Matrix> Node::transformTo(const Node* space) const {
  const Matrix toRoot = concatenatedMatrix();
  if (!space) return toRoot;
  // Answered before the inversion, so a node scaled to zero still converts to itself.
  if (space == this) return Matrix();
  auto inv = space->concatenatedMatrix().inverted();
  if (!inv) return std::nullopt;
  return toRoot.then(*inv);
}

QRectF Node::getBounds(const Node* space) const {
  const QRectF lb = localBounds();
  auto m = transformTo(space);
  if (!m) return {};
  // An empty node still has a place: the result is a box of zero size at the node's origin, not a
  // null box at (0, 0) of the target space.
  if (lb.isNull()) return QRectF(m->map(QPointF()), QSizeF());
  return m->mapRect(lb);
}

QPointF Node::localToGlobal(const QPointF& p) const { return concatenatedMatrix().map(p); }

QPointF Node::globalToLocal(const QPointF& p) const {
  auto inv = concatenatedMatrix().inverted();
  // A singular matrix has no inverse; the NaN point fails the isfinite checks in hitsLocal, so it
  // hits nothing there.
  return inv ? inv->map(p) : QPointF(qQNaN(), qQNaN());
}

bool Node::ownContentHits(const QPointF& local) const {
  if (graphics_.hitTest(local) || hitTestContent(local)) return true;
  if (const Node* cn = contentNode()) {
    auto inv = cn->matrix().inverted();
    if (inv && cn->hitsLocal(inv->map(local))) return true;
  }
  return false;
}

bool Node::hitsLocal(const QPointF& local) const {
  if (!visible_ || !std::isfinite(local.x()) || !std::isfinite(local.y())) return false;
  if (const Node* m = mask_.get()) {
    // The mask may sit anywhere in the tree, so the point travels through the root's space to
    // reach it.
    if (!m->hitTestPoint(localToGlobal(local), true)) return false;
  }
  if (ownContentHits(local)) return true;
  for (const auto& ch : children_) {
    // A mask child shows nothing of its own, so it must not produce a hit, although boundsOf still
    // counts its box.
    if (ch->isMask()) continue;
    auto inv = ch->matrix().inverted();
    if (inv && ch->hitsLocal(inv->map(local))) return true;
  }
  return false;
}

bool Node::hitTestPoint(const QPointF& global, bool shapeFlag) const {
  // The box test ignores visibility; only the shape test below looks at it, for the ancestors here
  // and for the node itself in hitsLocal.
  if (!shapeFlag) return getBounds(nullptr).contains(global);
  const QPointF local = globalToLocal(global);
  // Invisible ancestors hide the node as well.
  for (const Node* p = parent_; p; p = p->parent_)
    if (!p->visible_) return false;
  return hitsLocal(local);
}

// Keeps two answers apart: `hit` says something lies under the point, `target` says who takes the
// input. A hit without a target lets the parent claim it: a Picture is not interactive, so a click
// on one goes to the enclosing node if that takes input.
Node::Probe Node::probe(const QPointF& local, const QPointF& global) {
  if (!visible_ || isMask() || !std::isfinite(local.x()) || !std::isfinite(local.y())) return {};
  if (const Node* m = mask_.get()) {
    if (!m->hitTestPoint(global, true)) return {};
  }
  const bool takes = mouseEnabled_ && interactive();
  // A hit area replaces the node's own content and children altogether; it is tested even where
  // the node itself draws nothing.
  if (const Node* ha = hitArea_.get()) {
    const bool hit = ha->hitTestPoint(global, true);
    return {hit, hit && takes ? this : nullptr};
  }
  // Children are stored bottom first, so this runs backwards to let the topmost one win.
  for (int i = numChildren() - 1; i >= 0; --i) {
    Node* ch = children_[i].get();
    auto inv = ch->matrix().inverted();
    if (!inv) continue;
    const Probe r = ch->probe(inv->map(local), global);
    if (!r.hit) continue;
    // With mouseChildren off, a hit on any child counts as a hit on this node, whichever
    // descendant would have taken it.
    if (!mouseChildren_) return {true, takes ? this : nullptr};
    if (r.target) return r;
    // The child was hit but takes no input itself: the hit is ours, or passes through.
    if (takes) return {true, this};
  }
  if (ownContentHits(local)) return {true, takes ? this : nullptr};
  return {};
}

Node* Node::interactiveTargetAt(const QPointF& global) {
  auto inv = concatenatedMatrix().inverted();
  if (!inv) return nullptr;
  return probe(inv->map(global), global).target;
}

}  // namespace stage
