/*
 * Checks 4×4 matrices: memory layout, transforms, inverses, projections and the camera view.
 * Results are compared with the quaternion and vector operations or with points worked out by
 * hand. Vectors are columns, so the rightmost matrix of a product applies first. View space looks
 * along positive z, and the projections map the visible depth onto -1 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mat4.h"
#include "engine/math/Random.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

::testing::AssertionResult NearIdentity(const Mat4& matrix, float tolerance = 1e-4f) {
  // Compares entry by entry and stops at the first one out of tolerance, so a failure names its
  // row and column. A tolerance of 0 demands exact values.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const float expected = row == column ? 1.0f : 0.0f;
      if (std::fabs(matrix(row, column) - expected) > tolerance) {
        return ::testing::AssertionFailure()
               << "entry (" << row << ", " << column << ") is " << matrix(row, column);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Mat4Layout, IsColumnMajorWithTranslationInTheLastColumn) {
  const Mat4 m = Mat4::Translate({1, 2, 3});
  EXPECT_EQ(m.data(), m.m);
  // Columns lie one after another, so entry (row, column) is at column * 4 + row and the
  // translation at (0, 3) is m[12].
  EXPECT_EQ(m.m[12], 1);
  EXPECT_EQ(m.m[13], 2);
  EXPECT_EQ(m.m[14], 3);
  EXPECT_EQ(m.m[15], 1);
  EXPECT_EQ(m(0, 3), 1);
  EXPECT_TRUE(NearIdentity(Mat4{}, 0));
  EXPECT_TRUE(NearIdentity(Mat4::Identity(), 0));
}

TEST(Mat4Transform, TrsScalesThenRotatesThenTranslates) {
  // The fixed seed gives the same fifty cases in each run, so a failing index can be repeated.
  Random random(99);
  for (int i = 0; i < 50; ++i) {
    const Vec3 translation = random.InsideUnitSphere() * 10.0f;
    const Quat rotation = random.Rotation();
    // The z scale is negative, so these cases cover mirroring as well. Scales stay at least 0.1
    // away from zero.
    const Vec3 scale(random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f),
                     random.Range(-3.0f, -0.1f));
    const Vec3 point = random.InsideUnitSphere() * 5.0f;
    const Mat4 trs = Mat4::TRS(translation, rotation, scale);
    SCOPED_TRACE(i);
    const Vec3 expected = translation + rotation * Vec3::Scale(scale, point);
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(point), expected));
    EXPECT_TRUE(Near(trs.MultiplyPoint(point), expected));
    // A vector takes on scale and rotation but no translation, which suits directions.
    EXPECT_TRUE(Near(trs.MultiplyVector(point), rotation * Vec3::Scale(scale, point)));
    const Mat4 product = Mat4::Translate(translation) * Mat4::Rotate(rotation) * Mat4::Scale(scale);
    EXPECT_TRUE(Near(product.MultiplyPoint3x4(point), expected));
  }
}

TEST(Mat4Transform, RotateMatchesTheQuaternion) {
  const Quat q = Quat::Euler(30, 60, 90);
  const Mat4 m = Mat4::Rotate(q);
  for (const Vec3& v : {Vec3::Right(), Vec3::Up(), Vec3::Forward(), Vec3(1, -2, 0.5f)}) {
    EXPECT_TRUE(Near(m.MultiplyVector(v), q * v));
  }
}

TEST(Mat4Transform, MultipliesVec4IncludingW) {
  const Mat4 m = Mat4::Translate({1, 2, 3});
  // With w = 1 the translation is added in full; with w = 0 it drops out, leaving the direction as
  // it was.
  const Vec4 point = m * Vec4{1, 1, 1, 1};
  const Vec4 direction = m * Vec4{1, 1, 1, 0};
  EXPECT_EQ(point, (Vec4{2, 3, 4, 1}));
  EXPECT_EQ(direction, (Vec4{1, 1, 1, 0}));
}

TEST(Mat4Inverse, UndoesAffineAndProjectiveMatrices) {
  // The second matrix mirrors along x and so has a negative determinant. The perspective matrix
  // has a last row other than (0, 0, 0, 1), so an inverse made for affine matrices alone would
  // fail on it.
  const Mat4 matrices[] = {
      Mat4::TRS({3, -1, 7}, Quat::Euler(10, 250, -40), {2, 0.5f, 1.5f}),
      Mat4::TRS({0, 0, 0}, Quat::Euler(90, 0, 0), {-1, 1, 1}),
      Mat4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
      Mat4::Ortho(-5, 5, -3, 3, 0.1f, 100),
      Mat4::LookAt({1, 2, 3}, {0, 0, 0}),
  };
  for (const Mat4& m : matrices) {
    // Both orders are checked, with a wider tolerance because the perspective and ortho matrices
    // mix large and small entries.
    EXPECT_TRUE(NearIdentity(m * m.Inverse(), 1e-3f));
    EXPECT_TRUE(NearIdentity(m.Inverse() * m, 1e-3f));
  }
}

TEST(Mat4Inverse, OfASingularMatrixIsZero) {
  // A y scale of 0 makes the determinant 0. The result is all zeros instead of the infinities or
  // NaNs that dividing by it would give.
  const Mat4 flat = Mat4::Scale({1, 0, 1});
  for (float value : flat.Inverse().m) EXPECT_EQ(value, 0);
}

TEST(Mat4Transposed, SwapsRowsAndColumns) {
  // Rotation, uneven scale and translation make the matrix unsymmetric, so returning it unchanged
  // would fail.
  const Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(20, 30, 40), {1, 2, 3});
  const Mat4 t = m.Transposed();
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) EXPECT_EQ(t(row, column), m(column, row));
  }
}

struct ClipCase {
  Vec3 view;
  Vec3 ndc;
};

TEST(Mat4Projection, PerspectiveMapsTheFrustumOntoTheClipCube) {
  const float near = 0.5f;
  const float far = 100.0f;
  const float aspect = 2.0f;
  const Mat4 projection = Mat4::Perspective(90, aspect, near, far);
  // With a 90 degree field the frustum's top edge rises one unit per unit of depth.
  const ClipCase cases[] = {
      {{0, 0, near}, {0, 0, -1}},
      {{0, 0, far}, {0, 0, 1}},
      {{0, 10, 10}, {0, 1, 0.90955f}},
      {{-20, -10, 10}, {-1, -1, 0.90955f}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.view);
    // MultiplyPoint divides by w, which turns clip coordinates into the expected ones.
    const Vec3 ndc = projection.MultiplyPoint(c.view);
    EXPECT_NEAR(ndc.x, c.ndc.x, 1e-5f);
    EXPECT_NEAR(ndc.y, c.ndc.y, 1e-5f);
    EXPECT_NEAR(ndc.z, c.ndc.z, 1e-3f);
  }
  // Clip w is the view depth, so what is behind the camera has negative w and gets clipped.
  EXPECT_FLOAT_EQ((projection * Vec4{0, 0, 4, 1}).w, 4);
  EXPECT_LT((projection * Vec4{0, 0, -1, 1}).w, 0);
}

TEST(Mat4Projection, DepthGrowsWithDistance) {
  const Mat4 projection = Mat4::Perspective(60, 1.5f, 0.3f, 50);
  // Starts below -1, the depth at the near plane, so that the first comparison holds.
  float previous = -2;
  // Depth grows by half each step, which puts more samples near the camera, where the depth value
  // changes fastest.
  for (float depth = 0.3f; depth <= 50; depth *= 1.5f) {
    const float ndcZ = projection.MultiplyPoint({0, 0, depth}).z;
    EXPECT_GT(ndcZ, previous);
    previous = ndcZ;
  }
}

TEST(Mat4Projection, OrthoMapsTheBoxOntoTheClipCube) {
  // The arguments are left, right, bottom, top, near and far. Two opposite corners and the centre
  // (1, 1, 6) fix scale and offset on all three axes.
  const Mat4 projection = Mat4::Ortho(-4, 6, -1, 3, 1, 11);
  const ClipCase cases[] = {
      {{-4, -1, 1}, {-1, -1, -1}},
      {{6, 3, 11}, {1, 1, 1}},
      {{1, 1, 6}, {0, 0, 0}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.view);
    EXPECT_TRUE(Near(projection.MultiplyPoint(c.view), c.ndc, 1e-5f));
  }
}

TEST(Mat4LookAt, PutsTheTargetStraightAheadOfTheCamera) {
  const Vec3 eye(0, 0, -10);
  // The camera looks along the world's z axis, so x and y pass through unchanged and depth is
  // measured from the eye: the origin is 10 ahead.
  const Mat4 view = Mat4::LookAt(eye, Vec3::Zero());
  EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vec3::Zero()), {0, 0, 10}));
  EXPECT_TRUE(Near(view.MultiplyPoint3x4(eye), Vec3::Zero()));
  EXPECT_TRUE(Near(view.MultiplyPoint3x4({1, 2, 0}), {1, 2, 10}));

  // From the far side the world's right is on the camera's left.
  const Mat4 behind = Mat4::LookAt({0, 0, 10}, Vec3::Zero());
  EXPECT_TRUE(Near(behind.MultiplyPoint3x4({1, 0, 0}), {-1, 0, 10}));

  // It is the inverse of the matrix that places a camera at the eye facing the target.
  const Vec3 from(3, 4, -2);
  const Vec3 target(-1, 0, 5);
  const Mat4 camera = Mat4::TRS(from, Quat::LookRotation(target - from), Vec3::One());
  // A point given relative to the camera goes out to the world and back again, so the product must
  // be the identity.
  EXPECT_TRUE(NearIdentity(Mat4::LookAt(from, target) * camera));
}

}  // namespace
}  // namespace engine
