/*
 * Checks quaternion rotations by applying them to vectors and comparing with answers worked out by
 * hand or composed from simpler turns. Larger sets of inputs sit in local tables run through one
 * loop, where SCOPED_TRACE names the row that failed. Vectors are compared with Near and rotations
 * with SameRotation, while EXPECT_EQ goes through the quaternion's own equality, which tolerates
 * small differences and ignores overall sign. The tests lean on one another: hand-worked vectors
 * pin Quat::Euler first, and EulerAngles is then checked by feeding its result back through Euler.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

// Angles are in degrees, with x as pitch, y as yaw and z as roll.
struct TurnCase {
  Vec3 euler;
  Vec3 input;
  Vec3 expected;
};

// Worked by hand for a left-handed frame, Z applied first, then X, then Y.
TEST(QuatEuler, TurnsVectorsAsWorkedOutByHand) {
  // sqrt(0.5) is both the sine and the cosine of 45 degrees, so yaw -45 takes Forward to (-half,
  // 0, half).
  const float half = std::sqrt(0.5f);
  // In the row {90, 90, 0}, X first takes Forward to Down and Y then leaves Down alone. With Y
  // first, Forward would go to Right, which X leaves alone, so a swapped order gives a different
  // vector. The pitch 30 row reads as y = -sin 30 and z = cos 30.
  const TurnCase cases[] = {
      {{90, 0, 0}, Vec3::Forward(), Vec3::Down()},  // pitch 90: the nose goes down
      {{90, 0, 0}, Vec3::Up(), Vec3::Forward()},
      {{0, 90, 0}, Vec3::Forward(), Vec3::Right()},  // yaw 90: turn right
      {{0, 90, 0}, Vec3::Right(), Vec3::Back()},
      {{0, 0, 90}, Vec3::Right(), Vec3::Up()},  // roll 90
      {{0, 0, 90}, Vec3::Up(), Vec3::Left()},
      {{30, 0, 0}, Vec3::Forward(), {0, -0.5f, std::sqrt(0.75f)}},
      {{0, -45, 0}, Vec3::Forward(), {-half, 0, half}},
      // Each of these tells the Z-X-Y order apart from any other order.
      {{90, 90, 0}, Vec3::Forward(), Vec3::Down()},   // X before Y
      {{0, 90, 90}, Vec3::Right(), Vec3::Up()},       // Z before Y
      {{90, 0, 90}, Vec3::Right(), Vec3::Forward()},  // Z before X
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.input);
    EXPECT_TRUE(Near(Quat::Euler(c.euler) * c.input, c.expected));
    // The overload taking three floats has to agree with the one taking a vector.
    EXPECT_TRUE(Near(Quat::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected));
  }
}

TEST(QuatEuler, IsTheProductYTimesXTimesZ) {
  // Three unequal angles, none a multiple of 90, so that swapped factors or a flipped sign cannot
  // give the same rotation by coincidence.
  const Vec3 angles(25, -70, 140);
  // The rightmost factor acts first, so this product turns about Z, then X, then Y.
  const Quat composed = Quat::AngleAxis(angles.y, Vec3::Up()) *
                        Quat::AngleAxis(angles.x, Vec3::Right()) *
                        Quat::AngleAxis(angles.z, Vec3::Forward());
  EXPECT_TRUE(SameRotation(Quat::Euler(angles), composed, 1e-3f));
}

struct EulerCase {
  Vec3 input;
  Vec3 expected;
};

TEST(QuatEuler, EulerAnglesReadsBackCanonicalAngles) {
  // Expected angles lie in [0, 360), with pitch kept to 0..90 or 270..360: -45 becomes 315 and 735
  // becomes 15. At a pitch of 90 or 270 the Y and Z turns share one axis, so only their
  // combination can be read back and Z is reported as 0: {90, 30, 20} gives y = 30 - 20 = 10.
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-45, 270, 100}, {315, 270, 100}},
      {{89, 10, 350}, {89, 10, 350}},
      {{359, 1, 2}, {359, 1, 2}},
      {{45, 180, 90}, {45, 180, 90}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 0, 720 + 15}, {0, 0, 15}},
      // Past 90 degrees of pitch the same rotation has the canonical form (180 - x, y + 180,
      // z + 180).
      {{120, 0, 0}, {60, 180, 180}},
      // Gimbal lock: Z folds into Y (y - z at +90, y + z at -90).
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{270, 30, 20}, {270, 50, 0}},
  };
  for (const EulerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler" << c.input);
    const Vec3 read = Quat::Euler(c.input).EulerAngles();
    // The numbers are compared, not the rotations, because several triples describe one rotation
    // and this test pins which is chosen. The difference does not wrap: reading 359.99 where 0 is
    // expected fails.
    EXPECT_NEAR(read.x, c.expected.x, 0.02f);
    EXPECT_NEAR(read.y, c.expected.y, 0.02f);
    EXPECT_NEAR(read.z, c.expected.z, 0.02f);
  }
}

TEST(QuatEuler, EulerAnglesRoundTripsAnyRotation) {
  // A fixed seed makes a failing rotation come up again on the next run.
  Random random(1234);
  for (int i = 0; i < 2000; ++i) {
    const Quat q = random.Rotation();
    const Vec3 angles = q.EulerAngles();
    SCOPED_TRACE(::testing::Message() << q << " -> " << angles);
    for (float angle : {angles.x, angles.y, angles.z}) {
      EXPECT_GE(angle, 0.0f);
      // The upper bound is exclusive. Adding 360 to a tiny negative angle such as -1e-6 rounds to
      // exactly 360 in float, which would fail here.
      EXPECT_LT(angle, 360.0f);
    }
    EXPECT_TRUE(SameRotation(Quat::Euler(angles), q, 0.05f));
  }
}

TEST(QuatEuler, EulerAnglesRoundTripsNearGimbalLock) {
  // Pitches approach the lock from both sides and also hit it exactly. Rotations are compared,
  // since yaw 37 and roll 12 need not come back as such: at exactly 90 they fold into y = 25, z =
  // 0.
  for (float pitch : {89.9f, 89.99f, 89.999f, 90.0f, 90.001f, -89.99f, -90.0f}) {
    SCOPED_TRACE(pitch);
    const Quat q = Quat::Euler(pitch, 37, 12);
    EXPECT_TRUE(SameRotation(Quat::Euler(q.EulerAngles()), q, 0.05f));
  }
}

TEST(QuatAngleAxis, TurnsByTheAngleAboutTheAxis) {
  const Quat q = Quat::AngleAxis(90, Vec3::Up());
  EXPECT_TRUE(Near(q * Vec3::Forward(), Vec3::Right()));
  // The axis need not be unit length.
  EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, {0, 5, 0}), q));
  // A zero axis has no direction to normalize, so the result is no turn at all.
  EXPECT_EQ(Quat::AngleAxis(45, Vec3::Zero()), Quat::Identity());
}

TEST(QuatAngleAxis, ToAngleAxisReadsBackAngleAndUnitAxis) {
  // The angle starts at a value the call should not leave behind, so an output that was never
  // written shows up.
  float degrees = -1;
  Vec3 axis;
  Quat::AngleAxis(70, {1, 1, 0}).ToAngleAxis(degrees, axis);
  EXPECT_NEAR(degrees, 70, 1e-3f);
  EXPECT_TRUE(Near(axis, Vec3(1, 1, 0).Normalized()));

  // The identity turns about no particular axis, and Right is the fixed answer. Both variables
  // still hold the previous result, so this also shows that they are overwritten.
  Quat::Identity().ToAngleAxis(degrees, axis);
  EXPECT_EQ(degrees, 0);
  EXPECT_EQ(axis, Vec3::Right());
}

struct LookCase {
  Vec3 forward;
  Vec3 up;
};

TEST(QuatLookRotation, PointsForwardWithUpAsCloseAsPossible) {
  // Up is only a hint and need not be perpendicular to forward or unit length. No row has the two
  // parallel, because the projection checked below would then be zero.
  const LookCase cases[] = {
      {Vec3::Forward(), Vec3::Up()},    {Vec3::Right(), Vec3::Up()}, {Vec3::Back(), Vec3::Up()},
      {{1, 2, 3}, Vec3::Up()},          {{0, -1, 1}, Vec3::Up()},    {{3, 0, 1}, {1, 1, 0}},
      {Vec3::Forward(), Vec3::Right()},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "forward " << c.forward << " up " << c.up);
    const Quat q = Quat::LookRotation(c.forward, c.up);
    const Vec3 forward = q * Vec3::Forward();
    const Vec3 up = q * Vec3::Up();
    EXPECT_TRUE(Near(forward, c.forward.Normalized()));
    EXPECT_NEAR(Vec3::Dot(up, forward), 0, 1e-5f);
    // The expected up is the hint with its part along forward removed. For forward (0, -1, 1) and
    // hint Up that leaves (0, 0.5, 0.5), which is then normalized.
    EXPECT_TRUE(Near(Vec3::ProjectOnPlane(c.up, forward).Normalized(), up));
    // Still a proper left-handed frame, not a mirror image.
    EXPECT_TRUE(Near(q * Vec3::Right(), Vec3::Cross(up, forward)));
  }
}

TEST(QuatLookRotation, DegenerateInputsStillGiveARotation) {
  EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
  // Looking straight up: no up to honour, but forward must still be right.
  for (const Vec3& forward : {Vec3::Up(), Vec3::Down(), Vec3(0, 7, 0)}) {
    SCOPED_TRACE(::testing::Message() << forward);
    const Quat q = Quat::LookRotation(forward);
    // A squared length of 1 also rules out NaN, which fails any EXPECT_NEAR.
    EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-5f);
    EXPECT_TRUE(Near(q * Vec3::Forward(), forward.Normalized()));
  }
}

struct FromToCase {
  Vec3 from;
  Vec3 to;
};

TEST(QuatFromToRotation, TurnsFromOntoToTheShortestWay) {
  // Opposite vectors have a zero cross product and so no unique axis, parallel ones need no turn,
  // and the last row is only just short of opposite. Lengths differ on purpose, since only
  // direction matters.
  const FromToCase cases[] = {
      {Vec3::Forward(), Vec3::Right()}, {Vec3::Up(), Vec3::Down()}, {Vec3::Right(), Vec3::Left()},
      {Vec3::Right(), {2, 0, 0}},       {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 0, 1}, {0.001f, 0, -1}},
  };
  for (const FromToCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    const Quat q = Quat::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()));
    // Landing on the target is not enough, as an extra twist about it would go unnoticed.
    // Requiring the turn to equal the angle between the vectors excludes such a twist.
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), q), Vec3::Angle(c.from, c.to), 0.01f);
  }
  EXPECT_EQ(Quat::FromToRotation(Vec3::Zero(), Vec3::Up()), Quat::Identity());
}

TEST(QuatInterpolation, HalfwayIsHalfTheTurn) {
  const Quat from = Quat::Identity();
  const Quat to = Quat::AngleAxis(90, Vec3::Up());
  const Quat halfway = Quat::AngleAxis(45, Vec3::Up());
  // At the midpoint a linear blend is symmetric and so agrees with Slerp. At a quarter it would
  // give about 21.6 degrees instead of 22.5, so only Slerp is checked there.
  EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 0.5f), halfway));
  EXPECT_TRUE(SameRotation(Quat::Lerp(from, to, 0.5f), halfway));
  EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 0.25f), Quat::AngleAxis(22.5f, Vec3::Up())));
}

TEST(QuatInterpolation, TakesTheShorterWayWhicheverSignTheTargetHas) {
  const Quat from = Quat::AngleAxis(10, Vec3::Forward());
  const Quat to = Quat::AngleAxis(70, Vec3::Forward());
  // Negating all four components keeps the rotation but makes the dot product with the start
  // negative. Without a sign flip the blend would take the 300 degree way round and end up at 220
  // instead of 40.
  const Quat negated{-to.x, -to.y, -to.z, -to.w};
  const Quat halfway = Quat::AngleAxis(40, Vec3::Forward());
  EXPECT_TRUE(SameRotation(Quat::Slerp(from, negated, 0.5f), halfway));
  EXPECT_TRUE(SameRotation(Quat::Lerp(from, negated, 0.5f), halfway));
  // 350 degrees one way is 10 the other.
  EXPECT_TRUE(SameRotation(Quat::Slerp(Quat::Identity(), Quat::AngleAxis(350, Vec3::Up()), 0.5f),
                           Quat::AngleAxis(-5, Vec3::Up())));
}

TEST(QuatInterpolation, ClampsTExceptWhenUnclamped) {
  const Quat from = Quat::Identity();
  const Quat to = Quat::AngleAxis(60, Vec3::Right());
  EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 2), to));
  EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, -1), from));
  EXPECT_TRUE(SameRotation(Quat::Lerp(from, to, 3), to));
  // Without clamping, t = 2 carries on past the end: 2 * 60 = 120 degrees.
  EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(from, to, 2), Quat::AngleAxis(120, Vec3::Right())));
  // Nearly equal rotations take the linear path; the result must still be unit length.
  const Quat close = Quat::AngleAxis(0.01f, Vec3::Right());
  const Quat mid = Quat::Slerp(from, close, 0.5f);
  EXPECT_NEAR(Quat::Dot(mid, mid), 1, 1e-6f);
}

TEST(QuatRotateTowards, StepsByAtMostTheLimitAndLandsOnTheTarget) {
  const Quat from = Quat::Identity();
  const Quat to = Quat::AngleAxis(90, Vec3::Up());
  EXPECT_TRUE(SameRotation(Quat::RotateTowards(from, to, 30), Quat::AngleAxis(30, Vec3::Up())));
  EXPECT_TRUE(SameRotation(Quat::RotateTowards(from, to, 0), from));
  // The limit exceeds the 90 degrees left, so the step ends on the target instead of overshooting.
  EXPECT_EQ(Quat::RotateTowards(from, to, 100), to);

  Quat current = Quat::Euler(0, 0, 170);
  const Quat target = Quat::Euler(40, 200, 10);
  int steps = 0;
  // The loop relies on the last step landing on the target within the equality's tolerance. The
  // cap of 1000 turns a walk that never arrives into a failure below instead of a hang.
  while (!(current == target) && steps < 1000) {
    const Quat next = Quat::RotateTowards(current, target, 5);
    EXPECT_LE(Quat::Angle(current, next), 5.001f);
    current = next;
    ++steps;
  }
  EXPECT_EQ(current, target);
  // 180 / 5 is 36 steps, with one spare for rounding.
  EXPECT_LE(steps, 37);  // at most 180 degrees away, 5 a step
}

TEST(QuatAngle, MeasuresTheShortestTurn) {
  const Quat q = Quat::Euler(10, 20, 30);
  const Quat negated{-q.x, -q.y, -q.z, -q.w};
  EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::AngleAxis(90, Vec3::Up())), 90, 1e-3f);
  EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::AngleAxis(270, Vec3::Up())), 90, 1e-3f);
  // For 0.05 degrees the cosine of the half angle is about 1 - 9.5e-8, while floats just below 1
  // are 6e-8 apart. An arc cosine of a float dot product could not meet this tolerance.
  EXPECT_NEAR(Quat::Angle(q, q * Quat::AngleAxis(0.05f, Vec3::Right())), 0.05f, 2e-3f);
  EXPECT_NEAR(Quat::Angle(q, negated), 0, 1e-3f);
}

TEST(QuatAlgebra, ProductAppliesTheRightFactorFirst) {
  // The two turns do not commute: with a first, Forward would go to Right and stay there under b.
  const Quat a = Quat::AngleAxis(90, Vec3::Up());
  const Quat b = Quat::AngleAxis(90, Vec3::Right());
  // b takes Forward to Down; a leaves Down alone.
  EXPECT_TRUE(Near((a * b) * Vec3::Forward(), Vec3::Down()));
  const Vec3 v(0.3f, -2, 5);
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
}

TEST(QuatAlgebra, InverseUndoesTheRotation) {
  const Quat q = Quat::Euler(33, -120, 75);
  const Vec3 v(1, 2, 3);
  EXPECT_TRUE(Near(Quat::Inverse(q) * (q * v), v));
  EXPECT_EQ(q * Quat::Inverse(q), Quat::Identity());
  // Also for a quaternion that is not unit length.
  const Quat scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
  // The squared length is 9, so negating x, y and z alone would leave a product with w = 9. The
  // inverse has to divide by the squared length as well.
  EXPECT_EQ(scaled * Quat::Inverse(scaled), Quat::Identity());
}

TEST(QuatAlgebra, NormalizedIsUnitOrIdentity) {
  const Quat q = Quat{1, 2, 3, 4}.Normalized();
  EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-6f);
  // A zero quaternion cannot be scaled to unit length, so it falls back to the identity.
  EXPECT_EQ(Quat({0, 0, 0, 0}).Normalized(), Quat::Identity());
}

TEST(QuatEquality, TreatsBothSignsAsTheSameRotation) {
  const Quat q = Quat::Euler(10, 20, 30);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
  // inside the braces.
  EXPECT_EQ(q, (Quat{-q.x, -q.y, -q.z, -q.w}));
  // Equality has a tolerance: a hundredth of a degree passes as equal, one degree does not.
  EXPECT_EQ(q, q * Quat::AngleAxis(0.01f, Vec3::Up()));
  EXPECT_NE(q, q * Quat::AngleAxis(1, Vec3::Up()));
}

}  // namespace
}  // namespace engine
