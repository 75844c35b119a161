// The 3D path: projected corners for a known perspective, the near plane, mirrored back
// faces, and a tilted subtree drawn into a bitmap.
#include "stage/display/Node.h"
#include "stage/geom/Projection.h"
#include "stage/geom/ProjectionRender.h"
#include "stage/raster/Raster.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace stage;

namespace {

void expectNear(QPointF a, QPointF b, double tol = 1e-6) {
  EXPECT_NEAR(a.x(), b.x(), tol);
  EXPECT_NEAR(a.y(), b.y(), tol);
}

// A node holding a w x h rectangle filled red on its left half and blue on its right.
std::unique_ptr<Node> halves(double w, double h) {
  auto n = std::make_unique<Node>("card");
  n->graphics().beginFill(0xFF0000);
  n->graphics().drawRect(0, 0, w / 2, h);
  n->graphics().endFill();
  n->graphics().beginFill(0x0000FF);
  n->graphics().drawRect(w / 2, 0, w / 2, h);
  n->graphics().endFill();
  return n;
}

}  // namespace

TEST(projection_geometry, CornersForAKnownFieldOfViewAndCentre) {
  // Field of view 90: the focal length is the half view width, 360.
  const Projection proj(90, QPointF(200, 100));
  EXPECT_NEAR(proj.focalLength(), 360, 1e-9);
  // Pushed back by the focal length, everything halves towards the centre.
  const QTransform back = proj.planeTransform(Placement3D::of(Matrix(), 0, 0, 0, 360));
  expectNear(back.map(QPointF(100, 50)), QPointF(150, 75));
  expectNear(back.map(QPointF(200, 100)), QPointF(200, 100));
  expectNear(back.map(QPointF(0, 0)), QPointF(100, 50));

  // Turned 90 degrees about y, seen from a centre at the origin: x folds onto 0 and the
  // near edge (x = 100 comes to z = -100) grows by 360 / 260.
  const Projection atOrigin(90, QPointF(0, 0));
  const QTransform side = atOrigin.planeTransform(Placement3D::of(Matrix(), 0, 90, 0, 0));
  expectNear(side.map(QPointF(100, 50)), QPointF(0, 50 * 360.0 / 260.0), 1e-9);
  expectNear(side.map(QPointF(0, 50)), QPointF(0, 50), 1e-9);

  // A flat node at depth 0 is seen unchanged, whatever the perspective; the 2D matrix
  // comes first.
  const QTransform flat = Projection(55, QPointF(30, 40)).planeTransform(
      Placement3D::of(Matrix(2, 0, 0, 3, 10, 20), 0, 0, 0, 0));
  expectNear(flat.map(QPointF(5, 5)), QPointF(20, 35), 1e-9);
}

TEST(projection_geometry, FieldOfViewOnlyBetweenZeroAndOneEighty) {
  for (double bad : {0.0, 180.0, -5.0, 200.0, std::nan("")})
    EXPECT_EQ(Projection(bad, {}).fieldOfView(), Projection::kDefaultFieldOfView) << bad;
  EXPECT_EQ(Projection(120, {}).fieldOfView(), 120);
  // A wider view means a shorter focal length and stronger perspective.
  EXPECT_LT(Projection(120, {}).focalLength(), Projection(30, {}).focalLength());
}

TEST(projection_geometry, NearPlaneCutsWhatIsBehindTheEye) {
  const Projection proj(90, QPointF(0, 0));  // eye at z = -360
  const QRectF plane(0, 0, 100, 100);
  // Entirely behind the eye: nothing.
  const Placement3D behind = Placement3D::of(Matrix(), 0, 0, 0, -500);
  EXPECT_TRUE(proj.clipToNear(behind, QPolygonF(plane)).isEmpty());
  EXPECT_TRUE(proj.projectedBounds(behind, plane).isEmpty());
  // Tilted through the eye: the part in front is kept, every kept point maps finitely.
  const Placement3D through = Placement3D::of(Matrix(1, 0, 0, 1, 0, 0), 0, 80, 0, -300);
  const QPolygonF front = proj.clipToNear(through, QPolygonF(QRectF(-400, 0, 800, 100)));
  ASSERT_GE(front.size(), 3);
  const QRectF b = proj.projectedBounds(through, QRectF(-400, 0, 800, 100));
  EXPECT_TRUE(std::isfinite(b.width()) && std::isfinite(b.height()));
  EXPECT_FALSE(b.isEmpty());
}

TEST(projection_render, RotationY180ShowsTheFaceMirrored) {
  Node root("root");
  Node* card = root.add(halves(60, 40));
  card->setX(100);
  card->setY(20);
  card->setRotationY(180);
  card->setProjection(ProjectionSettings{55, QPointF(100, 40)});
  auto bitmap = Raster::create(200, 80, true, 0);
  bitmap->draw(root);
  // Mirrored about the node's origin (x 100): it now spans x 40 .. 100, red on the right.
  EXPECT_EQ(bitmap->pixel(90, 40) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(bitmap->pixel(50, 40) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(bitmap->pixel(130, 40) >> 24, 0u);
  // Bounds follow the projected outline.
  const QRectF vb = ProjectionRender::bounds(*card, QTransform(), 1, 1);
  EXPECT_NEAR(vb.left(), 40, 2);
  EXPECT_NEAR(vb.right(), 100, 2);
}

TEST(projection_render, TiltShrinksTheFarSideAndSurvivesTheNearPlane) {
  Node root("root");
  Node* card = root.add(halves(200, 100));
  card->setX(100);
  card->setY(100);
  card->setProjection(ProjectionSettings{55, QPointF(200, 150)});
  card->setRotationY(-40);  // right edge turns away from the viewer
  auto bitmap = Raster::create(400, 300, true, 0);
  bitmap->draw(root);
  // The left edge stays at the origin; the far right edge is shorter than the near one.
  auto columnHeight = [&](int x) {
    int n = 0;
    for (int y = 0; y < 300; ++y) n += (bitmap->pixel(x, y) >> 24) > 128;
    return n;
  };
  EXPECT_NEAR(columnHeight(102), 100, 3);
  int far = 0;
  for (int x = 399; x > 102 && far == 0; --x) far = columnHeight(x) ? x : 0;
  ASSERT_GT(far, 150);
  EXPECT_LT(columnHeight(far - 2), 95);

  // Turned the other way the right edge comes nearer and grows.
  card->setRotationY(40);
  auto nearer = Raster::create(400, 300, true, 0);
  nearer->draw(root);
  auto nearHeight = [&](int x) {
    int n = 0;
    for (int y = 0; y < 300; ++y) n += (nearer->pixel(x, y) >> 24) > 128;
    return n;
  };
  EXPECT_NEAR(nearHeight(102), 100, 3);
  EXPECT_GT(nearHeight(250), 105);

  // Through the eye and behind it: no crash; entirely behind draws nothing.
  card->setZ(-2000);
  card->setRotationY(0);
  auto behind = Raster::create(400, 300, true, 0);
  behind->draw(root);
  for (int y = 0; y < 300; y += 10)
    for (int x = 0; x < 400; x += 10) ASSERT_EQ(behind->pixel(x, y), 0u);
  card->setZ(-200);
  card->setRotationX(85);
  auto through = Raster::create(400, 300, true, 0);
  through->draw(root);
  EXPECT_TRUE(ProjectionRender::bounds(*card, QTransform(), 1, 1).isValid() ||
              ProjectionRender::bounds(*card, QTransform(), 1, 1).isEmpty());
}
