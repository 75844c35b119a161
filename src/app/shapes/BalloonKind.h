#pragma once
// What tells the round balloon from the rectangular one: the outline table with its start
// point, and where the tail is measured, spliced in and returned to. The tools share all else.
#include <QPointF>
#include <vector>

struct BalloonKind {
  // An outline entry: [x, y] is a point reached by a straight line; [cx, cy, x, y] is a
  // quadratic curve with its control point first.
  using Entry = std::vector<double>;

  int number = 0;  // the tool number, also the balloon's object kind
  QPointF firstPoint;
  std::vector<Entry> (*makeOutline)() = nullptr;  // a fresh table for each new balloon
  // The tail anchor is the entry whose end point (else: first point) lies nearest the tip.
  bool measureAtEnd = true;
  // The straight tail leaves before the anchor entry is drawn (else: after it).
  bool tailBeforeAnchor = true;
  // The curved tail returns to the anchor entry's control point (else: its end point).
  bool returnToControl = true;
  // The control handle's second base point is halfway between the anchor's end point and
  // the tip (else: the anchor's end point itself).
  bool baseHalfwayToTip = true;

  static const BalloonKind& round();
  static const BalloonKind& rectangular();

  static QPointF endPoint(const Entry& e);
  static QPointF firstPointOf(const Entry& e);
  static bool isCurve(const Entry& e) { return e.size() >= 4; }
};
