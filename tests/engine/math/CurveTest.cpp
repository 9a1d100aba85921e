/*
 * Checks the keyframe curve: evaluation between and outside its keys, and the order in which keys
 * are kept. A key holds a time, a value, an incoming and an outgoing tangent. Between two keys the
 * curve is a Hermite blend using the first key's outgoing and the second's incoming tangent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Curve.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct CurveSample {
  float time;
  float value;
};

void ExpectSamples(const Curve& curve, std::initializer_list<CurveSample> samples) {
  for (const CurveSample& s : samples)
    EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << s.time;
}

TEST(CurveEvaluate, LinearIsAStraightLineHeldAtTheEnds) {
  // The slope is 10 over 2 units of time, so time 1.5 gives 10 + 0.5 * 5 = 12.5.
  ExpectSamples(Curve::Linear(1, 10, 3, 20),
                {{-5, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {2.9f, 19.5f}, {3, 20}, {9, 20}});
}

// At time 0.5 of 2, s is 0.25, the blend is 0.1875 - 0.03125 = 0.15625, and times 4 that is 0.625.
TEST(CurveEvaluate, EaseInOutIsFlatAtBothEnds) {
  // Hermite with zero tangents: v0 + (v1 - v0) * (3s^2 - 2s^3).
  ExpectSamples(Curve::EaseInOut(0, 0, 2, 4),
                {{0.5f, 0.625f}, {1, 2}, {1.5f, 3.375f}, {0.02f, 0.001192f}, {2, 4}});
}

TEST(CurveEvaluate, FollowsTheTangents) {
  // Rising at slope 2 out of the first key and arriving at slope -2 at the second.
  const Curve hill({{0, 0, 0, 2}, {1, 0, -2, 0}});
  // h10 * 2 + h11 * -2 with s = 0.5: 0.125 * 2 + (-0.125) * -2.
  ExpectSamples(hill, {{0.5f, 0.5f}, {0, 0}, {1, 0}});
  EXPECT_GT(hill.Evaluate(0.1f), 0);
}

TEST(CurveEvaluate, InfiniteTangentHoldsTheValueUntilTheNextKey) {
  // The outgoing tangent is the infinite one here. The old value holds up to 0.999, and the new
  // one applies exactly at its key.
  const Curve steps({{0, 1, 0, kInfinity}, {1, 5, 0, kInfinity}, {2, 9, 0, 0}});
  ExpectSamples(steps, {{0.5f, 1}, {0.999f, 1}, {1, 5}, {1.5f, 5}, {2, 9}});
}

TEST(CurveEvaluate, EdgeCases) {
  EXPECT_EQ(Curve().Evaluate(3), 0);
  ExpectSamples(Curve({{2, 7}}), {{0, 7}, {2, 7}, {5, 7}});
  ExpectSamples(Curve::Constant(3), {{-1, 3}, {0.5f, 3}, {10, 3}});
  // NaN falls back to the first key's value instead of spreading into the result.
  EXPECT_EQ(Curve::Linear(0, 1, 1, 3).Evaluate(std::numeric_limits<float>::quiet_NaN()), 1);
  // Two keys at one time make a jump.
  const Curve jump({{0, 0, 1, 1}, {1, 1, 1, 1}, {1, 10, 0, 0}, {2, 10, 0, 0}});
  ExpectSamples(jump, {{0.5f, 0.5f}, {1, 10}, {1.5f, 10}});
}

TEST(CurveKeys, AreKeptInTimeOrder) {
  Curve curve({{2, 20}, {0, 0}, {1, 10}});
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_EQ(curve.keys()[2].time, 2);
  // AddKey returns the index where the key landed. After the first three calls the times are -1,
  // 0, 1, 1.5, 2 and 5, so a second key at 1 goes in at index 3.
  EXPECT_EQ(curve.AddKey({1.5f, 15}), 2u);
  EXPECT_EQ(curve.AddKey({-1, -10}), 0u);
  EXPECT_EQ(curve.AddKey({5, 50}), 5u);
  EXPECT_EQ(curve.AddKey({1, 11}), 3u);  // after the key already at 1
  float previous = -kInfinity;
  for (const Curve::Keyframe& key : curve.keys()) {
    EXPECT_GE(key.time, previous);
    previous = key.time;
  }
  EXPECT_EQ(curve.keys()[3].value, 11);
}

}  // namespace
}  // namespace engine
