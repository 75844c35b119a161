#include "app/drawing/StrokeReplay.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

QPointF whole(const QPointF& p) { return {std::trunc(p.x()), std::trunc(p.y())}; }

}  // namespace

namespace StrokeReplay {

std::vector<ReplayStroke> strokes(const std::vector<stage::GraphicsCommand>& drawing) {
  std::vector<ReplayStroke> out;
  stage::gfx::LineStyle style;
  bool open = false;  // the last stroke in `out` can still take points
  for (const auto& c : drawing) {
    if (const auto* ls = std::get_if<stage::gfx::LineStyle>(&c)) {
      style = *ls;
      open = false;
    } else if (const auto* m = std::get_if<stage::gfx::MoveTo>(&c)) {
      if (style.width < 0) continue;
      out.push_back({style, {m->p}});
      open = true;
    } else if (const auto* l = std::get_if<stage::gfx::LineTo>(&c)) {
      if (style.width < 0) continue;
      if (!open) {
        out.push_back({style, {QPointF(0, 0)}});
        open = true;
      }
      out.back().points.push_back(l->p);
    } else {
      open = false;  // fills and shapes (the backing rectangle) end a run
    }
  }
  // A press that never moved or lifted still drew its dot; a lone point with no line to
  // it draws nothing on a vector drawing.
  std::erase_if(out, [](const ReplayStroke& s) { return s.points.size() < 2; });
  return out;
}

QPointF corner(const std::vector<ReplayStroke>& strokes, QPointF start) {
  for (const auto& s : strokes) {
    for (const QPointF& p : s.points) {
      const QPointF w = whole(p);
      start.setX(std::min(start.x(), w.x()));
      start.setY(std::min(start.y(), w.y()));
    }
  }
  return start;
}

void draw(const std::vector<ReplayStroke>& strokes, const QPointF& corner, stage::Graphics& g) {
  double lastWidth = 0;
  for (const auto& s : strokes) {
    const double width = s.style.width == 0 ? lastWidth : s.style.width;
    lastWidth = width;
    g.lineStyle(width, s.style.color, s.style.alpha);
    g.moveTo(whole(s.points.front()).x() - corner.x(), whole(s.points.front()).y() - corner.y());
    for (std::size_t i = 1; i < s.points.size(); ++i) {
      const QPointF p = whole(s.points[i]) - corner;
      g.lineTo(p.x(), p.y());
    }
  }
}

}  // namespace StrokeReplay
