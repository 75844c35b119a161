#pragma once
// Finding where a press lands on a given node of the screen, and sliding a pressed finger
// in small steps, for the colour-point bar's drags.
#include <QPointF>
#include <QRectF>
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

// A point's swatch or needle, where a press grabs that point.
inline std::optional<QPointF> onPoint(const AppHarness& app, const stage::Node* point) {
  return spotOn(app, point, QRectF(2, 0, 66, 148));
}

// Moves the pressed finger from `at` to `to` in eight steps, as a hand does.
inline void slide(AppHarness& app, QPointF& at, QPointF to) {
  for (int i = 1; i <= 8; ++i) {
    const QPointF p = at + (to - at) * (i / 8.0);
    app.move(p.x(), p.y());
  }
  at = to;
}

}  // namespace colorpoint
