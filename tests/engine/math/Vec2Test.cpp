/*
 * Checks 2D vector arithmetic, lengths, angles and motion, mostly with small values that can be
 * verified by hand. Equality between vectors tolerates rounding, so EXPECT_EQ on them is not a
 * bitwise comparison.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Vec2.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Vec2Arithmetic, OperatorsAndEquality) {
  Vec2 v{1, 2};
  EXPECT_EQ(v + Vec2({1, 1}), (Vec2{2, 3}));
  EXPECT_EQ(v - Vec2({1, 1}), (Vec2{0, 1}));
  EXPECT_EQ(v * 3.0f, (Vec2{3, 6}));
  EXPECT_EQ(3.0f * v, (Vec2{3, 6}));
  EXPECT_EQ(v * Vec2({2, -1}), (Vec2{2, -2}));
  EXPECT_EQ(v / 2.0f, (Vec2{0.5f, 1}));
  EXPECT_EQ(-v, (Vec2{-1, -2}));
  // The steps run (2, 3), (2, 2), (4, 4), (1, 1).
  v += {1, 1};
  v -= {0, 1};
  v *= 2;
  v /= 4;
  EXPECT_EQ(v, (Vec2{1, 1}));
  EXPECT_EQ(v, (Vec2{1 + 1e-6f, 1}));
  EXPECT_NE(v, (Vec2{1 + 1e-4f, 1}));
}

TEST(Vec2Length, MagnitudeNormalizedAndClamp) {
  EXPECT_FLOAT_EQ((Vec2{3, 4}).Magnitude(), 5);
  EXPECT_EQ((Vec2{3, 4}).Normalized(), (Vec2{0.6f, 0.8f}));
  EXPECT_EQ(Vec2::Zero().Normalized(), Vec2::Zero());
  // The length is 50, so both components shrink by a factor of ten.
  EXPECT_EQ(Vec2::ClampMagnitude({30, 40}, 5), (Vec2{3, 4}));
  EXPECT_FLOAT_EQ(Vec2::Distance({1, 1}, {4, 5}), 5);
  EXPECT_EQ(Vec2::Dot({1, 2}, {3, -4}), -5);
}

TEST(Vec2Angles, SignedAngleIsPositiveCounterClockwise) {
  EXPECT_NEAR(Vec2::Angle(Vec2::Right(), Vec2::Up()), 90, 1e-4f);
  EXPECT_NEAR(Vec2::SignedAngle(Vec2::Right(), Vec2::Up()), 90, 1e-4f);
  EXPECT_NEAR(Vec2::SignedAngle(Vec2::Up(), Vec2::Right()), -90, 1e-4f);
  // The signed result takes the shorter way, so this is -135 and not 225.
  EXPECT_NEAR(Vec2::SignedAngle({1, 0}, {-1, -1}), -135, 1e-4f);
  EXPECT_EQ(Vec2::Perpendicular(Vec2::Right()), Vec2::Up());
  EXPECT_EQ(Vec2::Perpendicular(Vec2::Up()), Vec2::Left());
}

TEST(Vec2Motion, LerpMoveTowardsAndSmoothDamp) {
  EXPECT_EQ(Vec2::Lerp({0, 0}, {2, 4}, 0.5f), (Vec2{1, 2}));
  EXPECT_EQ(Vec2::Lerp({0, 0}, {2, 4}, 5), (Vec2{2, 4}));
  EXPECT_EQ(Vec2::LerpUnclamped({0, 0}, {2, 4}, 2), (Vec2{4, 8}));
  EXPECT_EQ(Vec2::MoveTowards({0, 0}, {0, 10}, 4), (Vec2{0, 4}));
  // Only 1 unit is left, less than the step of 4, so it stops at the target.
  EXPECT_EQ(Vec2::MoveTowards({0, 9}, {0, 10}, 4), (Vec2{0, 10}));

  Vec2 position{10, 0};
  // Velocity is carried from one call to the next, so the same variable must be passed every
  // frame.
  Vec2 velocity;
  for (int frame = 0; frame < 120; ++frame) {
    position = Vec2::SmoothDamp(position, {0, 5}, velocity, 0.2f,
                                std::numeric_limits<float>::infinity(), 1.0f / 60);
    // x falls from 10 to 0 and y rises from 0 to 5, so crossing either bound means overshooting.
    // The loop covers 2 seconds, ten times the smoothing time.
    ASSERT_GE(position.x, 0) << frame;
    ASSERT_LE(position.y, 5) << frame;
  }
  EXPECT_TRUE(Near(position, {0, 5}, 1e-3f));
}

}  // namespace
}  // namespace engine
