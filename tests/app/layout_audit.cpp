#include "layout_audit.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "stage/Stage.h"
#include "stage/display/Node.h"
#include "stage/text/TextField.h"

namespace layoutaudit {

namespace {

constexpr double kW = 720, kH = 1280;
constexpr int kStep = 4;  // sampling pitch of a control's area, design px
constexpr double kLargestControl = 720 * 200;  // design px²

struct Entry {
  stage::Node* node = nullptr;
  int order = 0;         // paint order: a higher one is drawn over a lower one
  bool reachable = true;  // every ancestor lets presses through to its children
};

// Every shown node, bottom first, with the clips' current frames.
void collect(stage::Node& n, bool reachable, const Options& o, std::vector<Entry>& out) {
  if (!n.visible() || n.alpha() <= 0 || n.isMask()) return;
  if (o.skip && o.skip(n)) return;
  out.push_back({&n, static_cast<int>(out.size()), reachable && n.mouseEnabled()});
  const bool below = reachable && n.mouseChildren();
  if (const stage::Node* content = n.contentNode()) collect(const_cast<stage::Node&>(*content), below, o, out);
  for (const auto& child : n.children()) collect(*child, below, o, out);
}

QString describe(const stage::Node* n) {
  QStringList path;
  for (const stage::Node* p = n; p && p->parent(); p = p->parent()) {
    if (p->name().isEmpty() && p != n) continue;
    path.prepend(p->name().isEmpty() ? QStringLiteral("?") : p->name());
    if (path.size() == 3) break;
  }
  QString s = path.join(QLatin1Char('/'));
  if (auto* f = dynamic_cast<const stage::TextField*>(n)) s += QStringLiteral(" \"%1\"").arg(f->text().left(40));
  return s;
}

bool related(const stage::Node* a, const stage::Node* b) { return a == b || a->contains(b) || b->contains(a); }

// Something laid over most of the screen on purpose: a palette's cover, the drawer, a
// full-screen sheet.
bool coversScreen(const stage::Node* n) {
  const QRectF b = n->getBounds(nullptr);
  return b.width() >= 600 && b.height() >= 800;
}

// A page taller than the screen, dragged up and down (the help page): its texts run past
// the screen's edges by design.
bool inScrollingContent(const stage::Node* n) {
  for (const stage::Node* p = n->parent(); p && p->parent(); p = p->parent())
    if (p->getBounds(nullptr).height() > kH + 100) return true;
  return false;
}

QString rectText(const QRectF& r) {
  return QStringLiteral("(%1, %2 .. %3, %4)")
      .arg(std::floor(r.left()))
      .arg(std::floor(r.top()))
      .arg(std::ceil(r.right()))
      .arg(std::ceil(r.bottom()));
}

class Screen {
 public:
  Screen(stage::Stage& st, const Options& o) : stage_(st) {
    collect(st, true, o, entries_);
    for (const Entry& e : entries_) order_[e.node] = e.order;
  }

  stage::Node* targetAt(QPointF p) {
    const auto key = std::make_pair(int(std::floor(p.x())), int(std::floor(p.y())));
    auto it = targets_.find(key);
    if (it != targets_.end()) return it->second;
    stage::Node* t = stage_.interactiveTargetAt(p);
    targets_.emplace(key, t);
    return t;
  }
  int orderOf(const stage::Node* n) const {
    auto it = order_.find(n);
    return it == order_.end() ? -1 : it->second;
  }
  const std::vector<Entry>& entries() const { return entries_; }

  // The topmost shown node over `below` at p that is not part of it.
  stage::Node* blockerAt(QPointF p, const stage::Node* below) const {
    const int from = orderOf(below);
    for (auto it = entries_.rbegin(); it != entries_.rend() && it->order > from; ++it) {
      stage::Node* n = it->node;
      if (related(n, below) || n->numChildren() > 0) continue;
      if (!n->getBounds(nullptr).contains(p)) continue;
      if (n->hitTestPoint(p, true)) return n;
    }
    return nullptr;
  }

  // The nodes a press can land on, with the points of the screen where they are hit.
  struct Control {
    stage::Node* node;
    int order;
    std::vector<QPointF> points;
  };
  std::vector<Control> controls() {
    std::vector<Control> out;
    for (const Entry& e : entries_) {
      stage::Node* n = e.node;
      if (!e.reachable || !n->interactive() || n->asStage() || n->parent() == &stage_) continue;
      const QRectF b = n->getBounds(nullptr).intersected(QRectF(0, 0, kW, kH));
      // Sheets and pages are what controls lie on, not controls a finger aims at.
      if (b.isEmpty() || coversScreen(n) || b.width() * b.height() > kLargestControl) continue;
      Control c{n, e.order, {}};
      for (double y = std::floor(b.top()) + kStep / 2.0; y < b.bottom(); y += kStep)
        for (double x = std::floor(b.left()) + kStep / 2.0; x < b.right(); x += kStep)
          if (n->hitTestPoint(QPointF(x, y), true)) c.points.push_back(QPointF(x, y));
      if (!c.points.empty()) out.push_back(std::move(c));
    }
    return out;
  }

 private:
  stage::Stage& stage_;
  std::vector<Entry> entries_;
  std::unordered_map<const stage::Node*, int> order_;
  std::map<std::pair<int, int>, stage::Node*> targets_;
};

struct Ink {
  QRectF box;
  std::vector<QPointF> points;  // a sample of the inked pixels' centres, every third
};

Ink inkSample(const stage::TextField& f) {
  Ink ink;
  if (f.text().isEmpty()) return ink;
  const QTransform m = f.concatenatedMatrix().toTransform();
  const QRectF frame = m.mapRect(QRectF(0, 0, f.fieldWidth(), f.fieldHeight()));
  const double reach = std::max(f.textWidth(), f.textHeight()) + 60;
  const QRect area = frame.adjusted(-reach, -reach, reach, reach)
                         .intersected(QRectF(-kW, -kH, 3 * kW, 3 * kH))
                         .toAlignedRect();
  if (area.isEmpty()) return ink;
  QImage img(area.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(m * QTransform::fromTranslate(-area.left(), -area.top()));
    f.textLayout().draw(p, QPointF(stage::TextField::kGutter, stage::TextField::kGutter - f.scrollY()));
  }
  int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (qAlpha(row[x]) < 96) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      if (x % 3 == 0 && y % 3 == 0) ink.points.push_back(QPointF(area.left() + x + 0.5, area.top() + y + 0.5));
    }
  }
  if (x1 >= 0) ink.box = QRectF(area.left() + x0, area.top() + y0, x1 - x0 + 1, y1 - y0 + 1);
  return ink;
}

}  // namespace

QRectF inkOf(const stage::Node& field) {
  const auto* f = dynamic_cast<const stage::TextField*>(&field);
  return f ? inkSample(*f).box : QRectF();
}

QStringList audit(stage::Stage& st, const Options& options) {
  QStringList faults;
  Screen screen(st, options);
  std::vector<Screen::Control> controls = screen.controls();

  std::unordered_map<const stage::Node*, const Screen::Control*> byNode;
  for (const Screen::Control& c : controls) byNode[c.node] = &c;
  // A control drawn on another one as on its plate: every point of it lies on the other.
  const auto liesWithin = [&](const stage::Node* top, const stage::Node* under) {
    auto it = byNode.find(top);
    if (it == byNode.end()) return false;
    int in = 0;
    for (const QPointF& p : it->second->points) in += under->hitTestPoint(p, true) ? 1 : 0;
    return in >= 0.9 * double(it->second->points.size());
  };

  // Controls: where one is hit, the press must reach it, not another control over it.
  for (const Screen::Control& c : controls) {
    std::map<stage::Node*, QRectF> over;
    std::map<stage::Node*, int> count;
    int live = 0;
    for (const QPointF& p : c.points) {
      stage::Node* t = screen.targetAt(p);
      if (t && (t == c.node || c.node->contains(t))) {
        ++live;
      } else if (!t || t->contains(c.node)) {
        // Something over it that takes no presses keeps them from it and hands them to an
        // ancestor: a caption laid over it, or a knob's track.
        // One that lies on the control whole, as a caption on its plate, is part of its look.
        stage::Node* b = screen.blockerAt(p, c.node);
        if (b && !coversScreen(b) &&
            !c.node->getBounds(nullptr).adjusted(-2, -2, 2, 2).contains(b->getBounds(nullptr))) {
          over[b] = over[b].united(QRectF(p, QSizeF(0.01, 0.01)));
          ++count[b];
        }
      } else if (screen.orderOf(t) > c.order && !coversScreen(t)) {
        over[t] = over[t].united(QRectF(p, QSizeF(0.01, 0.01)));
        ++count[t];
      }
    }
    if (live == 0) continue;  // entirely under a sheet laid over it: not on this screen
    for (const auto& [t, area] : over) {
      // Two outlines that touch share a strip a few pixels wide: no overlap a finger finds.
      if (count[t] < 2 || area.width() < 2 * kStep || area.height() < 2 * kStep) continue;
      if (liesWithin(t, c.node) || (options.allowed && options.allowed(*c.node, *t))) continue;
      faults << QStringLiteral("control %1 lies partly under %2 (%3 px²)")
                    .arg(describe(c.node), describe(t))
                    .arg(count[t] * kStep * kStep);
    }
  }

  // Captions: whole, inside their field and the screen, not under a control, not off the
  // edge of the control they lie on.
  const QRectF screenRect(0, 0, kW, kH);
  for (const Entry& e : screen.entries()) {
    const auto* f = dynamic_cast<const stage::TextField*>(e.node);
    if (!f) continue;
    Ink ink = inkSample(*f);
    const QRectF frame = f->concatenatedMatrix().toTransform().mapRect(QRectF(0, 0, f->fieldWidth(), f->fieldHeight()));
    // An input field taller in text than in frame scrolls: what lies outside its frame is
    // scrolled away, not cut.
    const bool scrolls = f->type() == stage::TextFieldType::Input &&
                         f->textHeight() > f->fieldHeight() - 2 * stage::TextField::kGutter;
    if (scrolls) {
      ink.box = ink.box.intersected(frame);
      std::erase_if(ink.points, [&](const QPointF& p) { return !frame.contains(p); });
    }
    if (ink.box.isNull() || ink.box.isEmpty()) continue;
    if (!ink.box.intersects(screenRect)) continue;  // parked off the screen
    // Where the caption shows, a press lands on the control it belongs to (its nearest
    // ancestor that takes presses) or on what lies under it.
    stage::Node* owner = nullptr;
    for (stage::Node* p = const_cast<stage::TextField*>(f); p && !owner; p = p->parent())
      if (p->interactive() && p->mouseEnabled()) owner = p;
    std::map<stage::Node*, int> over;
    int shown = 0;
    for (const QPointF& p : ink.points) {
      if (!screenRect.contains(p)) continue;
      stage::Node* t = screen.targetAt(p);
      if (!t) continue;
      if (t == owner || (screen.orderOf(t) < e.order && !t->contains(f))) {
        ++shown;
      } else if (!related(t, f) && screen.orderOf(t) > e.order && !coversScreen(t)) {
        ++over[t];
      }
    }
    if (shown == 0) continue;  // under a sheet laid over it
    if (!inScrollingContent(f) && !screenRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink.box))
      faults << QStringLiteral("caption %1 runs off the screen: ink %2").arg(describe(f), rectText(ink.box));
    if (f->autoSize() == stage::AutoSize::None && !frame.adjusted(-1, -1, 1, 1).contains(ink.box))
      faults << QStringLiteral("caption %1 is cut by its field %2: ink %3")
                    .arg(describe(f), rectText(frame), rectText(ink.box));
    for (const auto& [t, n] : over) {
      if (n >= 3 && !(options.allowed && options.allowed(*f, *t)))
        faults << QStringLiteral("caption %1 lies partly under %2").arg(describe(f), describe(t));
    }
    // The controls under the ink that the caption does not belong to: it may lie on one
    // of them whole (a caption on its plate), never partly.
    std::map<stage::Node*, int> on;
    int elsewhere = 0;
    for (const QPointF& p : ink.points) {
      if (!screenRect.contains(p)) continue;
      stage::Node* t = screen.targetAt(p);
      if (t && !t->contains(f) && screen.orderOf(t) < e.order) ++on[t];
      else ++elsewhere;
    }
    for (const auto& [t, n] : on) {
      if (n >= 3 && (int(ink.points.size()) - n) >= 3)
        faults << QStringLiteral("caption %1 runs over the edge of %2").arg(describe(f), describe(t));
    }
    (void)elsewhere;
  }
  return faults;
}

QString shotPath(const QString& name) {
  const QString dir = QStringLiteral(PHOTODECO_SHOTS_DIR);
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

}  // namespace layoutaudit
