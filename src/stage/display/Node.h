#pragma once
// A node of the display tree: owns its children, has a transform, appearance properties,
// its own vector drawing and event listeners. Subclasses draw other content (bitmaps,
// text, art) through the content hooks.
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "stage/display/BlendMode.h"
#include "stage/display/Graphics.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/Filter.h"
#include "stage/geom/Matrix.h"
#include "stage/input/Event.h"

namespace stage {

class Stage;
struct LayerCache;

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Perspective of a node's 3D children: field of view in degrees, centre in the node's space.
struct ProjectionSettings {
  double fieldOfView = 55;
  QPointF projectionCenter{360, 640};
};

class Node {
 public:
  Node();
  explicit Node(QString name);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const QString& name() const { return name_; }
  void setName(const QString& n) { name_ = n; }

  // ---- children (bottom first) ----
  template <class T>
  T* add(std::unique_ptr<T> child) {
    T* raw = child.get();
    insertChild(std::move(child), numChildren());
    return raw;
  }
  template <class T>
  T* addAt(std::unique_ptr<T> child, int index) {
    T* raw = child.get();
    insertChild(std::move(child), index);
    return raw;
  }
  // Hands the child back to the caller; null when `child` is not a child of this node.
  std::unique_ptr<Node> remove(Node* child);
  std::unique_ptr<Node> removeAt(int index);
  void removeAll();
  // Moves a child to another index (clamped to the valid range).
  bool setIndex(Node* child, int index);
  int indexOf(const Node* child) const;
  bool swap(Node* a, Node* b);
  bool swapAt(int i, int j);
  Node* at(int index) const;
  Node* byName(const QString& name) const;  // first direct child with that name
  bool contains(const Node* node) const;    // this node or a descendant
  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }
  Stage* stage() const;  // the stage this node is attached to, or null
  Node* root();
  virtual Stage* asStage() { return nullptr; }

  // ---- transform ----
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  double rotation() const;  // degrees in (-180, 180]
  void setRotation(double degrees);
  double skewX() const { return skewX_; }
  double skewY() const { return skewY_; }
  Matrix matrix() const;
  void setMatrix(const Matrix& m);  // decomposes into the properties
  // Size of the bounds in the parent's space; setting rescales.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // ---- 3D (drawn by the projection path of the renderer) ----
  double rotationX() const { return rotX_; }
  double rotationY() const { return rotY_; }
  double rotationZ() const { return rotZ_; }
  double z() const { return z_; }
  void setRotationX(double v);
  void setRotationY(double v);
  void setRotationZ(double v);
  void setZ(double v);
  const std::optional<ProjectionSettings>& projection() const { return projection_; }
  void setProjection(std::optional<ProjectionSettings> p);
  bool has3D() const { return rotX_ != 0 || rotY_ != 0 || rotZ_ != 0 || z_ != 0 || projection_.has_value(); }

  // ---- appearance ----
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  BlendMode blendMode() const { return blend_; }
  void setBlendMode(BlendMode m);
  const FilterList& filters() const { return filters_; }
  void setFilters(const FilterList& list);  // copies the list and its filters
  bool cached() const { return cached_; }
  void setCached(bool c);
  Node* mask() const { return mask_.get(); }
  void setMask(Node* m);  // m stays where it is in the tree; it is drawn only as the mask
  bool isMask() const { return maskUsers_ > 0; }

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // ---- interaction ----
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  Node* hitArea() const { return hitArea_.get(); }
  void setHitArea(Node* n) { hitArea_ = n ? n->ref() : NodeRef(); }

  ListenerId addEventListener(EventType type, Listener fn);
  void removeEventListener(ListenerId id);
  void removeEventListeners(EventType type);
  bool hasEventListener(EventType type) const;
  bool hasListener(ListenerId id) const;
  // A snapshot of the listeners of a type, in the order they were added; a listener
  // removed meanwhile can be told apart with hasListener().
  std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners(EventType type) const;
  // Runs this node's own listeners of e.type (no bubbling); sets target if unset.
  void dispatchEvent(Event& e);

  NodeRef ref() const { return NodeRef(alive_); }

  // ---- geometry ----
  // Bounds of the content (own drawing, subclass content and all children) in this node's
  // space: strokes grow by half their width, filters are not counted. Null when empty.
  QRectF localBounds() const;
  // The same box mapped into `space` (null = the root's space).
  QRectF getBounds(const Node* space) const;
  // This node's space to the root's space (the stage's, when attached).
  Matrix concatenatedMatrix() const;
  // This node's space into `space`'s space; nullopt when some matrix on the way is singular.
  std::optional<Matrix> transformTo(const Node* space) const;
  QPointF localToGlobal(const QPointF& p) const;
  QPointF globalToLocal(const QPointF& p) const;
  // Point in the root's space. Without shapeFlag tests the bounds box; with it, the painted
  // geometry (fills and strokes whatever their alpha; invisible nodes never).
  bool hitTestPoint(const QPointF& global, bool shapeFlag) const;
  // Geometric hit of this subtree at a point in this node's space (visible nodes only,
  // masks honoured).
  bool hitsLocal(const QPointF& local) const;
  // The innermost node that takes pointer input at a point in the root's space, following
  // mouseEnabled, mouseChildren and hitArea; null when none.
  Node* interactiveTargetAt(const QPointF& global);

  // ---- content hooks for subclasses ----
  // Own content (drawn over the node's Graphics, under its children) in local space.
  virtual void drawContent(QPainter& p, RenderQuality quality) const;
  virtual QRectF contentBounds() const;
  virtual bool hitTestContent(const QPointF& local) const;
  // A subtree owned by the node and drawn under its children (a clip's current frame);
  // it is not one of the children.
  virtual const Node* contentNode() const { return nullptr; }
  // Whether the node itself can be the target of pointer events (bitmaps and plain shapes
  // pass their hits to their parent).
  virtual bool interactive() const { return true; }

  // Subclasses call this BEFORE their content changes, so the old area is repainted and
  // cached layers above are redrawn.
  void contentWillChange();
  // The same for a change confined to `localArea` of the content (local space): only that
  // area is repainted, so a node that grows bit by bit (a stroke being drawn) stays cheap.
  void contentWillChangeIn(const QRectF& localArea);

  // Renderer state: the cached layer of this node (null until first drawn cached).
  LayerCache* layerCache() const { return cache_.get(); }
  void setLayerCache(std::unique_ptr<LayerCache> c) const;
  bool layerCacheValid() const { return cacheValid_; }
  void setLayerCacheValid(bool v) const { cacheValid_ = v; }
  // Stage bookkeeping of pending damage for this frame.
  std::uint64_t damageFrame() const { return damageFrame_; }
  void setDamageFrame(std::uint64_t f) const { damageFrame_ = f; }

 protected:
  // Called when the node joins or leaves the stage (before the events go out).
  virtual void onStageChanged() {}
  void setContentParent(Node* contentChild) { if (contentChild) contentChild->parent_ = this; }

 private:
  friend class Graphics;
  enum class Change { Transform, Appearance, Content };
  void willChange(Change kind);
  void insertChild(std::unique_ptr<Node> child, int index);
  void notifyStage(bool added);
  void recompose();
  struct Probe {
    bool hit = false;
    Node* target = nullptr;
  };
  Probe probe(const QPointF& local, const QPointF& global);
  bool ownContentHits(const QPointF& local) const;

  QString name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Graphics graphics_;

  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, skewX_ = 0, skewY_ = 0;
  double rotX_ = 0, rotY_ = 0, rotZ_ = 0, z_ = 0;
  std::optional<ProjectionSettings> projection_;
  double alpha_ = 1;
  bool visible_ = true;
  BlendMode blend_ = BlendMode::Normal;
  FilterList filters_;
  bool cached_ = false;
  NodeRef mask_;
  int maskUsers_ = 0;
  NodeRef hitArea_;
  bool mouseEnabled_ = true;
  bool mouseChildren_ = true;

  struct ListenerEntry {
    ListenerId id;
    EventType type;
    std::shared_ptr<Listener> fn;
  };
  std::vector<ListenerEntry> listeners_;
  static ListenerId nextListenerId_;

  std::shared_ptr<Node*> alive_;
  mutable std::unique_ptr<LayerCache> cache_;
  mutable bool cacheValid_ = false;
  mutable std::uint64_t damageFrame_ = 0;
};

}  // namespace stage
