/*
 * Checks the timing, looping, killing and lifetime of tweens by running them frame by frame and
 * comparing the values they write. Most tests animate the fixture's value through Linear, call
 * Play to spend the frame that shows the start and then a measured time, and record callbacks in
 * calls. A TweenHandle tells whether a tween is still alive, and activeCount shows whether
 * finished, killed or orphaned tweens have left the system. Two small components, Gauge and
 * Destroyer, help to test what happens when a target dies.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

// A component whose value only a tween writes, counting the writes where the test can read them
// after the component is gone.
class Gauge : public Component {
 public:
  // Keeps a reference to the caller's counter, which must therefore outlive every write to this
  // component.
  explicit Gauge(int& writes) : writes_(writes) {}
  float level() const { return level_; }
  void SetLevel(float level) {
    level_ = level;
    ++writes_;
  }

 private:
  int& writes_;
  float level_ = 0;
};

// Destroys an object during the update, before the frame's tweens run.
class Destroyer : public Component {
 public:
  Object* victim = nullptr;
  void OnUpdate() override {
    if (victim) object().world().Destroy(*victim);
    // Cleared so that later updates do not use an object that has already been destroyed.
    victim = nullptr;
  }
};

using TweenTest = TweenFixture;

TEST_F(TweenTest, ShowsItsStartInTheFrameItWasMadeAndEndsExactlyAfterItsDuration) {
  value = 2;
  Linear(10, 1).OnComplete([this] { calls.push_back("complete"); });
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 2);
  harness.RunFor(0.5);
  // From 2 to 10 in one second: half way is 2 + 8 × 0.5 = 6.
  EXPECT_FLOAT_EQ(value, 6);
  harness.RunFor(0.375);
  // 0.875 s have passed, one frame short of the end, so completion must not be reported yet.
  EXPECT_TRUE(calls.empty());
  harness.RunFor(0.125);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(calls, Calls{"complete"});
  harness.RunFor(1);
  EXPECT_EQ(calls, Calls{"complete"});
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayButShowsAGivenStartDuringIt) {
  Linear(10, 1).SetDelay(0.5);
  Play(0.25);
  value = 4;  // moved by someone else while the tween waits
  harness.RunFor(0.25);
  EXPECT_FLOAT_EQ(value, 4);
  harness.RunFor(0.5);
  // The start was read as 4 when the delay ended, so half way to 10 is 7; a start read at creation
  // would give 5.
  EXPECT_FLOAT_EQ(value, 7);

  float other = 9;
  tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1, 1)
      .From(5)
      .SetDelay(0.5);
  Play(0.25);
  // The given start is written although the delay has 0.25 s to go and the getter first returned
  // 9.
  EXPECT_FLOAT_EQ(other, 5);
}

struct LoopCase {
  const char* name;
  LoopType type;
  // The values expected 0.25 s and 1.25 s into two loops of one second, and after both have ended.
  float atQuarter;
  float atFiveQuarters;
  float atEnd;
};

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrContinue) {
  const LoopCase cases[] = {
      {"restart", LoopType::Restart, 2.5f, 2.5f, 10},
      {"yoyo", LoopType::Yoyo, 2.5f, 7.5f, 0},
      {"incremental", LoopType::Incremental, 2.5f, 12.5f, 20},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    // The callback holds a reference to this local, so the tween has to be gone before the next
    // case; the activeCount check at the end confirms it.
    int steps = 0;
    Linear(10, 1).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
    Play(0.25);
    EXPECT_FLOAT_EQ(value, c.atQuarter);
    harness.RunFor(1);
    // A quarter into the second loop, restart is back at 2.5, yoyo has come down from 10 to 7.5,
    // and incremental has gone on from 10 to 12.5.
    EXPECT_FLOAT_EQ(value, c.atFiveQuarters);
    EXPECT_EQ(steps, 1);
    harness.RunFor(1);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(tweens.activeCount(), 0);
  }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCompletingEndsTheCurrentLoop) {
  Tween& tween = Linear(-90, 0.5).SetLoops(Tween::kInfinite, LoopType::Incremental);
  TweenHandle handle(tween);
  Play(10.25);
  EXPECT_TRUE(handle);
  // 10.25 s in loops of 0.5 s are 20.5 loops: 20 completed and one half done.
  EXPECT_EQ(tween.completedLoops(), 20);
  EXPECT_FLOAT_EQ(value, -90 * 20.5f);
  tween.OnComplete([this] { calls.push_back("complete"); });
  handle.Kill(true);
  // An endless tween has no last loop, so completing it finishes the 21st, the one in progress,
  // and then reports completion.
  EXPECT_FLOAT_EQ(value, -90 * 21);
  EXPECT_EQ(calls, Calls{"complete"});
  EXPECT_FALSE(handle);
}

TEST_F(TweenTest, SpeedBasedDurationIsTheDistanceOverTheSpeed) {
  value = 2;
  // With SetSpeedBased the 5 is a speed in units per second, so the distance from 2 to 12 takes 10
  // / 5 = 2 s.
  Tween& tween = Linear(12, 5).SetSpeedBased();
  TweenHandle handle(tween);
  Play(1);
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_FLOAT_EQ(tween.duration(), 2);
  harness.RunFor(1);
  EXPECT_FLOAT_EQ(value, 12);
  EXPECT_FALSE(handle);
}

TEST_F(TweenTest, GameTimeTweensStopAtTimeScaleZeroAndRealTimeOnesGoOn) {
  float real = 0;
  Linear(10, 1);
  tweens.To<float>([&] { return real; }, [&](const float& v) { real = v; }, 10, 1)
      .SetEase(Ease::Linear)
      .SetRealTime();
  world.clock().SetTimeScale(0);
  Play(0.5);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FLOAT_EQ(real, 5);
  world.clock().SetTimeScale(2);
  harness.RunFor(0.25);
  // At time scale 2, a quarter second of real time is half a second of game time, so this tween
  // gets to 5 while the real-time one goes from 5 to 7.5.
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_FLOAT_EQ(real, 7.5f);
}

TEST_F(TweenTest, KillByTargetOrIdStopsOnlyThoseAndCompletingJumpsToTheEnd) {
  Object& a = world.CreateObject("A");
  Object& b = world.CreateObject("B");
  tweens.LocalMove(a.transform(), {4, 0, 0}, 1).SetEase(Ease::Linear);
  tweens.Scale(a.transform(), {3, 3, 3}, 1).SetEase(Ease::Linear).OnComplete([this] {
    calls.push_back("scaled");
  });
  tweens.LocalMove(b.transform(), {8, 0, 0}, 1).SetEase(Ease::Linear).SetId("slide");
  Play(0.5);
  EXPECT_TRUE(tweens.IsTweening(a.transform()));

  // Kill returns how many tweens it ended: the move and the scale of A. Without the second
  // argument both stay where they were, half way, and no completion is reported.
  EXPECT_EQ(tweens.Kill(a.transform()), 2);
  EXPECT_FALSE(tweens.IsTweening(a.transform()));
  harness.RunFor(0.25);
  EXPECT_EQ(a.transform().localPosition(), Vec3(2, 0, 0));
  EXPECT_EQ(a.transform().localScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(b.transform().localPosition(), Vec3(6, 0, 0));

  EXPECT_EQ(tweens.KillById("slide", true), 1);
  EXPECT_EQ(b.transform().localPosition(), Vec3(8, 0, 0));
  // The tween was removed by the first call, so the same id now matches nothing.
  EXPECT_EQ(tweens.KillById("slide"), 0);

  tweens.Scale(a.transform(), {5, 5, 5}, 1).OnComplete([this] { calls.push_back("scaled"); });
  harness.RunFrames(1);
  EXPECT_EQ(tweens.Kill(a.transform(), true), 1);
  EXPECT_EQ(a.transform().localScale(), Vec3(5, 5, 5));
  EXPECT_EQ(calls, Calls{"scaled"});
}

TEST_F(TweenTest, KillingAndMakingTweensInsideCallbacksIsSafe) {
  float other = 0;
  Tween& victim =
      tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 10, 1);
  Tween& killer = Linear(10, 1);
  killer.OnUpdate([&] {
    // The tween runs from 0 to 10 in a second, so this lets the rest through only from 0.5 s on,
    // the last frame of Play.
    if (value < 5) return;
    victim.Kill();
    killer.Kill();
    Linear(0, 0.5).OnComplete([this] { calls.push_back("again"); });
  });
  TweenHandle victimHandle(victim);
  TweenHandle killerHandle(killer);
  Play(0.5);
  EXPECT_FALSE(victimHandle);
  EXPECT_FALSE(killerHandle);
  // Which value the victim had reached does not matter here, only that it no longer changes.
  const float frozen = other;
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(other, frozen);
  // The tween made inside the callback runs from 5 to 0 in 0.5 s and ends within these four
  // frames.
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_EQ(calls, Calls{"again"});

  // A tween completed from its own completion callback does not complete twice.
  Tween& self = Linear(1, 0.25);
  self.OnComplete([&] {
    calls.push_back("self");
    self.Kill(true);
  });
  Play(0.25);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
  // inside the braces.
  EXPECT_EQ(calls, (Calls{"again", "self"}));
}

TEST_F(TweenTest, DiesWithItsTargetWithoutAnotherSetterCallOrCallback) {
  Object& object = world.CreateObject("Gauge");
  int writes = 0;
  Gauge& gauge = object.AddComponent<Gauge>(writes);
  tweens.To(gauge, &Gauge::level, &Gauge::SetLevel, 1.0f, 1).OnComplete([this] {
    calls.push_back("complete");
  });
  Play(0.25);
  const int before = writes;
  EXPECT_GT(before, 0);
  world.Destroy(object);
  // Longer than the whole tween, so a late write or a completion would have shown up by now.
  harness.RunFor(2);
  EXPECT_EQ(writes, before);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, ATargetDestroyedDuringTheUpdateIsNotWrittenInThatFrame) {
  Object& object = world.CreateObject("Gauge");
  int writes = 0;
  Gauge& gauge = object.AddComponent<Gauge>(writes);
  Destroyer& destroyer = world.CreateObject("Destroyer").AddComponent<Destroyer>();
  tweens.To(gauge, &Gauge::level, &Gauge::SetLevel, 1.0f, 1);
  Play(0.25);
  const int before = writes;
  // Nothing is destroyed yet: the Destroyer acts in its next OnUpdate, so the gauge can still be
  // written until RunFrames.
  destroyer.victim = &object;
  EXPECT_EQ(tweens.Kill(gauge, true), 1);  // completing still writes while it lives
  EXPECT_EQ(writes, before + 1);
  tweens.To(gauge, &Gauge::level, &Gauge::SetLevel, 0.0f, 1);
  harness.RunFrames(1);
  // The new tween would have written its start in this frame, but its target died earlier in the
  // same frame.
  EXPECT_EQ(writes, before + 1);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, ASetterThatThrowsDropsOnlyItsTween) {
  tweens.To<float>([] { return 0.0f; }, [](const float&) { throw std::runtime_error("broken"); }, 1,
                   1);
  Linear(10, 1);
  Play(0.5);
  EXPECT_TRUE(harness.log().ContainsError("broken"));
  EXPECT_FLOAT_EQ(value, 5);
  // The throwing tween has been removed and its error logged, while the other one is half way and
  // still running.
  EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenTest, PauseHoldsAndRestartRewindsAtOnce) {
  Tween& tween = Linear(10, 1);
  Play(0.5);
  tween.Pause();
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(value, 5);
  tween.Play();
  harness.RunFor(0.25);
  EXPECT_FLOAT_EQ(value, 7.5f);
  tween.Restart();
  // Restart writes the start value itself, without waiting for a frame, so the next 0.25 s count
  // in full and give 2.5.
  EXPECT_FLOAT_EQ(value, 0);
  harness.RunFor(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, RotationTurnsTheShortWayUnlessRelative) {
  Transform& transform = world.CreateObject("Wheel").transform();
  transform.SetLocalEulerAngles({0, 0, 350});
  tweens.LocalRotate(transform, {0, 0, 30}, 1).SetEase(Ease::Linear);
  Play(0.25);
  // From 350 the short way to 30 is +40 degrees, so a quarter of it lands on 360. DeltaAngle
  // accepts both 0 and 360 for that.
  EXPECT_NEAR(math::DeltaAngle(transform.localEulerAngles().z, 0), 0, 1e-3);
  harness.RunFor(0.75);
  EXPECT_NEAR(transform.localEulerAngles().z, 30, 1e-3);

  // Relative: a full turn and a quarter, the long way.
  tweens.LocalRotate(transform, {0, 0, 450}, 1).SetEase(Ease::Linear).SetRelative();
  Play(0.5);
  // Half of 450 is 225, added to the start at 30.
  EXPECT_NEAR(transform.localEulerAngles().z, 255, 1e-3);
}

TEST_F(TweenTest, JumpHopsAndLandsOnItsEnd) {
  Transform& transform = world.CreateObject("Ball").transform();
  tweens.Jump(transform, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
  Play(0.25);
  // Two hops share the second, so 0.25 s is the top of the first one: height 2, and a quarter of
  // the 4 units across. At 0.5 s it touches down at x = 2.
  EXPECT_EQ(transform.position(), Vec3(1, 2, 0));
  harness.RunFor(0.25);
  EXPECT_EQ(transform.position(), Vec3(2, 0, 0));
  harness.RunFor(0.5);
  EXPECT_EQ(transform.position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, PunchAndShakeComeBackToTheStart) {
  Transform& transform = world.CreateObject("Letter").transform();
  transform.SetLocalScale({2, 2, 2});
  VibrationTween& shake = tweens.ShakeScale(transform, 1.5f, {1.5f, 1.5f, 1.5f}, 10, 120);
  // Start, 15 shakes fading out evenly, end.
  ASSERT_EQ(shake.path().size(), 17u);
  // The path holds offsets from the start, known before any frame runs. The first shake has the
  // full 1.5 and the fifteenth 1.5 × 1/15 = 0.1.
  for (size_t i = 1; i <= 15; ++i)
    EXPECT_NEAR(shake.path()[i].Magnitude(), 1.5f * (1 - (i - 1) / 15.0f), 1e-4f) << i;
  EXPECT_EQ(shake.path().back(), Vec3::Zero());

  tweens.PunchPosition(transform, {0, 1, 0}, 1.25f, 4, 0.5f).SetEase(Ease::Linear);
  Play(0.25);
  EXPECT_EQ(transform.localPosition(), Vec3(0, 1, 0));  // the first swing's peak
  harness.RunFor(0.25);
  EXPECT_EQ(transform.localPosition(), Vec3(0, -0.375f, 0));  // back: 3/4 size, elasticity 1/2
  harness.RunFor(1);
  // 1.5 s have passed, enough for the punch of 1.25 s and exactly the length of the shake.
  EXPECT_EQ(transform.localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(transform.localScale(), Vec3(2, 2, 2));
}

}  // namespace
}  // namespace engine::test
