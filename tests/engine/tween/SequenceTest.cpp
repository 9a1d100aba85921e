/*
 * Builds timelines of tweens and callbacks, runs the world for set times and checks the transform
 * and the order of the calls. Append puts an item at the end, Join starts one alongside the last
 * tween, and Insert uses an absolute time. The sequence drives its tweens from then on, so killing
 * or completing it affects them too.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

class SequenceTest : public TweenFixture {
 protected:
  // Returns a callback that records its name, so the order of the calls can be compared as a list.
  std::function<void()> Note(const char* name) {
    return [this, name] { calls.push_back(name); };
  }
  Transform& transform = world.CreateObject("Mover").transform();
};

TEST_F(SequenceTest, PlaysInOrderStartingEachTweenWhereThePlayheadFindsIt) {
  TweenSequence& sequence = tweens.CreateSequence();
  sequence.Append(tweens.LocalMove(transform, {2, 0, 0}, 1).SetEase(Ease::Linear))
      .AppendCallback(Note("moved"))
      .Append(tweens.LocalMove(transform, {4, 0, 0}, 1).SetEase(Ease::Linear))
      .Join(tweens.Scale(transform, {3, 3, 3}, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.25f, Note("quarter"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("end"));
  sequence.OnComplete(Note("complete"));
  // The moves and the pause add up to 1 + 1 + 0.5. The joined scale and the inserted callback lie
  // within that span and add nothing.
  EXPECT_FLOAT_EQ(sequence.duration(), 2.5f);

  Play(0.5);
  EXPECT_EQ(transform.localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(calls, Calls{"quarter"});
  // The playhead is now at 1.5, halfway through the second move: x is 3, between 2 and 4.
  harness.RunFor(1);
  // The second move began from where the first ended; the joined scale has finished.
  EXPECT_EQ(transform.localPosition(), Vec3(3, 0, 0));
  EXPECT_EQ(transform.localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(calls, (Calls{"quarter", "moved"}));
  // At 2.375 the pause is still running, so "end" has to wait for 2.5.
  harness.RunFor(0.875);
  EXPECT_EQ(calls, (Calls{"quarter", "moved"}));
  harness.RunFor(0.125);
  EXPECT_EQ(transform.localPosition(), Vec3(4, 0, 0));
  EXPECT_EQ(calls, (Calls{"quarter", "moved", "end", "complete"}));
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(SequenceTest, RestartLoopsReplayEveryTweenAndCallback) {
  TweenSequence& sequence = tweens.CreateSequence();
  sequence.AppendCallback(Note("start"))
      .Append(tweens.LocalMove(transform, {2, 0, 0}, 1).SetEase(Ease::Linear))
      .Append(tweens.LocalMove(transform, {0, 0, 0}, 1).SetEase(Ease::Linear));
  sequence.SetLoops(2);
  // The handle is tested at the end in place of the sequence, as it turns false once the sequence
  // has finished.
  TweenHandle handle(sequence);
  Play(1.5);
  EXPECT_EQ(transform.localPosition(), Vec3(1, 0, 0));
  // Time 2.5 is 0.5 into the second pass. The first move runs again from 0 towards 2, so x is 1,
  // and "start" has been noted twice.
  harness.RunFor(1);
  EXPECT_EQ(transform.localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(calls, (Calls{"start", "start"}));
  harness.RunFor(1.5);
  EXPECT_EQ(transform.localPosition(), Vec3(0, 0, 0));
  EXPECT_FALSE(handle);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
  TweenSequence& sequence = tweens.CreateSequence();
  sequence.Append(tweens.LocalMove(transform, {2, 0, 0}, 1).SetEase(Ease::Linear))
      .Append(tweens.Scale(transform, {2, 2, 2}, 1).SetEase(Ease::Linear));
  sequence.SetLoops(2, LoopType::Yoyo);
  // One pass lasts 2 s, so 2.5 is half a second into the way back. The scale, last to play, is
  // undone first and stands at 1.5, while the move has yet to reverse.
  Play(2.5);
  EXPECT_EQ(transform.localScale(), Vec3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(transform.localPosition(), Vec3(2, 0, 0));
  harness.RunFor(1);
  EXPECT_EQ(transform.localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(transform.localPosition(), Vec3(1, 0, 0));
  harness.RunFor(0.5);
  EXPECT_EQ(transform.localPosition(), Vec3(0, 0, 0));
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsTweensAndCompletingFinishesThem) {
  TweenSequence& sequence = tweens.CreateSequence();
  sequence.Append(tweens.LocalMove(transform, {2, 0, 0}, 1).SetEase(Ease::Linear))
      .AppendCallback(Note("between"))
      .Append(tweens.Scale(transform, {2, 2, 2}, 1).OnComplete(Note("scaled")));
  sequence.SetId("intro");
  Play(0.5);
  // Passing true completes before killing: the tweens jump to their end values and the callbacks
  // still due run in timeline order. The result is 1 because the sequence counts once, without its
  // children.
  EXPECT_EQ(tweens.KillById("intro", true), 1);
  EXPECT_EQ(transform.localPosition(), Vec3(2, 0, 0));
  EXPECT_EQ(transform.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(calls, (Calls{"between", "scaled"}));

  TweenSequence& second = tweens.CreateSequence();
  second.Append(tweens.LocalMove(transform, {0, 0, 0}, 1).SetEase(Ease::Linear));
  Play(0.5);
  // A plain kill leaves the object where it is, at 1 on the way from 2 to 0.
  second.Kill();
  harness.RunFor(1);
  EXPECT_EQ(transform.localPosition(), Vec3(1, 0, 0));
}

TEST_F(SequenceTest, ATweenCanJoinOnlyOneSequenceBeforeItPlays) {
  Tween& move = tweens.LocalMove(transform, {2, 0, 0}, 1);
  TweenSequence& first = tweens.CreateSequence();
  first.Append(move);
  tweens.CreateSequence().Append(move);
  EXPECT_TRUE(harness.log().ContainsError("only once"));
  Tween& played = tweens.LocalMove(transform, {0, 0, 0}, 1);
  // One frame is enough for the tween to start playing, after which it can no longer be appended.
  harness.RunFrames(1);
  first.Append(played);
  EXPECT_EQ(harness.log().Count("only once"), 2);
  // Both refused tweens left the timeline as it was, with only the first move in it.
  EXPECT_FLOAT_EQ(first.duration(), 1);
}

TEST_F(SequenceTest, AChildWhoseTargetDiesIsSkippedAndTheRestPlays) {
  Object& other = world.CreateObject("Other");
  TweenSequence& sequence = tweens.CreateSequence();
  sequence.Append(tweens.LocalMove(other.transform(), {2, 0, 0}, 1))
      .Join(tweens.LocalMove(transform, {2, 0, 0}, 1).SetEase(Ease::Linear));
  TweenHandle handle(sequence);
  Play(0.5);
  // The joined move must still reach its end, and the sequence must finish despite the lost
  // target.
  world.Destroy(other);
  harness.RunFor(0.5);
  EXPECT_EQ(transform.localPosition(), Vec3(2, 0, 0));
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine::test
