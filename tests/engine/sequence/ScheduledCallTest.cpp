/*
 * Checks calls that a component schedules by name, once or repeatedly, in game time. The harness
 * advances the clock frame by frame, and the tests count how often the callback ran. A scheduled
 * call ends when it has fired, when it is cancelled by name or when its component is disabled.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

class ScheduledCallTest : public RecorderWorldTest {
 protected:
  Recorder& recorder = world.CreateObject("r").AddComponent<Recorder>();
  int calls = 0;
};

TEST_F(ScheduledCallTest, OnceAfterADelayOfGameTime) {
  recorder.ScheduleCall("tick", 0.5, [this] { ++calls; });
  EXPECT_TRUE(recorder.IsScheduled("tick"));
  harness.RunFor(0.45);
  EXPECT_EQ(calls, 0);
  // Brings the total to 0.55 seconds, just past the delay of 0.5.
  harness.RunFor(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(recorder.IsScheduled("tick"));
  harness.RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ScheduledCallTest, RepeatingAtARateUntilCancelledByName) {
  recorder.ScheduleRepeating("tick", 0.1, 0.25, [this] { ++calls; });
  recorder.ScheduleCall("other", 5, [] {});
  harness.RunFor(1.0);  // at 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(calls, 4);
  recorder.CancelScheduled("tick");
  EXPECT_FALSE(recorder.IsScheduled("tick"));
  EXPECT_TRUE(recorder.IsScheduled("other"));
  // Left alone, the call would have fired again from 1.1 on.
  harness.RunFor(1.0);
  EXPECT_EQ(calls, 4);
}

// A rate of 0.001 falls due many times within a frame. Missed times are not made up for, so ten
// frames give ten calls.
TEST_F(ScheduledCallTest, RateShorterThanAFrameRunsOnceAFrameWithoutBursts) {
  recorder.ScheduleRepeating("fast", 0, 0.001, [this] { ++calls; });
  harness.RunFrames(10);
  EXPECT_EQ(calls, 10);
}

TEST_F(ScheduledCallTest, RegisteredHandlerByNameAndStopOnDisable) {
  // Without a callback, the name is looked up among the handlers registered for the component's
  // type.
  recorder.ScheduleCall("Ping", 0.1);
  harness.RunFor(0.2);
  EXPECT_EQ(Journal::Count("r:Ping"), 1);

  recorder.ScheduleRepeating("Ping", 0.1, 0.1);
  recorder.SetEnabled(false);
  EXPECT_FALSE(recorder.IsScheduled("Ping"));
  harness.RunFor(0.5);
  EXPECT_EQ(Journal::Count("r:Ping"), 1);

  recorder.SetEnabled(true);
  recorder.ScheduleCall("Missing", 0.1);
  // No frame has run since the request: an unknown name is reported when scheduling, not when the
  // call falls due.
  EXPECT_TRUE(harness.log().ContainsError("No handler Recorder.Missing"));
}

}  // namespace
}  // namespace engine::test
