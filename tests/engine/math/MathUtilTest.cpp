/*
 * Checks the scalar helpers: clamping, blending, angles, wrapping, smoothing and rounding. Most
 * tests run a table of inputs, with SCOPED_TRACE naming the row that fails. The smoothing tests
 * instead step frame by frame, handing the same velocity variable back in, since SmoothDamp keeps
 * its state there. Much of the weight is on the edges: empty ranges, zero time steps, NaN and
 * values too large for an int.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/MathUtil.h"

namespace engine::math {
namespace {

// As SmoothDamp's maximum speed this means no cap.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathClamp, KeepsValuesInRange) {
  EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Clamp(1.5f, 0.0f, 3.0f), 1.5f);
  // Whole numbers clamp as ints, without a detour through float.
  EXPECT_EQ(Clamp(7, 1, 4), 4);
  EXPECT_EQ(Clamp(-7, 1, 4), 1);
  EXPECT_EQ(Clamp01(1.0001f), 1.0f);
  EXPECT_EQ(Clamp01(-0.0001f), 0.0f);
}

TEST(MathLerp, ClampsTAndLandsExactlyOnBothEnds) {
  // Compared exactly, because a + (b - a) * t can miss b by a rounding error at t = 1, and code
  // may test for having arrived.
  EXPECT_EQ(Lerp(0.1f, 0.7f, 1), 0.7f);
  EXPECT_EQ(Lerp(0.1f, 0.7f, 0), 0.1f);
  EXPECT_EQ(Lerp(2, 4, 2), 4);
  EXPECT_EQ(Lerp(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 2), 6);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3.5f), 0.75f);
  EXPECT_EQ(InverseLerp(2, 4, 10), 1);
  // A range may run downwards: (3 - 4) / (2 - 4) is 0.5. An empty range gives 0 instead of
  // dividing by zero.
  EXPECT_EQ(InverseLerp(4, 2, 3), 0.5f);
  EXPECT_EQ(InverseLerp(3, 3, 3), 0);
}

TEST(MathMoveTowards, StepsWithoutPassingTheTarget) {
  EXPECT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_EQ(MoveTowards(0, -10, 3), -3);
  // One unit is left and the step is 3, so it lands on the target and does not go on to 12.
  EXPECT_EQ(MoveTowards(9, 10, 3), 10);
  EXPECT_EQ(MoveTowards(10, 10, 3), 10);
}

struct AngleCase {
  float a;
  float b;
  float expected;
};

TEST(MathAngles, DeltaAngleIsTheShortestSignedTurn) {
  // From 350 to 10 the short way is 20 forwards through 0. Whole turns drop out, so 720 to 45 is
  // 45. A half turn is as long either way and is always reported as +180, even towards -180.
  const AngleCase cases[] = {
      {0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
      {0, 180, 180}, {0, -180, 180}, {720, 45, 45}, {-30, 30, 60},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " -> " << c.b);
    EXPECT_NEAR(DeltaAngle(c.a, c.b), c.expected, 1e-4f);
  }
}

TEST(MathAngles, LerpAndMoveTowardsAngleGoTheShortWayRound) {
  // The result is not wrapped: 350 plus half of 20 is 360, not 0.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(LerpAngle(10, 350, 0.5f), 0, 1e-4f);
  EXPECT_NEAR(LerpAngle(0, 90, 2), 90, 1e-4f);
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // The step of 50 exceeds the 20 degrees left, so the target comes back as given, 10 and not 370.
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
  EXPECT_NEAR(MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
}

struct WrapCase {
  float t;
  float length;
  float repeat;
  float pingPong;
};

TEST(MathWrap, RepeatAndPingPong) {
  // Repeat starts again at each length, while PingPong turns back: 2.5 with length 2 gives 0.5 and
  // 1.5. A negative time wraps up into the range, so -0.5 repeats as 1.5. At exactly one length
  // Repeat is back at 0 while PingPong is at its peak.
  const WrapCase cases[] = {
      {0.5f, 2, 0.5f, 0.5f},
      {2.5f, 2, 0.5f, 1.5f},
      {4.5f, 2, 0.5f, 0.5f},
      {-0.5f, 2, 1.5f, 0.5f},
      {3, 3, 0, 3},
      {6, 3, 0, 0},
      // Without a length there is nowhere to go: 0, not NaN.
      {5, 0, 0, 0},
      {5, -1, 0, 0},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "t " << c.t << " length " << c.length);
    EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-5f);
    EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-5f);
  }
}

TEST(MathCompare, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.0001f));
  // Half a unit is tiny beside a million, whereas 0.0001 beside 1 is too much. Close to zero
  // hardly any difference is allowed, so even 1e-30 is not 0.
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Approximately(0, 0));
  EXPECT_FALSE(Approximately(0, 1e-30f));
  // Zero counts as positive, negative zero included, so the sign is never 0.
  EXPECT_EQ(Sign(0), 1);
  EXPECT_EQ(Sign(-0.0f), 1);
  EXPECT_EQ(Sign(-3), -1);
  EXPECT_GT(kEpsilon, 0);
}

TEST(MathSmoothStep, EasesBetweenTheEnds) {
  EXPECT_EQ(SmoothStep(0, 10, 0), 0);
  EXPECT_EQ(SmoothStep(0, 10, 1), 10);
  EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.5f), 5);
  // With t = 0.25 the weight 3t² - 2t³ is 0.15625, and times 10 that is 1.5625.
  EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_EQ(SmoothStep(0, 10, 3), 10);
  EXPECT_FLOAT_EQ(SmoothStep(4, 2, 0.5f), 3);
}

struct DampCase {
  float start;
  float target;
  float smoothTime;
  float deltaTime;
};

TEST(MathSmoothDamp, ConvergesWithoutOvershoot) {
  // Two rows are extreme: a time step five times the smooth time, and a smooth time of 0.
  const DampCase cases[] = {
      {0, 10, 0.3f, 1.0f / 60}, {10, -5, 0.3f, 1.0f / 60}, {0, 1, 0.05f, 1.0f / 30},
      {0, 100, 1.0f, 0.02f},    {3, 4, 0.1f, 0.5f},        {-2, 2, 0.0f, 1.0f / 60},
  };
  for (const DampCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.target << " smooth " << c.smoothTime
                                      << " dt " << c.deltaTime);
    float value = c.start;
    float velocity = 0;
    // Makes the remaining distance positive whichever way the value travels, so one pair of checks
    // covers rising and falling cases.
    const float direction = c.target > c.start ? 1.0f : -1.0f;
    float remaining = std::fabs(c.target - c.start);
    // The extra second keeps the loop going for several frames even when the smooth time is 0.
    for (float time = 0; time < c.smoothTime * 10 + 1; time += c.deltaTime) {
      value = SmoothDamp(value, c.target, velocity, c.smoothTime, kInfinity, c.deltaTime);
      const float now = (c.target - value) * direction;
      ASSERT_GE(now, 0) << "passed the target at time " << time;
      // The distance may stay equal but must not grow, so the value never turns back on its way.
      ASSERT_LE(now, remaining) << "moved away at time " << time;
      remaining = now;
    }
    EXPECT_NEAR(value, c.target, std::fabs(c.target - c.start) * 1e-3f);
  }
}

TEST(MathSmoothDamp, MaxSpeedCapsTheSpeed) {
  const float maxSpeed = 2;
  const float deltaTime = 1.0f / 60;
  float value = 0;
  float velocity = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const float next = SmoothDamp(value, 100, velocity, 0.5f, maxSpeed, deltaTime);
    // The slack of a thousandth allows for float rounding in the difference of two positions.
    ASSERT_LE((next - value) / deltaTime, maxSpeed * 1.001f);
    value = next;
  }
  // Ten seconds at speed 2 cover at most about 20, so passing 10 shows that the cap slows the
  // movement without stalling it.
  EXPECT_GT(value, 10);  // still moving, at close to the cap
}

// A paused game steps with deltaTime 0; that must neither move nor poison the velocity.
TEST(MathSmoothDamp, ZeroDeltaTimeLeavesEverythingFinite) {
  float velocity = 0;
  EXPECT_EQ(SmoothDamp(5, 5, velocity, 0.3f, kInfinity, 0), 5);
  EXPECT_EQ(velocity, 0);

  velocity = 3;
  // With a running velocity of 3 and no time passing, both the value and the velocity must come
  // back unchanged, so that motion goes on after the pause.
  EXPECT_EQ(SmoothDamp(1, 5, velocity, 0.3f, kInfinity, 0), 1);
  EXPECT_EQ(velocity, 3);
  // Takes a normal step afterwards, because a NaN left in the velocity would show up from then on.
  EXPECT_TRUE(std::isfinite(SmoothDamp(1, 5, velocity, 0.3f, kInfinity, 1.0f / 60)));
  EXPECT_TRUE(std::isfinite(velocity));
}

struct RoundCase {
  float value;
  int round;
  int floor;
  int ceil;
};

TEST(MathRounding, RoundsHalvesToEvenAndSaturates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Halves go to the even neighbour, so 0.5 becomes 0 and 1.5 becomes 2, while -0.5 rounds to 0
  // but floors to -1. Values beyond int, infinity included, stop at its limits and NaN gives 0; a
  // plain cast would be undefined for them.
  const RoundCase cases[] = {
      {0.5f, 0, 0, 1},
      {1.5f, 2, 1, 2},
      {2.5f, 2, 2, 3},
      {3.5f, 4, 3, 4},
      {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1},
      {-2.5f, -2, -3, -2},
      {3.4f, 3, 3, 4},
      {3.6f, 4, 3, 4},
      {-3.6f, -4, -4, -3},
      {7, 7, 7, 7},
      {1e20f, kMax, kMax, kMax},
      {-1e20f, kMin, kMin, kMin},
      {kInfinity, kMax, kMax, kMax},
      {kNaN, 0, 0, 0},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundToInt(c.value), c.round);
    EXPECT_EQ(FloorToInt(c.value), c.floor);
    EXPECT_EQ(CeilToInt(c.value), c.ceil);
  }
}

TEST(MathRounding, NextPowerOfTwo) {
  // Zero and negative values give 1, the smallest power, and powers of two stay as they are. Above
  // 1 << 30 the next power does not fit in an int, so the result is 0, which callers must check
  // before using it as a size.
  const std::pair<int, int> cases[] = {
      {-5, 1},
      {0, 1},
      {1, 1},
      {2, 2},
      {3, 4},
      {1000, 1024},
      {1024, 1024},
      {1 << 30, 1 << 30},
      {(1 << 30) + 1, 0},
      {std::numeric_limits<int>::max(), 0},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(NextPowerOfTwo(value), expected) << value;
}

}  // namespace
}  // namespace engine::math
