#pragma once
// Finding where a press lands on a given node of the screen, and sliding a pressed finger
// in small steps, for the colour-point bar's drags.
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "harness/AppHarness.h"
#include "stage/display/Node.h"

namespace colorpoint {

// A screen point where a press lands on `node` itself, searched over its local `area`.
inline std::optional<QPointF> spotOn(const AppHarness& app, const stage::Node* node, QRectF area) {
  if (!node) return std::nullopt;
  for (double y = area.top(); y <= area.bottom(); y += 3) {
    for (double x = area.left(); x <= area.right(); x += 3) {
      const QPointF p = node->localToGlobal(QPointF(x, y));
      if (app.input.targetAt(p) == node) return p;
    }
  }
  return std::nullopt;
}

// A point's swatch (or else its needle), where a press grabs that point.
inline std::optional<QPointF> onPoint(const AppHarness& app, const stage::Node* point) {
  if (auto p = spotOn(app, point, QRectF(4, 82, 62, 64))) return p;
  return spotOn(app, point, QRectF(1, 0, 3, 80));
}

// Moves the pressed finger from `at` to `to` in steps of at most 6 px, as a hand does, so
// it passes over everything on the way.
inline void slide(AppHarness& app, QPointF& at, QPointF to) {
  const QPointF d = to - at;
  const int n = std::max(1, int(std::ceil(std::max(std::abs(d.x()), std::abs(d.y())) / 6)));
  for (int i = 1; i <= n; ++i) {
    const QPointF p = at + d * (double(i) / n);
    app.move(p.x(), p.y());
  }
  at = to;
}

}  // namespace colorpoint
