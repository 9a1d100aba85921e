/*
 * Checks 3D vector operations: arithmetic, products, angles, interpolation, motion and projection.
 * Vector equality allows for rounding, so results are compared with EXPECT_EQ where that tolerance
 * is enough, with Near where a wider or explicit one is wanted, and component by component where
 * the match must be exact. The motion tests simulate frames at 60 per second, feeding each
 * position and velocity into the next call. Degenerate inputs such as zero vectors, opposite
 * directions and a zero time step are expected to give defined results, not NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Vec3.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

// Passed as the maximum speed where SmoothDamp should run without a cap.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(Vec3Arithmetic, OperatorsWorkComponentWise) {
  Vec3 v(1, 2, 3);
  EXPECT_EQ(v + Vec3(1, 1, 1), Vec3(2, 3, 4));
  EXPECT_EQ(v - Vec3(1, 1, 1), Vec3(0, 1, 2));
  EXPECT_EQ(v * 2.0f, Vec3(2, 4, 6));
  EXPECT_EQ(2.0f * v, Vec3(2, 4, 6));
  EXPECT_EQ(v * Vec3(2, 3, 4), Vec3(2, 6, 12));
  EXPECT_EQ(v / 2.0f, Vec3(0.5f, 1, 1.5f));
  EXPECT_EQ(-v, Vec3(-1, -2, -3));
  // The steps run (2, 3, 4), (2, 3, 3), (4, 6, 6), (1, 1.5, 1.5).
  v += Vec3(1, 1, 1);
  v -= Vec3(0, 0, 1);
  v *= 2;
  v /= 4;
  EXPECT_EQ(v, Vec3(1, 1.5f, 1.5f));
}

TEST(Vec3Equality, ToleratesRoundingButNotRealDifferences) {
  EXPECT_EQ(Vec3(1, 2, 3), Vec3(1 + 1e-6f, 2, 3 - 1e-6f));
  EXPECT_NE(Vec3(1, 2, 3), Vec3(1 + 1e-4f, 2, 3));
  // Comparisons with NaN are false, so an equality written as "no difference exceeds the
  // tolerance" would wrongly accept it.
  EXPECT_NE(Vec3(0, 0, 0), Vec3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
}

TEST(Vec3Conversion, FromAndToVec2) {
  // The conversion from Vec2 is implicit and sets z to 0.
  const Vec3 v = Vec2{3, 4};
  EXPECT_EQ(v, Vec3(3, 4, 0));
  EXPECT_EQ(Vec3(5, 6, 7).ToVec2(), (Vec2{5, 6}));
  EXPECT_EQ(Vec3(), Vec3::Zero());
}

TEST(Vec3Length, MagnitudeAndNormalized) {
  EXPECT_FLOAT_EQ(Vec3(2, 3, 6).Magnitude(), 7);
  EXPECT_FLOAT_EQ(Vec3(2, 3, 6).SqrMagnitude(), 49);
  EXPECT_TRUE(Near(Vec3(2, 3, 6).Normalized(), {2.0f / 7, 3.0f / 7, 6.0f / 7}, 1e-6f));
  EXPECT_EQ(Vec3::Zero().Normalized(), Vec3::Zero());
  // Below some small length a vector counts as zero, because its direction would be mostly
  // rounding noise.
  EXPECT_EQ(Vec3(1e-7f, 0, 0).Normalized(), Vec3::Zero());
  EXPECT_FLOAT_EQ(Vec3::Distance({1, 1, 1}, {1, 4, 5}), 5);
}

TEST(Vec3Products, CrossFollowsTheLeftHandedAxes) {
  // Swapping the operands flips the sign, so these three also fix the argument order.
  EXPECT_EQ(Vec3::Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
  EXPECT_EQ(Vec3::Cross(Vec3::Up(), Vec3::Forward()), Vec3::Right());
  EXPECT_EQ(Vec3::Cross(Vec3::Forward(), Vec3::Right()), Vec3::Up());
  EXPECT_EQ(Vec3::Dot({1, 2, 3}, {4, -5, 6}), 12);
}

TEST(Vec3Angles, AngleAndSignedAngle) {
  EXPECT_NEAR(Vec3::Angle(Vec3::Right(), Vec3::Up()), 90, 1e-4f);
  EXPECT_NEAR(Vec3::Angle({1, 1, 0}, {5, 0, 0}), 45, 1e-4f);
  EXPECT_NEAR(Vec3::Angle(Vec3::Right(), Vec3::Left()), 180, 1e-4f);
  EXPECT_EQ(Vec3::Angle(Vec3::Zero(), Vec3::Up()), 0);
  // Small angles stay precise.
  EXPECT_NEAR(Vec3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * 180 / 3.14159265f, 1e-6f);
  EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90, 1e-4f);
  EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), Vec3::Left(), Vec3::Up()), -90, 1e-4f);
  // Reversing the axis looks at the same turn from the other side, so the sign flips.
  EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Down()), -90, 1e-4f);
}

TEST(Vec3Interpolation, LerpClampsAndLandsOnTheEnds) {
  const Vec3 a(0.1f, 0.2f, 0.3f);
  const Vec3 b(0.7f, -0.9f, 5);
  const Vec3 end = Vec3::Lerp(a, b, 1);
  // Components are compared exactly because vector equality would hide a small miss. Computing a +
  // (b - a) * 1 in float need not give back b.
  EXPECT_EQ(end.x, b.x);
  EXPECT_EQ(end.y, b.y);
  EXPECT_EQ(end.z, b.z);
  EXPECT_EQ(Vec3::Lerp(a, b, 7), b);
  EXPECT_EQ(Vec3::Lerp(a, b, -7), a);
  EXPECT_EQ(Vec3::LerpUnclamped({0, 0, 0}, {1, 2, 3}, 2), Vec3(2, 4, 6));
}

TEST(Vec3Interpolation, SlerpTurnsTheDirectionAndLerpsTheLength) {
  const float half = std::sqrt(0.5f);
  // Halfway between the directions is 45 degrees, and halfway between lengths 1 and 3 is 2.
  EXPECT_TRUE(Near(Vec3::Slerp(Vec3::Right(), Vec3::Forward() * 3, 0.5f), Vec3(half, 0, half) * 2));
  EXPECT_TRUE(Near(Vec3::Slerp(Vec3::Right(), Vec3::Forward(), 2), Vec3::Forward()));
  // Parallel directions leave nothing to turn, so only the length changes: (1 + 5) / 2 = 3.
  EXPECT_TRUE(Near(Vec3::Slerp(Vec3::Right(), Vec3::Right() * 5, 0.5f), Vec3::Right() * 3));
  // Opposite directions: any perpendicular halfway point, at the mean length.
  const Vec3 middle = Vec3::Slerp(Vec3::Up(), Vec3::Down(), 0.5f);
  EXPECT_NEAR(middle.Magnitude(), 1, 1e-5f);
  EXPECT_NEAR(Vec3::Dot(middle, Vec3::Up()), 0, 1e-5f);
  // A zero end has no direction; fall back to a straight line.
  EXPECT_TRUE(Near(Vec3::Slerp(Vec3::Zero(), {0, 0, 4}, 0.25f), {0, 0, 1}));
}

TEST(Vec3Motion, MoveTowardsNeverPassesTheTarget) {
  EXPECT_TRUE(Near(Vec3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3}));
  EXPECT_EQ(Vec3::MoveTowards({0, 0, 9}, {0, 0, 10}, 3), Vec3(0, 0, 10));
  // Already at the target the distance is 0, and dividing by it to get a direction would give NaN.
  EXPECT_EQ(Vec3::MoveTowards({1, 1, 1}, {1, 1, 1}, 3), Vec3(1, 1, 1));
  // The distance is 5, so a step of 2.5 covers half of each component.
  EXPECT_TRUE(Near(Vec3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), {1.5f, 2, 0}));
}

TEST(Vec3Motion, SmoothDampApproachesWithoutPassingTheTarget) {
  const Vec3 start(0, 0, 0);
  const Vec3 target(4, -3, 12);
  Vec3 position = start;
  Vec3 velocity;
  float remaining = Vec3::Distance(start, target);
  for (int frame = 0; frame < 180; ++frame) {
    position = Vec3::SmoothDamp(position, target, velocity, 0.4f, kInfinity, 1.0f / 60);
    // The dot product turns negative once the position crosses the plane through the target at
    // right angles to the path.
    ASSERT_GE(Vec3::Dot(target - position, target - start), 0) << "passed it at frame " << frame;
    const float now = Vec3::Distance(position, target);
    // The distance must shrink from frame to frame, with a little slack for rounding.
    ASSERT_LE(now, remaining + 1e-5f) << "moved away at frame " << frame;
    remaining = now;
  }
  EXPECT_LT(remaining, 0.01f);

  // Paused: no movement, no NaN.
  Vec3 still;
  // With a time step of 0, working out velocity as distance over time would divide by zero.
  EXPECT_EQ(Vec3::SmoothDamp(target, target, still, 0.4f, kInfinity, 0), target);
  EXPECT_EQ(still, Vec3::Zero());
}

TEST(Vec3Motion, SmoothDampMaxSpeedCapsTheSpeed) {
  Vec3 position;
  Vec3 velocity;
  const float deltaTime = 1.0f / 60;
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 next = Vec3::SmoothDamp(position, {100, 100, 0}, velocity, 0.5f, 3, deltaTime);
    // Speed is measured from the distance actually moved, not from the velocity output. The target
    // is about 141 units away, far enough for the cap to matter, and the factor 1.001 allows for
    // rounding.
    ASSERT_LE(Vec3::Distance(next, position) / deltaTime, 3 * 1.001f);
    position = next;
  }
}

TEST(Vec3Geometry, ProjectReflectAndClamp) {
  // The second vector need not be unit length: 8 / 4 = 2 times (0, 2, 0) gives (0, 4, 0).
  EXPECT_EQ(Vec3::Project({3, 4, 5}, {0, 2, 0}), Vec3(0, 4, 0));
  EXPECT_EQ(Vec3::Project({3, 4, 5}, Vec3::Zero()), Vec3::Zero());
  EXPECT_EQ(Vec3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vec3(3, 0, 5));
  EXPECT_EQ(Vec3::Reflect({1, -1, 0}, Vec3::Up()), Vec3(1, 1, 0));
  EXPECT_EQ(Vec3::ClampMagnitude({0, 30, 40}, 5), Vec3(0, 3, 4));
  // A vector already within the limit keeps its length and is not stretched to it.
  EXPECT_EQ(Vec3::ClampMagnitude({0, 3, 4}, 10), Vec3(0, 3, 4));
  EXPECT_EQ(Vec3::Scale({1, 2, 3}, {2, 2, -1}), Vec3(2, 4, -3));
  EXPECT_EQ(Vec3::Min({1, 5, -2}, {3, 0, -1}), Vec3(1, 0, -2));
  EXPECT_EQ(Vec3::Max({1, 5, -2}, {3, 0, -1}), Vec3(3, 5, -1));
  // Crossing with one fixed helper axis gives zero for a vector along that axis, so two different
  // axes are tried as well as a slanted vector.
  for (const Vec3& v : {Vec3::Up(), Vec3::Right(), Vec3(1, 2, 3).Normalized()}) {
    const Vec3 perpendicular = Vec3::AnyPerpendicular(v);
    EXPECT_NEAR(perpendicular.Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(Vec3::Dot(perpendicular, v), 0, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
