/*
 * Exercises sequences, the coroutines that a component starts with StartSequence and that the
 * world's frames resume. The Stepper component holds one body per kind of wait and writes its
 * progress into stage, which the tests read after moving time on through the harness. A body runs
 * inside StartSequence up to its first wait, so stage can change before a frame has run. The later
 * tests cover how a sequence ends early: stopped through its handle or its component, or by
 * throwing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Journal.h"
#include "engine/core/World.h"
#include "engine/sequence/Sequencer.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

// Counts how far a sequence got, so tests can step frames and look.
class Stepper : public Behaviour {
 public:
  int stage = 0;
  Sequence WaitGame(double seconds) {
    stage = 1;
    co_await WaitSeconds(seconds);
    stage = 2;
  }
  Sequence WaitReal(double seconds) {
    stage = 1;
    co_await WaitRealSeconds(seconds);
    stage = 2;
  }
  Sequence Frames() {
    // The loop counts in the member itself, so stage is 1 at the first wait, becomes 2 and 3 on
    // the next two resumes, and is left at 4 when the third resume ends the loop.
    for (stage = 1; stage < 4; ++stage) co_await NextFrame();
  }
  // The coroutine keeps the reference across its wait, so the vector must outlive the sequence.
  // The same goes for the flag in Until.
  Sequence UntilEndOfFrame(std::vector<std::string>& seen) {
    co_await EndOfFrame();
    seen.push_back("end of frame");
  }
  Sequence Until(const bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
    stage = 2;
  }
  Sequence Operation(AsyncOperation operation) {
    co_await operation;
    stage = 2;
  }
  Sequence Child() {
    stage = 10;
    co_await WaitSeconds(0.1);
    stage = 11;
  }
  Sequence Parent() {
    co_await Child();
    stage = 12;
  }
  Sequence Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken sequence");
  }
  Sequence StopsItself() {
    stage = 1;
    // Called while this very sequence is running: the call returns and the body goes on to its
    // next wait, which it must not come back from.
    StopAllSequences();
    co_await NextFrame();
    stage = 2;
  }
  void OnLateUpdate() override { late.push_back(stage); }
  std::vector<int> late;
};

class SequenceTest : public ::testing::Test {
 protected:
  testing::World harness;
  World& world = harness.world();
  // Declared after harness and world, because members are initialised in the order they are
  // declared.
  Stepper& stepper = world.CreateObject("stepper").AddComponent<Stepper>();
};

TEST_F(SequenceTest, StartsAtOnceAndResumesAfterGameSeconds) {
  SequenceHandle handle = stepper.StartSequence(stepper.WaitGame(0.5));
  EXPECT_EQ(stepper.stage, 1) << "runs up to its first wait when started";
  EXPECT_TRUE(handle.running());
  harness.RunFor(0.45);
  EXPECT_EQ(stepper.stage, 1);
  harness.RunFor(0.1);
  EXPECT_EQ(stepper.stage, 2);
  EXPECT_FALSE(handle.running());
}

TEST_F(SequenceTest, GameSecondsStopWithTheTimeScaleButRealSecondsDoNot) {
  Stepper& real = world.CreateObject("real").AddComponent<Stepper>();
  stepper.StartSequence(stepper.WaitGame(0.2));
  real.StartSequence(real.WaitReal(0.2));
  // Both waits have begun by now. One second then passes in real time and none in game time, so
  // only the 0.2 second real wait ends.
  world.clock().SetTimeScale(0);
  harness.RunFor(1.0);
  EXPECT_EQ(stepper.stage, 1);
  EXPECT_EQ(real.stage, 2);
  world.clock().SetTimeScale(1);
  harness.RunFor(0.25);
  EXPECT_EQ(stepper.stage, 2);
}

TEST_F(SequenceTest, NextFrameResumesAfterUpdateBeforeLateUpdate) {
  harness.RunFrames(1);
  stepper.late.clear();
  stepper.StartSequence(stepper.Frames());
  // Late update records 2, 3 and 4 as the three waits end, then 4 again because the finished
  // sequence no longer changes stage.
  harness.RunFrames(4);
  // Resumed in the sequence phase of each frame, so late update sees the new stage.
  EXPECT_EQ(stepper.late, (std::vector<int>{2, 3, 4, 4}));
}

TEST_F(SequenceTest, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
  std::vector<std::string> seen;
  class Late : public Component {
   public:
    std::vector<std::string>* seen;
    void OnLateUpdate() override { seen->push_back("late update"); }
  };
  // The pointer has no initial value, so it is set before a frame can call OnLateUpdate.
  world.CreateObject("late").AddComponent<Late>().seen = &seen;
  harness.RunFrames(1);
  seen.clear();
  stepper.StartSequence(stepper.UntilEndOfFrame(seen));
  harness.RunFrames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"late update", "end of frame"}));
}

TEST_F(SequenceTest, WaitsForAConditionAndForAnOperation) {
  bool flag = false;
  Stepper& other = world.CreateObject("other").AddComponent<Stepper>();
  AsyncOperation operation;
  stepper.StartSequence(stepper.Until(flag));
  // The sequence takes its operation by value, yet Complete() on this one ends the wait, so copies
  // must share their state.
  other.StartSequence(other.Operation(operation));
  harness.RunFrames(3);
  EXPECT_EQ(stepper.stage, 0);
  EXPECT_EQ(other.stage, 0);
  flag = true;
  operation.Complete();
  harness.RunFrames(1);
  EXPECT_EQ(stepper.stage, 2);
  EXPECT_EQ(other.stage, 2);
}

TEST_F(SequenceTest, AwaitingASequenceRunsItAsAChild) {
  stepper.StartSequence(stepper.Parent());
  EXPECT_EQ(stepper.stage, 10);
  harness.RunFor(0.15);
  EXPECT_EQ(stepper.stage, 12);
}

TEST_F(SequenceTest, StopsByHandleAllOfAComponentAndOnDisableOrDestroy) {
  SequenceHandle first = stepper.StartSequence(stepper.WaitGame(0.1));
  stepper.StopSequence(first);
  EXPECT_FALSE(first.running());

  stepper.StartSequence(stepper.WaitGame(0.1));
  stepper.StartSequence(stepper.Frames());
  auto& sequencer = world.Service<Sequencer>();
  EXPECT_EQ(sequencer.runningCount(stepper), 2);
  stepper.StopAllSequences();
  EXPECT_EQ(sequencer.runningCount(stepper), 0);

  SequenceHandle disabled = stepper.StartSequence(stepper.WaitGame(0.1));
  stepper.SetEnabled(false);
  EXPECT_FALSE(disabled.running());
  stepper.SetEnabled(true);

  SequenceHandle destroyed = stepper.StartSequence(stepper.WaitGame(0.1));
  world.Destroy(stepper.object());
  EXPECT_FALSE(destroyed.running());
  // Runs past the 0.1 second wait, so a sequence that outlived its component would be resumed
  // here.
  harness.RunFor(0.2);
}

TEST_F(SequenceTest, ASequenceThatStopsItselfEndsAtItsNextWait) {
  stepper.StartSequence(stepper.StopsItself());
  harness.RunFrames(2);
  EXPECT_EQ(stepper.stage, 1);
}

TEST_F(SequenceTest, ThrowingSequenceIsLoggedAndDroppedAlone) {
  Stepper& other = world.CreateObject("other").AddComponent<Stepper>();
  SequenceHandle bad = stepper.StartSequence(stepper.Throws());
  other.StartSequence(other.WaitGame(0.05));
  harness.RunFor(0.1);
  EXPECT_FALSE(bad.running());
  EXPECT_TRUE(harness.log().ContainsError("broken sequence"));
  EXPECT_EQ(other.stage, 2);
}

TEST_F(SequenceTest, InactiveComponentCannotStartOne) {
  stepper.object().SetActive(false);
  EXPECT_FALSE(stepper.StartSequence(stepper.WaitGame(0.1)).running());
  EXPECT_TRUE(harness.log().ContainsError("cannot start"));
}

}  // namespace
}  // namespace engine::test
