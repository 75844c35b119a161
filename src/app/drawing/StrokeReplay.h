#pragma once
// Rebuilds the strokes of a stroke-surface drawing as a new vector drawing: whole-number
// points, shifted so that the strokes' corner lies at the origin (the drawing pen's drawing
// and the blur brush's mask are made this way).
#include <QPointF>
#include <vector>

#include "stage/display/Graphics.h"

struct ReplayStroke {
  stage::gfx::LineStyle style;
  std::vector<QPointF> points;  // the press point first
};

namespace StrokeReplay {

// The strokes of a surface's drawing, in order; its backing rectangle is no stroke.
std::vector<ReplayStroke> strokes(const std::vector<stage::GraphicsCommand>& drawing);
// The smallest x and y over every point, each cut to a whole number toward zero, never
// above `start`.
QPointF corner(const std::vector<ReplayStroke>& strokes, QPointF start = {720, 950});
// Draws the strokes into `g` with `corner` at the origin; a stroke of width 0 takes the
// width of the stroke before it (the first one 0).
void draw(const std::vector<ReplayStroke>& strokes, const QPointF& corner, stage::Graphics& g);

}  // namespace StrokeReplay
