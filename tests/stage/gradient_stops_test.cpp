// Gradient fills with stops that share a ratio: the colour switches there from the first of
// them to the last, linear and radial, with each spread; lists without shared ratios paint
// exactly as the plain gradient brush does.
#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QPainter>
#include <cstdlib>
#include <vector>

#include "stage/display/Node.h"
#include "stage/raster/Raster.h"

using namespace stage;

namespace {

constexpr std::uint32_t kColours[] = {0xFF0000, 0x0000FF, 0x00C000, 0xFFFF00, 0xFF00FF, 0x00FFFF};

// k points at one ratio, as the colour-point bar lists them: their k colours k times over.
struct Stops {
  std::vector<std::uint32_t> colors;
  std::vector<double> alphas, ratios;
  void add(std::uint32_t c, double r) {
    colors.push_back(c);
    alphas.push_back(1);
    ratios.push_back(r);
  }
};
Stops sharedRatio(int k, double ratio) {
  Stops s;
  // The run into the shared ratio is the first colour, the run out of it the last, so each
  // side of the switch is one flat colour.
  if (ratio > 0) s.add(kColours[0], 0);
  for (int round = 0; round < k; ++round)
    for (int i = 0; i < k; ++i) s.add(kColours[i], ratio);
  if (ratio < 255) s.add(kColours[k - 1], 255);
  return s;
}

// The gradient spans ratio 0 to 255 over 510 px: linear from x 600 rightwards (ratio r at
// x 600 + 2r), radial about (700, 700) (ratio r at radius 2r); the rect painted is wider, so
// the spread shows on both sides.
constexpr int kSide = 1500;
std::shared_ptr<Raster> paint(GradientType type, const Stops& s, SpreadMethod spread) {
  Node n;
  const Matrix m = type == GradientType::Linear ? Graphics::createGradientBox(510, 510, 0, 600, 445)
                                                : Graphics::createGradientBox(1020, 1020, 0, 190, 190);
  n.graphics().beginGradientFill(type, s.colors, s.alphas, s.ratios, m, spread);
  n.graphics().drawRect(0, 0, kSide, kSide);
  n.graphics().endFill();
  auto r = Raster::create(kSide, kSide, true, 0);
  r->draw(n);
  return r;
}

// The colour at ratio `at` (fractions and the spread beyond 0 and 255 allowed).
std::uint32_t colourAt(const Raster& r, GradientType type, double at) {
  if (type == GradientType::Linear) return r.pixel(int(600 + 2 * at), 700) & 0xFFFFFF;
  return r.pixel(int(700 + 2 * at), 700) & 0xFFFFFF;
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance = 12) {
  for (int shift : {16, 8, 0})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

}  // namespace

TEST(GradientStops, SharedRatiosSwitchFromTheFirstColourToTheLast) {
  const struct {
    int points;
    double ratio;
  } cases[] = {{2, 128}, {3, 128}, {6, 128}, {2, 60}, {3, 200}, {2, 0}, {3, 0}, {6, 0}, {2, 255}, {3, 255}, {6, 255}};
  for (GradientType type : {GradientType::Linear, GradientType::Radial}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << (type == GradientType::Linear ? "linear, " : "radial, ") << c.points
                                        << " points at ratio " << c.ratio);
      const Stops s = sharedRatio(c.points, c.ratio);
      const auto r = paint(type, s, SpreadMethod::Pad);
      const std::uint32_t first = kColours[0], last = kColours[c.points - 1];
      // A pixel and a half on each side of the switch; at the ends the pad spread shows
      // the side beyond the gradient (for radial, only the outer side exists).
      if (c.ratio > 0) {
        EXPECT_TRUE(near(colourAt(*r, type, c.ratio - 1.5), first)) << std::hex << colourAt(*r, type, c.ratio - 1.5);
        EXPECT_TRUE(near(colourAt(*r, type, c.ratio / 2), first));
      } else if (type == GradientType::Linear) {
        EXPECT_TRUE(near(colourAt(*r, type, -10), first)) << std::hex << colourAt(*r, type, -10);
      }
      EXPECT_TRUE(near(colourAt(*r, type, c.ratio + 1.5), last)) << std::hex << colourAt(*r, type, c.ratio + 1.5);
      if (c.ratio < 255) {
        EXPECT_TRUE(near(colourAt(*r, type, (c.ratio + 255) / 2), last));
      }
      // The colours between the first and the last never show.
      for (double at : {c.ratio - 1.5, c.ratio + 1.5}) {
        for (int i = 1; i + 1 < c.points; ++i) EXPECT_FALSE(near(colourAt(*r, type, at), kColours[i], 40));
      }
    }
  }
}

TEST(GradientStops, ASwitchRepeatsAndReflectsWithTheSpread) {
  // Red into 100, blue out of it to 255: one switch per period.
  const Stops s = sharedRatio(2, 100);
  const auto repeat = paint(GradientType::Linear, s, SpreadMethod::Repeat);
  EXPECT_TRUE(near(colourAt(*repeat, GradientType::Linear, 255 + 98.5), 0xFF0000));
  EXPECT_TRUE(near(colourAt(*repeat, GradientType::Linear, 255 + 101.5), 0x0000FF));
  EXPECT_TRUE(near(colourAt(*repeat, GradientType::Linear, -255 + 98.5), 0xFF0000));
  // Reflected, the second period runs back: blue from 255 down to the switch, then red.
  const auto reflect = paint(GradientType::Linear, s, SpreadMethod::Reflect);
  const double mirror = 255 + (255 - 100);
  EXPECT_TRUE(near(colourAt(*reflect, GradientType::Linear, mirror - 1.5), 0x0000FF));
  EXPECT_TRUE(near(colourAt(*reflect, GradientType::Linear, mirror + 1.5), 0xFF0000));
  const auto radial = paint(GradientType::Radial, s, SpreadMethod::Repeat);
  EXPECT_TRUE(near(colourAt(*radial, GradientType::Radial, 255 + 98.5), 0xFF0000));
  EXPECT_TRUE(near(colourAt(*radial, GradientType::Radial, 255 + 101.5), 0x0000FF));
}

TEST(GradientStops, ListsWithoutSharedRatiosPaintAsThePlainBrushDoes) {
  const std::vector<std::vector<std::pair<double, std::uint32_t>>> lists = {
      {{0, 0xFF0000}, {255, 0x0000FF}},
      {{0, 0xFFFFFF}, {40, 0x102030}, {41, 0xFF8800}, {200, 0x00FF00}, {255, 0x000000}},
      {{30, 0xFFFF00}, {90, 0x00FFFF}, {254, 0xFF00FF}},
  };
  for (const auto& list : lists) {
    for (SpreadMethod spread : {SpreadMethod::Pad, SpreadMethod::Repeat, SpreadMethod::Reflect}) {
      Stops s;
      QGradientStops qs;
      for (const auto& [ratio, colour] : list) {
        s.add(colour, ratio);
        qs.push_back({ratio / 255.0, QColor(QRgb(colour))});
      }
      Node n;
      const Matrix m = Graphics::createGradientBox(300, 300, 0.3, 50, 40);
      n.graphics().beginGradientFill(GradientType::Linear, s.colors, s.alphas, s.ratios, m, spread);
      n.graphics().drawRect(0, 0, 400, 300);
      n.graphics().endFill();
      auto r = Raster::create(400, 300, true, 0);
      r->draw(n);

      QLinearGradient g(-819.2, 0, 819.2, 0);
      g.setStops(qs);
      g.setSpread(spread == SpreadMethod::Pad      ? QGradient::PadSpread
                  : spread == SpreadMethod::Repeat ? QGradient::RepeatSpread
                                                   : QGradient::ReflectSpread);
      QBrush brush(g);
      brush.setTransform(m.toTransform());
      QImage plain(400, 300, QImage::Format_ARGB32_Premultiplied);
      plain.fill(Qt::transparent);
      QPainter p(&plain);
      p.setRenderHint(QPainter::Antialiasing);
      p.fillRect(QRectF(0, 0, 400, 300), brush);
      p.end();
      EXPECT_EQ(r->image().convertToFormat(QImage::Format_ARGB32_Premultiplied), plain);
    }
  }
}
