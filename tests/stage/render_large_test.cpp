// Nodes far larger than one offscreen layer are still drawn, whole and right, at every
// device scale: cached, filtered (drawn in tiles) and flattened for 3D.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "stage/Stage.h"
#include "stage/display/Node.h"
#include "stage/filters/BlurFilter.h"
#include "stage/render/LayerCache.h"
#include "stage/render/Renderer.h"

using namespace stage;

namespace {

// A node of w x h design units: four quadrants of their own colour.

Node* quadrants(Node& parent, double w, double h) {
  Node* n = parent.add(std::make_unique<Node>(QStringLiteral("big")));
  Graphics& g = n->graphics();
  const std::uint32_t colors[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  for (int q = 0; q < 4; ++q) {
    g.beginFill(colors[q]);
    g.drawRect((q % 2) * w / 2, (q / 2) * h / 2, w / 2, h / 2);
    g.endFill();
  }
  return n;
}

QImage frame(Stage& stage, double scale) {
  QImage target(int(std::ceil(720 * scale)), int(std::ceil(1280 * scale)), QImage::Format_ARGB32_Premultiplied);
  stage.invalidateAll();
  stage.render(target, QTransform::fromScale(scale, scale));
  return target;
}

// The colour the quadrants node shows at stage point (sx, sy).
QRgb expected(const Node& n, double w, double h, double sx, double sy) {
  const QPointF p = n.concatenatedMatrix().toTransform().inverted().map(QPointF(sx, sy));
  const bool right = p.x() >= w / 2, bottom = p.y() >= h / 2;
  const QRgb colors[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
  return colors[(bottom ? 2 : 0) + (right ? 1 : 0)];
}

// Probes a grid of stage points away from the quadrants' borders.
void expectQuadrants(const QImage& shot, double scale, const Node& n, double w, double h, const char* what,
                     double clear = 20) {
  const auto toNode = n.concatenatedMatrix().toTransform().inverted();
  int probed = 0, wrong = 0;
  for (double sy = 20; sy < 1270; sy += 50) {
    for (double sx = 20; sx < 710; sx += 50) {
      const QPointF p = toNode.map(QPointF(sx, sy));
      if (std::abs(p.x() - w / 2) < clear || std::abs(p.y() - h / 2) < clear || p.x() < clear ||
          p.y() < clear || p.x() > w - clear || p.y() > h - clear)
        continue;
      ++probed;
      wrong += shot.pixel(int(sx * scale), int(sy * scale)) != expected(n, w, h, sx, sy);
    }
  }
  EXPECT_GT(probed, 100) << what;
  EXPECT_EQ(wrong, 0) << what << " at device scale " << scale << ": " << wrong << " of " << probed;
}

class LargeNode : public ::testing::TestWithParam<double> {};

TEST_P(LargeNode, ACachedNodeLargerThanALayerIsDrawnAndFollowsAMove) {
  const double scale = GetParam();
  Stage stage;
  Node* n = quadrants(stage, 6000, 6000);
  n->setCached(true);
  n->setPosition(360 - 3000, 640 - 3000);  // the centre of the node on the centre of the stage
  expectQuadrants(frame(stage, scale), scale, *n, 6000, 6000, "first frame");
  // Moves and small repaints, as a drag over the picture paints them.
  QImage target(int(std::ceil(720 * scale)), int(std::ceil(1280 * scale)), QImage::Format_ARGB32_Premultiplied);
  stage.invalidateAll();
  stage.render(target, QTransform::fromScale(scale, scale));
  for (const QPointF step : {QPointF(37, 11), QPointF(-400, 300), QPointF(900, -1200), QPointF(3, 2)}) {
    n->setPosition(n->x() + step.x(), n->y() + step.y());
    stage.render(target, QTransform::fromScale(scale, scale));
    expectQuadrants(target, scale, *n, 6000, 6000, "after a move");
  }
  ASSERT_NE(n->layerCache(), nullptr);
  const QImage& kept = n->layerCache()->image;
  EXPECT_LE(double(kept.width()) * kept.height(), 4096.0 * 4096.0) << "only the part around the screen is kept";
}

TEST_P(LargeNode, AFilteredNodeLargerThanALayerIsDrawnInTilesWithoutSeams) {
  const double scale = std::max(3.0, GetParam() * 2);  // a target of 2160 x 3840 and more
  Stage stage;
  Node* n = quadrants(stage, 3000, 3000);
  n->setPosition(360 - 1500, 640 - 1500);
  FilterList blur;
  BlurFilter b;
  b.blurX = b.blurY = 30;
  b.quality = 2;
  blur.add(b);
  n->setFilters(blur);
  const QImage blurred = stage.renderToImage(scale);
  // Away from the quadrants' borders the blur changes nothing.
  expectQuadrants(blurred, scale, *n, 3000, 3000, "blurred", 45);
  // Across the border between red and green the blur is a smooth ramp: no step where the
  // tiles meet (every 2048 device pixels).
  const int y = int(300 * scale);
  const int border = int(std::lround(360 * scale));
  int worst = 0;
  for (int x = border - int(60 * scale); x < border + int(60 * scale); ++x)
    worst = std::max(worst, std::abs(qRed(blurred.pixel(x + 1, y)) - qRed(blurred.pixel(x, y))));
  EXPECT_LE(worst, 12) << "the blurred edge steps";
  EXPECT_GT(qRed(blurred.pixel(border - int(5 * scale), y)), qRed(blurred.pixel(border + int(5 * scale), y)));
  // Rows through a tile seam agree with rows next to it (the quadrants are uniform there).
  for (int seam = 2048; seam < blurred.height() - 1; seam += 2048)
    EXPECT_EQ(blurred.pixel(int(100 * scale), seam - 1), blurred.pixel(int(100 * scale), seam)) << seam;
}

TEST_P(LargeNode, A3DNodeLargerThanItsFlatImageKeepsTheScreensResolution) {
  const double scale = GetParam();
  Stage stage;
  Node* n = stage.add(std::make_unique<Node>(QStringLiteral("card")));
  // 8000 x 8000 with stripes 2 units wide in its middle, tilted a little.
  Graphics& g = n->graphics();
  g.beginFill(0xFFFFFF);
  g.drawRect(0, 0, 8000, 8000);
  g.endFill();
  g.beginFill(0x000000);
  for (int x = 3600; x < 4400; x += 4) g.drawRect(x, 3000, 2, 2000);
  g.endFill();
  n->setPosition(360 - 4000, 640 - 4000);
  n->setRotationX(8);
  stage.setBackgroundColor(QColor(255, 0, 255));
  const QImage shot = frame(stage, scale);
  // Across the middle of the screen, the stripes are still told apart: dark and light
  // alternate, they have not been blurred into grey.
  const int y = int(640 * scale);
  int dark = 0, light = 0;
  for (int x = int(200 * scale); x < int(520 * scale); ++x) {
    const int r = qRed(shot.pixel(x, y));
    dark += r < 60;
    light += r > 195;
  }
  const int span = int(320 * scale);
  EXPECT_GT(dark, span / 4) << "device scale " << scale;
  EXPECT_GT(light, span / 4) << "device scale " << scale;
  // Nothing of the screen is left blank.
  int blank = 0;
  for (int yy = 0; yy < shot.height(); yy += 37)
    for (int x = 0; x < shot.width(); x += 37) blank += shot.pixel(x, yy) == qRgb(255, 0, 255);
  EXPECT_EQ(blank, 0);
}

INSTANTIATE_TEST_SUITE_P(DeviceScales, LargeNode, ::testing::Values(1.0, 1.35, 2.0, 3.0));

}  // namespace
