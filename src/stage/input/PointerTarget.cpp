#include "stage/input/PointerTarget.h"

#include <cmath>
#include <optional>

#include "stage/display/Node.h"

namespace stage {
namespace {

struct Probe {
  bool hit = false;
  Node* target = nullptr;
};

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

std::optional<QPointF> intoChild(const Node& child, QPointF parentLocal) {
  auto inv = child.matrix().inverted();
  if (!inv) return std::nullopt;
  const QPointF p = inv->map(parentLocal);
  return finite(p) ? std::optional(p) : std::nullopt;
}

// Geometry only: does the subtree paint at this point? Hit areas are tested with
// honorVisible off, since they are usually hidden.
bool paints(const Node& n, QPointF local, QPointF rootPos, bool honorVisible) {
  if (!finite(local)) return false;
  if (honorVisible && !n.visible()) return false;
  if (const Node* m = n.mask(); m && !m->hitTestPoint(rootPos, true)) return false;
  if (n.graphics().hitTest(local) || n.hitTestContent(local)) return true;
  if (const Node* cn = n.contentNode())
    if (auto p = intoChild(*cn, local); p && paints(*cn, *p, rootPos, honorVisible)) return true;
  for (const auto& ch : n.children()) {
    if (ch->isMask()) continue;
    if (auto p = intoChild(*ch, local); p && paints(*ch, *p, rootPos, honorVisible)) return true;
  }
  return false;
}

bool hitAreaHits(const Node& owner, const Node& area, QPointF ownerLocal, QPointF rootPos) {
  if (area.stage() && area.stage() == owner.stage()) {
    auto inv = area.concatenatedMatrix().inverted();
    return inv && paints(area, inv->map(rootPos), rootPos, false);
  }
  // A hit area outside the owner's tree is read in the owner's own coordinates.
  auto p = intoChild(area, ownerLocal);
  return p && paints(area, *p, rootPos, false);
}

Probe probe(Node& n, QPointF local, QPointF rootPos) {
  if (!finite(local) || !n.visible() || n.isMask()) return {};
  if (const Node* m = n.mask(); m && !m->hitTestPoint(rootPos, true)) return {};
  const bool takes = n.mouseEnabled() && n.interactive();
  if (const Node* area = n.hitArea()) {
    if (!hitAreaHits(n, *area, local, rootPos) || !takes) return {};
    return {true, &n};
  }
  if (!n.mouseChildren()) {
    if (!takes || !paints(n, local, rootPos, true)) return {};
    return {true, &n};
  }
  for (int i = n.numChildren() - 1; i >= 0; --i) {
    Node* ch = n.at(i);
    auto p = intoChild(*ch, local);
    if (!p) continue;
    const Probe r = probe(*ch, *p, rootPos);
    if (r.target) return r;
    if (r.hit) {  // a plain shape or bitmap of ours was hit
      if (takes) return {true, &n};
      if (n.mouseEnabled()) return {true, nullptr};
    }
  }
  if (n.graphics().hitTest(local) || n.hitTestContent(local)) {
    if (takes) return {true, &n};
    // Not a target of its own kind: the parent takes it. Switched off: see-through.
    return {n.mouseEnabled(), nullptr};
  }
  if (const Node* cn = n.contentNode()) {
    if (auto p = intoChild(*cn, local); p && paints(*cn, *p, rootPos, true)) {
      if (takes) return {true, &n};
      return {n.mouseEnabled(), nullptr};
    }
  }
  return {};
}

}  // namespace

Node* pointerTargetAt(Node& root, QPointF rootPos) {
  if (!finite(rootPos)) return nullptr;
  auto inv = root.matrix().inverted();
  if (!inv) return nullptr;
  return probe(root, inv->map(rootPos), rootPos).target;
}

}  // namespace stage
