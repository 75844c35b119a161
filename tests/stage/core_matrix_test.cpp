/*
 * Checks the matrix operations and the node properties built on them. Expected values are worked
 * out by hand or found by undoing an operation, and compared within a small tolerance because the
 * angles pass through floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stage/display/Node.h"
#include "stage/geom/Matrix.h"

using namespace stage;

namespace {
void expectNear(const Matrix& a, const Matrix& b, double eps = 1e-9) {
  EXPECT_NEAR(a.a, b.a, eps);
  EXPECT_NEAR(a.b, b.b, eps);
  EXPECT_NEAR(a.c, b.c, eps);
  EXPECT_NEAR(a.d, b.d, eps);
  EXPECT_NEAR(a.tx, b.tx, eps);
  EXPECT_NEAR(a.ty, b.ty, eps);
}
}  // namespace

TEST(CoreMatrix, ConcatInvertAndMap) {
  Matrix m;
  // Each chained step applies after the ones before it: (1, 1) scales to (2, 3), turns to (-3, 2)
  // and moves to (7, 22).
  m.scale(2, 3).rotate(90).translate(10, 20);
  const QPointF p = m.map({1, 1});
  EXPECT_NEAR(p.x(), -3 + 10, 1e-9);
  EXPECT_NEAR(p.y(), 2 + 20, 1e-9);
  auto inv = m.inverted();
  ASSERT_TRUE(inv);
  const QPointF back = inv->map(p);
  EXPECT_NEAR(back.x(), 1, 1e-9);
  EXPECT_NEAR(back.y(), 1, 1e-9);
  expectNear(Matrix::fromTransform(m.toTransform()), m);

  // The determinant is 1 x 4 - 2 x 2 = 0. A failed invert() must leave the matrix as it was.
  Matrix singular(1, 2, 2, 4, 5, 5);  // a skew folding the plane onto a line
  EXPECT_FALSE(singular.isInvertible());
  EXPECT_FALSE(singular.invert());
  EXPECT_EQ(singular, Matrix(1, 2, 2, 4, 5, 5));
  EXPECT_FALSE(Matrix::scaling(0, 1).inverted());
}

TEST(CoreMatrix, SkewAnglesAndRotationAboutInnerPoint) {
  Matrix m = Matrix::compose(0, 0, 2, 1, 30, 0);
  EXPECT_NEAR(m.skewXDegrees(), 30, 1e-9);
  EXPECT_NEAR(m.skewYDegrees(), 0, 1e-9);
  // Changing one skew angle turns that axis without changing its length, so the scales stay 2 and
  // 1.
  m.setSkewYDegrees(-20);
  EXPECT_NEAR(m.skewYDegrees(), -20, 1e-9);
  EXPECT_NEAR(m.scaleX(), 2, 1e-9);
  m.setSkewXDegrees(10);
  EXPECT_NEAR(m.skewXDegrees(), 10, 1e-9);
  EXPECT_NEAR(m.scaleY(), 1, 1e-9);

  Matrix t = Matrix::translation(100, 50);
  const QPointF pivot(20, 10);
  const QPointF before = t.map(pivot);
  // The pivot is given in the matrix's own input space; it maps to (120, 60) before and after the
  // turn.
  t.rotateAboutInnerPoint(pivot, 90);
  const QPointF after = t.map(pivot);
  EXPECT_NEAR(after.x(), before.x(), 1e-9);
  EXPECT_NEAR(after.y(), before.y(), 1e-9);
  EXPECT_NEAR(t.skewYDegrees(), 90, 1e-9);
}

TEST(CoreMatrix, NodePropertiesRoundTripThroughMatrix) {
  struct Case {
    double sx, sy, rot;
  } cases[] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 45}, {2, 0.5, 180}, {-2, -3, -135}, {1, 1, 270}};
  for (const auto& c : cases) {
    Node n;
    n.setPosition(5, 7);
    n.setScaleX(c.sx);
    n.setScaleY(c.sy);
    n.setRotation(c.rot);
    const double r = n.rotation();
    EXPECT_GT(r, -180);
    EXPECT_LE(r, 180);
    const Matrix m = n.matrix();
    Node copy;
    copy.setMatrix(m);
    // Matrices are compared, not properties, since a mirrored node has several descriptions: scale
    // (-1, 1) equals scale (1, -1) turned by 180.
    expectNear(copy.matrix(), m);
  }
  Node n;
  n.setRotation(-180);
  // Rotations are kept above -180 and up to 180, so the lower end becomes 180 and 190 becomes
  // -170.
  EXPECT_EQ(n.rotation(), 180);
  n.setRotation(190);
  EXPECT_NEAR(n.rotation(), -170, 1e-9);

  // Skew set through the matrix survives a later change of rotation.
  Node s;
  Matrix m = s.matrix();
  m.setSkewXDegrees(25);
  s.setMatrix(m);
  EXPECT_NEAR(s.skewX(), 25, 1e-9);
  s.setRotation(10);
  // Rotation turns both axes alike, so it is the difference between the angles that must stay 25.
  EXPECT_NEAR(s.matrix().skewXDegrees() - s.matrix().skewYDegrees(), 25, 1e-9);
}
