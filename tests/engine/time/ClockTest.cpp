/*
 * Feeds frame lengths to a clock and reads back its times and step counts. BeginFrame advances
 * real time by the full length and game time by the clamped, scaled one, then returns how many
 * fixed steps are due.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace engine {
namespace {

TEST(ClockTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
  Clock clock;
  clock.BeginFrame(0.1);
  clock.SetTimeScale(0);
  clock.BeginFrame(0.1);
  EXPECT_DOUBLE_EQ(clock.time(), 0.1);
  EXPECT_DOUBLE_EQ(clock.deltaTime(), 0);
  EXPECT_DOUBLE_EQ(clock.unscaledTime(), 0.2);
  EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 0.1);
  EXPECT_EQ(clock.frameCount(), 2);
}

TEST(ClockTest, FixedStepsAccumulateOnGameTime) {
  struct Case {
    double frame;
    double scale;
    int frames;
    int steps;
  };
  // Steps are 0.02 s of game time: four frames of 0.05 s make 0.2 s and so 10 steps, and half
  // speed halves the count.
  for (const Case& c : {Case{0.02, 1, 10, 10}, Case{1.0 / 60, 1, 60, 50}, Case{0.05, 1, 4, 10},
                        Case{0.02, 0.5, 10, 5}, Case{0.02, 0, 10, 0}}) {
    Clock clock;
    clock.SetTimeScale(c.scale);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += clock.BeginFrame(c.frame);
    EXPECT_EQ(steps, c.steps) << c.frame << " s frames at scale " << c.scale;
  }
}

TEST(ClockTest, LongFramesAreClampedSoAHitchDoesNotRunAwayAndDeltaInFixedStepIsTheStep) {
  Clock clock;
  // A third of a second holds 16 whole steps of 0.02, with a remainder of about 0.013.
  EXPECT_EQ(clock.BeginFrame(5.0), 16);  // 1/3 s of game time at most
  EXPECT_NEAR(clock.deltaTime(), 1.0 / 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 5.0);
  clock.EnterFixedStep();
  EXPECT_DOUBLE_EQ(clock.deltaTime(), 0.02);
  clock.LeaveFixedStep();
  EXPECT_NEAR(clock.deltaTime(), 1.0 / 3.0, 1e-12);
}

}  // namespace
}  // namespace engine
