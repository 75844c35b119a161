#include "app/shapes/BalloonKind.h"

namespace {

// A circle of radius 100 about (100, 100) in twelve 30-degree arcs, drawn clockwise on
// screen from (200, 100); each control point lies at the arc's middle angle, 100 / cos 15°
// out. The values are kept to four decimals so that mirror-image entries measure exactly
// alike and the first of them wins.
std::vector<BalloonKind::Entry> circleOutline() {
  return {
      {200, 126.7949, 186.6025, 150},      {173.2051, 173.2051, 150, 186.6025},
      {126.7949, 200, 100, 200},           {73.2051, 200, 50, 186.6025},
      {26.7949, 173.2051, 13.3975, 150},   {0, 126.7949, 0, 100},
      {0, 73.2051, 13.3975, 50},           {26.7949, 26.7949, 50, 13.3975},
      {73.2051, 0, 100, 0},                {126.7949, 0, 150, 13.3975},
      {173.2051, 26.7949, 186.6025, 50},   {200, 73.2051, 200, 100},
  };
}

// A 150 x 80 rectangle with rounded corners of 30, drawn clockwise from (80, 0).
std::vector<BalloonKind::Entry> rectOutline() {
  return {
      {90, 0},  {120, 0}, {150, 0, 150, 30}, {150, 50}, {150, 80, 120, 80},
      {60, 80}, {30, 80}, {0, 80, 0, 50},    {0, 30},   {0, 0, 30, 0},
  };
}

}  // namespace

const BalloonKind& BalloonKind::round() {
  static const BalloonKind kind{34, QPointF(200, 100), &circleOutline, true, true, true, true};
  return kind;
}

const BalloonKind& BalloonKind::rectangular() {
  static const BalloonKind kind{36, QPointF(80, 0), &rectOutline, false, false, false, false};
  return kind;
}

QPointF BalloonKind::endPoint(const Entry& e) {
  if (e.size() < 2) return {};
  return {e[e.size() - 2], e[e.size() - 1]};
}

QPointF BalloonKind::firstPointOf(const Entry& e) {
  if (e.size() < 2) return {};
  return {e[0], e[1]};
}
