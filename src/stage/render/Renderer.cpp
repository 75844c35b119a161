#include "stage/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "stage/display/Node.h"
#include "stage/geom/ProjectionRender.h"
#include "stage/render/LayerCache.h"

namespace stage {

namespace {

Renderer::ThreeDHook& hookSlot() {
  // 3D nodes are drawn by the projection path unless a test puts another hook in.
  static Renderer::ThreeDHook hook = &ProjectionRender::draw;
  return hook;
}
int gCacheRenders = 0;

// Layers bigger than this are drawn only where they are seen.
constexpr long long kMaxLayerPixels = 4096LL * 4096LL;
// Antialiased edges reach half a pixel past the geometry.
constexpr double kEdge = 1.0;

bool usable(const QTransform& t) {
  if (!std::isfinite(t.m11()) || !std::isfinite(t.m12()) || !std::isfinite(t.m21()) || !std::isfinite(t.m22()) ||
      !std::isfinite(t.dx()) || !std::isfinite(t.dy()))
    return false;
  const double s = std::max({std::abs(t.m11()), std::abs(t.m12()), std::abs(t.m21()), std::abs(t.m22())});
  return s > 0 && std::abs(t.m11() * t.m22() - t.m12() * t.m21()) > 1e-12 * s * s;
}

QRectF unite(const std::optional<QRectF>& a, const QRectF& b) {
  if (!a) return b;
  return QRectF(QPointF(std::min(a->left(), b.left()), std::min(a->top(), b.top())),
                QPointF(std::max(a->right(), b.right()), std::max(a->bottom(), b.bottom())));
}

QMargins reachOf(const Node& n, double sx, double sy) {
  QMargins m;
  for (const auto& f : n.filters()) m += f->reach(sx, sy);
  return m;
}

// Device box of a node's drawing given its own node-to-device transform.
std::optional<QRectF> visualOwn(const Node& n, const QTransform& t, double sx, double sy);

std::optional<QRectF> visualChild(const Node& c, const QTransform& parent, double sx, double sy) {
  if (!c.visible() || c.isMask()) return std::nullopt;
  if (c.has3D()) {  // the projected outline
    const QRectF b = ProjectionRender::bounds(c, parent, sx, sy);
    if (b.isEmpty()) return std::nullopt;
    return b;
  }
  const QTransform t = c.matrix().toTransform() * parent;
  if (!usable(t)) return std::nullopt;
  return visualOwn(c, t, sx, sy);
}

std::optional<QRectF> visualOwn(const Node& n, const QTransform& t, double sx, double sy) {
  std::optional<QRectF> acc;
  if (n.graphics().hasBounds()) acc = unite(acc, t.mapRect(n.graphics().bounds()));
  const QRectF cb = n.contentBounds();
  if (!cb.isNull()) acc = unite(acc, t.mapRect(cb));
  if (const Node* cn = n.contentNode())
    if (auto b = visualChild(*cn, t, sx, sy)) acc = unite(acc, *b);
  for (const auto& c : n.children())
    if (auto b = visualChild(*c, t, sx, sy)) acc = unite(acc, *b);
  if (!acc) return std::nullopt;
  const QMargins r = reachOf(n, sx, sy);
  return acc->adjusted(-r.left() - kEdge, -r.top() - kEdge, r.right() + kEdge, r.bottom() + kEdge);
}

void setHints(QPainter& p, const RenderOptions& o) {
  const bool best = o.quality == RenderQuality::Best;
  p.setRenderHint(QPainter::Antialiasing, best);
  p.setRenderHint(QPainter::TextAntialiasing, best);
  p.setRenderHint(QPainter::SmoothPixmapTransform, o.smoothAll);
}

void drawNode(const Node& n, QPainter& p, const QTransform& parentToDevice, double opacity, const RenderOptions& o);

// The node's own drawing and children, under t, at the given opacity, with no filter,
// mask or blend of its own.
void drawFlat(const Node& n, QPainter& p, const QTransform& t, double opacity, const RenderOptions& o) {
  p.setTransform(t);
  p.setOpacity(opacity);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  setHints(p, o);
  if (!n.graphics().empty()) n.graphics().draw(p, o.quality == RenderQuality::Best || o.smoothAll);
  p.save();
  n.drawContent(p, o.quality);
  p.restore();
  if (const Node* cn = n.contentNode()) drawNode(*cn, p, t, opacity, o);
  for (const auto& c : n.children()) drawNode(*c, p, t, opacity, o);
}

QPainter::CompositionMode modeOf(BlendMode b) {
  switch (b) {
    case BlendMode::Alpha: return QPainter::CompositionMode_DestinationIn;
    case BlendMode::Erase: return QPainter::CompositionMode_DestinationOut;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

struct Layer {
  QImage image;
  QPoint origin;
};

// Draws the node's content and filters offscreen under t. `visible` limits the work to
// what can be seen (ignored for cached layers, which must be whole to be reused).
Layer drawLayer(const Node& n, const QTransform& t, const RenderOptions& o, bool forCache) {
  auto vb = visualOwn(n, t, o.deviceScaleX, o.deviceScaleY);
  if (!vb) return {};
  QRectF area = *vb;
  const QMargins reach = reachOf(n, o.deviceScaleX, o.deviceScaleY);
  if (!forCache && !o.cullRect.isEmpty()) {
    // Filters pull pixels from up to their reach away, so draw that much more.
    area &= o.cullRect.adjusted(-reach.left() * 2 - kEdge, -reach.top() * 2 - kEdge, reach.right() * 2 + kEdge,
                                reach.bottom() * 2 + kEdge);
  }
  QRect r = area.toAlignedRect();
  if (r.isEmpty()) return {};
  if (static_cast<long long>(r.width()) * r.height() > kMaxLayerPixels) {
    if (forCache || o.cullRect.isEmpty()) return {};
    r &= o.cullRect.toAlignedRect().adjusted(-reach.left(), -reach.top(), reach.right(), reach.bottom());
    if (r.isEmpty() || static_cast<long long>(r.width()) * r.height() > kMaxLayerPixels) return {};
  }
  Layer L;
  L.image = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
  if (L.image.isNull()) return {};
  L.image.fill(Qt::transparent);
  L.origin = r.topLeft();
  RenderOptions inner = o;
  inner.cullRect = forCache ? QRectF() : (o.cullRect.isEmpty() ? QRectF() : area.translated(-r.topLeft()));
  {
    QPainter q(&L.image);
    drawFlat(n, q, t * QTransform::fromTranslate(-r.x(), -r.y()), 1.0, inner);
  }
  for (const auto& f : n.filters()) f->apply(L.image, o.deviceScaleX, o.deviceScaleY);
  return L;
}

Layer cachedLayer(const Node& n, const QTransform& t, const RenderOptions& o) {
  LayerCache* c = n.layerCache();
  const bool reusable = c && n.layerCacheValid() && c->quality == o.quality && c->deviceScaleX == o.deviceScaleX &&
                        c->deviceScaleY == o.deviceScaleY && c->transform.m11() == t.m11() &&
                        c->transform.m12() == t.m12() && c->transform.m21() == t.m21() &&
                        c->transform.m22() == t.m22();
  if (reusable) {
    // A pure move: the same pixels, shifted by whole device pixels.
    const QPointF shift(t.dx() - c->transform.dx(), t.dy() - c->transform.dy());
    return {c->image, c->origin + QPoint(static_cast<int>(std::lround(shift.x())),
                                         static_cast<int>(std::lround(shift.y())))};
  }
  Layer L = drawLayer(n, t, o, true);
  if (L.image.isNull()) return L;
  auto fresh = std::make_unique<LayerCache>();
  fresh->image = L.image;
  fresh->origin = L.origin;
  fresh->transform = t;
  fresh->quality = o.quality;
  fresh->deviceScaleX = o.deviceScaleX;
  fresh->deviceScaleY = o.deviceScaleY;
  fresh->renders = c ? c->renders + 1 : 1;
  n.setLayerCache(std::move(fresh));
  n.setLayerCacheValid(true);
  ++gCacheRenders;
  return L;
}

void applyMask(const Node& n, Layer& L, const QTransform& t, const RenderOptions& o) {
  const Node* m = n.mask();
  if (!m) return;
  QImage mask(L.image.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  auto toNode = m->transformTo(&n);
  if (toNode && m->visible()) {
    const QTransform mt = toNode->toTransform() * t * QTransform::fromTranslate(-L.origin.x(), -L.origin.y());
    if (usable(mt)) {
      QPainter q(&mask);
      RenderOptions mo = o;
      mo.cullRect = QRectF();
      drawFlat(*m, q, mt, 1.0, mo);
    }
  }
  QPainter q(&L.image);
  q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  q.drawImage(0, 0, mask);
}

void composite(QPainter& p, const Layer& L, double opacity, BlendMode blend) {
  if (opacity < 1 && (blend == BlendMode::Alpha || blend == BlendMode::Erase)) {
    // Qt's constant opacity blends these modes towards "no change" instead of scaling the
    // source alpha, so the alpha is scaled into a copy first.
    QImage faded(L.image.size(), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    {
      QPainter q(&faded);
      q.setOpacity(opacity);
      q.drawImage(0, 0, L.image);
    }
    composite(p, Layer{std::move(faded), L.origin}, 1.0, blend);
    return;
  }
  p.save();
  p.resetTransform();
  p.setOpacity(opacity);
  p.setCompositionMode(modeOf(blend));
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(L.origin, L.image);
  p.restore();
}

void drawWithEffects(const Node& n, QPainter& p, const QTransform& t, double opacity, BlendMode blend,
                     const RenderOptions& o) {
  const bool layered = !n.filters().empty() || n.mask() || blend != BlendMode::Normal ||
                       (n.cached() && o.useCaches);
  if (!layered) {
    drawFlat(n, p, t, opacity, o);
    return;
  }
  Layer L = (n.cached() && o.useCaches) ? cachedLayer(n, t, o) : drawLayer(n, t, o, false);
  if (L.image.isNull()) return;
  applyMask(n, L, t, o);
  composite(p, L, opacity, blend);
}

void drawNode(const Node& n, QPainter& p, const QTransform& parentToDevice, double opacity, const RenderOptions& o) {
  if (!n.visible() || n.isMask() || n.alpha() <= 0) return;
  const double op = opacity * n.alpha();
  if (n.has3D()) {
    if (const auto& hook = Renderer::threeDHook()) {
      Renderer::FlatDraw flat = [&n, &o](QPainter& q, const QTransform& nodeToDevice) {
        if (!usable(nodeToDevice)) return;
        RenderOptions fo = o;
        fo.cullRect = QRectF();
        drawWithEffects(n, q, nodeToDevice, 1.0, BlendMode::Normal, fo);
      };
      hook(p, n, parentToDevice, op, o, flat);
      return;
    }
  }
  const QTransform t = n.matrix().toTransform() * parentToDevice;
  if (!usable(t)) return;  // zero scale or a folded skew draws nothing
  if (!o.cullRect.isEmpty()) {
    auto vb = visualOwn(n, t, o.deviceScaleX, o.deviceScaleY);
    if (!vb || !vb->intersects(o.cullRect)) return;
  }
  drawWithEffects(n, p, t, op, n.blendMode(), o);
}

}  // namespace

void Renderer::setThreeDHook(ThreeDHook hook) { hookSlot() = std::move(hook); }
const Renderer::ThreeDHook& Renderer::threeDHook() { return hookSlot(); }
int Renderer::cacheRenders() { return gCacheRenders; }

void Renderer::renderTree(const Node& root, QPainter& p, const QTransform& rootParentToDevice,
                          const RenderOptions& options) {
  p.save();
  drawNode(root, p, rootParentToDevice, 1.0, options);
  p.restore();
}

void Renderer::renderContentOf(const Node& node, QPainter& p, const QTransform& nodeToDevice,
                               const RenderOptions& options) {
  if (!usable(nodeToDevice)) return;
  p.save();
  RenderOptions o = options;
  o.useCaches = false;
  // Filters and the mask stay; own transform, alpha, visibility and blend are ignored.
  drawWithEffects(node, p, nodeToDevice, 1.0, BlendMode::Normal, o);
  p.restore();
}

QRectF Renderer::visualBounds(const Node& node, const QTransform& t, double sx, double sy, bool asRoot) {
  std::optional<QRectF> b = asRoot ? (usable(t) ? visualOwn(node, t, sx, sy) : std::nullopt)
                                   : visualChild(node, t, sx, sy);
  return b.value_or(QRectF());
}

}  // namespace stage
