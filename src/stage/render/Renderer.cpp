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

// The largest offscreen image one layer is drawn into; a larger layer is drawn in tiles
// (or, when cached, kept only around what the screen shows).
constexpr long long kMaxLayerPixels = 4096LL * 4096LL;
constexpr int kTile = 2048;
// Filter outputs kept for reuse are at most this large; larger ones are drawn each frame.
constexpr long long kMaxFilterOutputPixels = 2048LL * 2048LL;
// A move counts as whole device pixels when it is within this of them. A drag by whole
// device pixels reaches the node through design units (the pointer divided by the device
// scale, then the parents' transforms), which leaves rounding noise of about 1e-13 pixels;
// the painter quantizes positions far more coarsely (1/64 of a pixel for edges, 1/65536
// for image sampling), so an offset this small does not show in what drawing again gives.
constexpr double kWholePixelSlack = 1e-7;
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
  QRect painted;  // the part of the image with any pixel that is not transparent
};

// The smallest rect of `img` outside which every pixel is transparent.
QRect paintedPart(const QImage& img) {
  const int w = img.width(), h = img.height();
  int top = h, bottom = -1, left = w, right = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    int x = 0;
    while (x < w && row[x] == 0) ++x;
    if (x == w) continue;
    int r = w - 1;
    while (r > x && row[r] == 0) --r;
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, x);
    right = std::max(right, r);
  }
  return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

long long pixels(const QRect& r) { return static_cast<long long>(r.width()) * r.height(); }

// What the painter can show, in device pixels: its whole target, narrowed to the cull rect.
QRect viewOf(const QPainter& p, const RenderOptions& o) {
  const QPaintDevice* d = p.device();
  QRect v = d ? QRect(0, 0, d->width(), d->height()) : QRect();
  if (!o.cullRect.isEmpty()) v &= o.cullRect.toAlignedRect();
  return v;
}

// Filters pull pixels from up to their reach away, so a part of a layer is drawn that much
// larger than what it must show (twice: the content reached into and what reaches out).
QRect grownByReach(const QRect& r, const QMargins& reach) {
  return r.adjusted(-2 * reach.left() - 1, -2 * reach.top() - 1, 2 * reach.right() + 1, 2 * reach.bottom() + 1);
}

// Draws the `area` (device pixels) of the node's content offscreen under t, with its
// filters. The caller keeps the area within kMaxLayerPixels.
Layer drawLayer(const Node& n, const QTransform& t, const RenderOptions& o, const QRect& area) {
  Layer L;
  if (area.isEmpty()) return L;
  L.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
  if (L.image.isNull()) return {};
  L.image.fill(Qt::transparent);
  L.origin = area.topLeft();
  RenderOptions inner = o;
  inner.cullRect = QRectF(QPointF(), QSizeF(area.size()));
  {
    QPainter q(&L.image);
    drawFlat(n, q, t * QTransform::fromTranslate(-area.x(), -area.y()), 1.0, inner);
  }
  for (const auto& f : n.filters()) f->apply(L.image, o.deviceScaleX, o.deviceScaleY);
  L.painted = paintedPart(L.image);
  return L;
}

void applyMask(const Node& n, Layer& L, const QTransform& t, const RenderOptions& o);
void composite(QPainter& p, const Layer& L, double opacity, BlendMode blend);

// Draws `shown` (device pixels) of a layered node straight to the painter, uncached: in one
// offscreen image, or in tiles with overlapping margins when it is too large for one.
void drawInParts(const Node& n, QPainter& p, const QTransform& t, double opacity, BlendMode blend,
                 const RenderOptions& o, const QRect& shown, const QRect& whole, const QMargins& reach) {
  if (shown.isEmpty()) return;
  const QRect area = grownByReach(shown, reach) & whole;
  if (pixels(area) <= kMaxLayerPixels) {
    Layer L = drawLayer(n, t, o, area);
    if (L.image.isNull()) return;
    applyMask(n, L, t, o);
    composite(p, L, opacity, blend);
    return;
  }
  for (int y = shown.top(); y <= shown.bottom(); y += kTile) {
    for (int x = shown.left(); x <= shown.right(); x += kTile) {
      const QRect core = QRect(x, y, kTile, kTile) & shown;
      const QRect part = grownByReach(core, reach) & whole;
      if (pixels(part) > kMaxLayerPixels) continue;  // a reach of thousands of pixels: nothing to spread
      Layer L = drawLayer(n, t, o, part);
      if (L.image.isNull()) continue;
      applyMask(n, L, t, o);
      L.image = L.image.copy(core.translated(-part.topLeft()));
      L.origin = core.topLeft();
      L.painted = L.image.rect();
      composite(p, L, opacity, blend);
    }
  }
}

bool sameLinear(const QTransform& a, const QTransform& b) {
  return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

bool sameKey(const LayerCache& c, LayerCache::Kind kind, const QTransform& t, const RenderOptions& o) {
  return !c.image.isNull() && c.kind == kind && c.quality == o.quality && c.deviceScaleX == o.deviceScaleX &&
         c.deviceScaleY == o.deviceScaleY && sameLinear(c.transform, t);
}

LayerCache& store(const Node& n, Layer& L, const QRect& complete, const QTransform& t, const RenderOptions& o,
                  LayerCache::Kind kind) {
  LayerCache* c = n.layerCache();
  auto fresh = std::make_unique<LayerCache>();
  fresh->image = L.image;
  fresh->origin = L.origin;
  fresh->complete = complete;
  fresh->painted = L.painted;
  fresh->transform = t;
  fresh->quality = o.quality;
  fresh->deviceScaleX = o.deviceScaleX;
  fresh->deviceScaleY = o.deviceScaleY;
  fresh->renders = c ? c->renders + 1 : 1;
  fresh->kind = kind;
  LayerCache& out = *fresh;
  n.setLayerCache(std::move(fresh));
  n.setLayerCacheValid(true);
  if (kind == LayerCache::Kind::Cached) ++gCacheRenders;
  return out;
}

// A node marked cached: its whole layer, reused shifted by whole device pixels on a move.
// A layer too large to keep whole keeps the part around the painter's target instead
// (with a margin, so short pans reuse it) and is drawn again when the part on screen
// leaves what it holds. A null layer means: draw it uncached.
Layer cachedLayer(const Node& n, const QTransform& t, const RenderOptions& o, const QRect& whole,
                  const QRect& shown, const QRect& target, const QMargins& reach) {
  LayerCache* c = n.layerCache();
  if (c && n.layerCacheValid() && sameKey(*c, LayerCache::Kind::Cached, t, o)) {
    const QPoint shift(static_cast<int>(std::lround(t.dx() - c->transform.dx())),
                       static_cast<int>(std::lround(t.dy() - c->transform.dy())));
    if (c->complete.translated(shift).contains(shown)) return {c->image, c->origin + shift, c->painted};
  }
  QRect area = whole, complete = whole;
  if (pixels(whole) > kMaxLayerPixels) {
    const int slack = std::max(target.width(), target.height()) / 4;
    complete = target.adjusted(-slack, -slack, slack, slack) & whole;
    area = grownByReach(complete, reach) & whole;
    if (pixels(area) > kMaxLayerPixels) {
      complete = target & whole;
      area = grownByReach(complete, reach) & whole;
    }
    if (pixels(area) > kMaxLayerPixels || !complete.contains(shown)) return {};
  }
  Layer L = drawLayer(n, t, o, area);
  if (L.image.isNull()) return L;
  store(n, L, complete, t, o, LayerCache::Kind::Cached);
  return L;
}

// A filtered node not marked cached: its filter output, reused while only its position
// changes by whole device pixels (give or take rounding noise), so what is reused is
// exactly what drawing it again would give. A sub-pixel move, a change of content,
// filters, linear transform, quality or device scale draws it again. Large layers are
// not kept.
Layer filterOutput(const Node& n, const QTransform& t, const RenderOptions& o, const QRect& whole) {
  if (pixels(whole) > kMaxFilterOutputPixels) return {};
  LayerCache* c = n.layerCache();
  if (c && n.layerCacheValid() && sameKey(*c, LayerCache::Kind::FilterOutput, t, o)) {
    const double sx = t.dx() - c->transform.dx(), sy = t.dy() - c->transform.dy();
    const QPoint shift(static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)));
    if (std::abs(sx - shift.x()) <= kWholePixelSlack && std::abs(sy - shift.y()) <= kWholePixelSlack &&
        c->complete.translated(shift) == whole) {
      c->touch();
      return {c->image, c->origin + shift, c->painted};
    }
  }
  Layer L = drawLayer(n, t, o, whole);
  if (L.image.isNull()) return L;
  // Only the painted part is kept: a glow's margins are mostly clear, and the frames
  // that reuse it read less memory.
  if (!L.painted.isEmpty() && L.painted != L.image.rect()) {
    L.image = L.image.copy(L.painted);
    L.origin += L.painted.topLeft();
    L.painted = L.image.rect();
  }
  store(n, L, whole, t, o, LayerCache::Kind::FilterOutput).touch();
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
    composite(p, Layer{std::move(faded), L.origin, L.painted}, 1.0, blend);
    return;
  }
  // Transparent pixels change nothing, except under the alpha blend, which clears there.
  const QRect part = blend == BlendMode::Alpha ? L.image.rect() : L.painted;
  if (part.isEmpty()) return;
  p.save();
  p.resetTransform();
  p.setOpacity(opacity);
  p.setCompositionMode(modeOf(blend));
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(L.origin + part.topLeft(), L.image, part);
  p.restore();
}

void drawWithEffects(const Node& n, QPainter& p, const QTransform& t, double opacity, BlendMode blend,
                     const RenderOptions& o) {
  const bool cached = n.cached() && o.useCaches;
  const bool layered = !n.filters().empty() || n.mask() || blend != BlendMode::Normal || cached;
  if (!layered) {
    drawFlat(n, p, t, opacity, o);
    return;
  }
  const auto vb = visualOwn(n, t, o.deviceScaleX, o.deviceScaleY);
  if (!vb) return;
  const QRect whole = vb->toAlignedRect();
  const QRect view = viewOf(p, o);
  const QRect shown = whole & view;
  if (shown.isEmpty()) return;
  const QMargins reach = reachOf(n, o.deviceScaleX, o.deviceScaleY);
  Layer L;
  if (cached) {
    L = cachedLayer(n, t, o, whole, shown, viewOf(p, RenderOptions{}), reach);
  } else if (o.useCaches && o.reuseFilterOutputs && !n.filters().empty() && blend != BlendMode::Alpha) {
    // (The alpha blend clears where the layer is clear, so it takes the whole layer.)
    L = filterOutput(n, t, o, whole);
  }
  if (L.image.isNull()) {
    drawInParts(n, p, t, opacity, blend, o, shown, whole, reach);
    return;
  }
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
