/*
 * Draws the pattern tiles with QPainter and turns them, or a photo, into rasters of one fixed
 * size. pattern picks a drawing routine by index; tile and photoTile both pass their image through
 * onWhite, so a finished tile is opaque and exactly S by S. Each routine covers the whole square
 * first, then lays its motifs so that opposite edges match when the tile is repeated. Nothing is
 * cached here: a call draws the tile again.
 */
#include "app/fills/PatternTiles.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "stage/raster/Raster.h"

namespace {

constexpr int S = PatternTiles::kSide;

// Draws `shape` at every place it takes within one tile, so that shapes crossing an edge
// come back on the opposite one and the tile repeats without a seam.
template <class F>
void wrapped(QPainter& p, F&& shape) {
  // Nine passes, one per offset; save and restore keep the translations from adding up. On a side
  // of 100, a dot of radius 13 at x = 95 would spill to 108, and its copy moved by -S would fill 0
  // to 8.
  for (int dx : {-S, 0, S}) {
    for (int dy : {-S, 0, S}) {
      p.save();
      p.translate(dx, dy);
      shape(p);
      p.restore();
    }
  }
}

// Corners alternate between the two radii. The first angle, -90 degrees, points up because y grows
// downwards; five points give ten corners 36 degrees apart.
QPainterPath star(QPointF c, double outer, double inner, int points) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = (i % 2) ? inner : outer;
    const QPointF at(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) {
      path.moveTo(at);
    } else {
      path.lineTo(at);
    }
  }
  path.closeSubpath();
  return path;
}

// Polka dots: white dots on rose, in a staggered grid.
void dots(QPainter& p) {
  p.fillRect(0, 0, S, S, QColor(0xF0, 0x5A, 0x8C));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF4, 0xF8));
  wrapped(p, [](QPainter& q) {
    for (QPointF c : {QPointF(25, 25), QPointF(75, 75)}) q.drawEllipse(c, 13, 13);
  });
  p.setBrush(QColor(0xFF, 0xC2, 0xD6));
  wrapped(p, [](QPainter& q) {
    for (QPointF c : {QPointF(75, 25), QPointF(25, 75)}) q.drawEllipse(c, 5, 5);
  });
}

// Diagonal candy stripes in two blues with a thin white rule.
void stripes(QPainter& p) {
  p.fillRect(0, 0, S, S, QColor(0x1F, 0x4E, 0xA8));
  p.setPen(Qt::NoPen);
  // A band moves left by S on its way down, so the bottom edge needs bands starting almost as far
  // right as 2 * S: on a side of 100, the one at k = 175 passes (100, 75) and reaches the bottom
  // at x = 75. The step must divide S for the edges to meet.
  for (int k = -S; k < 2 * S; k += 25) {
    QPainterPath band;
    band.moveTo(k, 0);
    band.lineTo(k + 12.5, 0);
    band.lineTo(k + 12.5 - S, S);
    band.lineTo(k - S, S);
    band.closeSubpath();
    p.fillPath(band, QColor(0x5B, 0xA8, 0xF0));
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.drawLine(QPointF(k + 12.5, 0), QPointF(k + 12.5 - S, S));
    p.setPen(Qt::NoPen);
  }
}

// Gingham: crossing half-transparent red bands on cream.
void gingham(QPainter& p) {
  p.fillRect(0, 0, S, S, QColor(0xFF, 0xF8, 0xE8));
  // The alpha of 110 makes the weave: one band covers about 43 percent, and two crossing cover
  // about 68.
  const QColor band(0xD6, 0x2A, 0x2A, 110);
  for (int at : {0, 50}) {
    p.fillRect(at, 0, 25, S, band);
    p.fillRect(0, at, S, 25, band);
  }
  p.setPen(QPen(QColor(0xB0, 0x18, 0x18, 90), 1.5));
  for (int at : {37, 87}) {
    p.drawLine(QPointF(at + 0.5, 0), QPointF(at + 0.5, S));
    p.drawLine(QPointF(0, at + 0.5), QPointF(S, at + 0.5));
  }
}

// Checks in sunflower and orange with a small diamond in each light square.
void checks(QPainter& p) {
  p.fillRect(0, 0, S, S, QColor(0xFF, 0xB3, 0x1A));
  p.setPen(Qt::NoPen);
  for (int y = 0; y < S; y += 25) {
    for (int x = 0; x < S; x += 25) {
      // Squares with an odd sum stay orange: (25, 0) gives 1 and is skipped, (25, 25) gives 2 and
      // is painted. S / 25 must be even, or like squares would meet at the seam.
      if (((x + y) / 25) % 2) continue;
      p.fillRect(x, y, 25, 25, QColor(0xFF, 0xE0, 0x5C));
      QPainterPath d;
      d.moveTo(x + 12.5, y + 6);
      d.lineTo(x + 19, y + 12.5);
      d.lineTo(x + 12.5, y + 19);
      d.lineTo(x + 6, y + 12.5);
      d.closeSubpath();
      p.fillPath(d, QColor(0xF0, 0x7A, 0x10));
    }
  }
}

// Waves: rows of white and aqua curves on teal, one period per tile.
void waves(QPainter& p) {
  p.fillRect(0, 0, S, S, QColor(0x0E, 0x8C, 0x8C));
  for (int row = 0; row < 4; ++row) {
    QPainterPath wave;
    const double base = 12.5 + row * 25;
    // The sine runs through two whole periods over S, so the curve leaves the right edge at the
    // height where it enters on the left. The 5 extra units at either end keep the round caps, 2.5
    // in radius, outside the tile.
    for (int x = -5; x <= S + 5; ++x) {
      const double y = base + 6 * std::sin(2 * M_PI * x / S * 2);
      if (x == -5) {
        wave.moveTo(x, y);
      } else {
        wave.lineTo(x, y);
      }
    }
    p.setPen(QPen(row % 2 ? QColor(0x9C, 0xF0, 0xE6) : QColor(0xFF, 0xFF, 0xFF), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
  }
}

// A night sky: gold and white stars on deep violet.
void stars(QPainter& p) {
  // The first and last colours are equal, so no step shows where one tile sits below another.
  QLinearGradient sky(0, 0, 0, S);
  sky.setColorAt(0, QColor(0x2B, 0x1B, 0x5E));
  sky.setColorAt(0.5, QColor(0x3D, 0x22, 0x7A));
  sky.setColorAt(1, QColor(0x2B, 0x1B, 0x5E));
  p.fillRect(0, 0, S, S, sky);
  p.setPen(Qt::NoPen);
  wrapped(p, [](QPainter& q) {
    q.fillPath(star({28, 30}, 16, 7, 5), QColor(0xFF, 0xD2, 0x3F));
    q.fillPath(star({78, 76}, 12, 5, 5), QColor(0xFF, 0xD2, 0x3F));
    q.fillPath(star({80, 22}, 6, 2, 4), QColor(0xFF, 0xFF, 0xFF));
    q.fillPath(star({22, 82}, 7, 2.5, 4), QColor(0xFF, 0xFF, 0xFF));
    q.fillPath(star({54, 52}, 4, 1.5, 4), QColor(0xE0, 0xD8, 0xFF));
  });
}

std::shared_ptr<stage::Raster> onWhite(const QImage& picture) {
  QImage tile(S, S, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::white);
  if (!picture.isNull()) {
    // The picture keeps its own size: a larger one is cropped to its top-left corner, a smaller
    // one leaves white to the right and below. The inner block ends the painter before the raster
    // is made.
    QPainter p(&tile);
    p.drawImage(QPoint(0, 0), picture, QRect(0, 0, std::min(S, picture.width()), std::min(S, picture.height())));
  }
  return stage::Raster::fromImage(tile, false);
}

}  // namespace

QImage PatternTiles::pattern(int index) {
  QImage img(S, S, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0: dots(p); break;
    case 1: stripes(p); break;
    case 2: gingham(p); break;
    case 3: checks(p); break;
    case 4: waves(p); break;
    default: stars(p); break;
  }
  return img;
}

std::shared_ptr<stage::Raster> PatternTiles::tile(int index) { return onWhite(pattern(index)); }

// A null photo becomes an all-white tile, not an error.
std::shared_ptr<stage::Raster> PatternTiles::photoTile(const QImage& photo) { return onWhite(photo); }
