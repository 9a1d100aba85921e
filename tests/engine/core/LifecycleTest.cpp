/*
 * Pins down which callbacks a component receives, in what order and in which frame, as objects are
 * created, switched on and off, and destroyed. Recorder components write their callbacks to the
 * Journal under their object's name, and the tests compare those entries after running a known
 * number of frames. Creation and enabling happen inside AddComponent on an active object, while
 * the start waits for the next frame. Frames last 1/60 s and fixed steps 0.02 s, so whether a
 * frame holds an OnFixedUpdate depends on the game time gathered so far.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "Thrower.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using Entries = std::vector<std::string>;

using LifecycleTest = RecorderWorldTest;

TEST_F(LifecycleTest, ComponentOnActiveObjectIsCreatedEnabledThenStartedBeforeItsFirstUpdate) {
  Object& object = world.CreateObject("a");
  object.AddComponent<Recorder>();
  EXPECT_EQ(Journal::Of("a"), (Entries{"OnCreate", "OnEnable"}));
  harness.RunFrames(1);  // a 1/60 s frame is too short for a 0.02 s fixed step
  EXPECT_EQ(Journal::Of("a"),
            (Entries{"OnCreate", "OnEnable", "OnStart", "OnUpdate", "OnLateUpdate"}));
  // After two frames 0.033 s have passed, enough for one fixed step, and it runs before that
  // frame's OnUpdate.
  harness.RunFrames(1);
  EXPECT_EQ(Journal::Of("a"),
            (Entries{"OnCreate", "OnEnable", "OnStart", "OnUpdate", "OnLateUpdate", "OnFixedUpdate",
                     "OnUpdate", "OnLateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsPerFixedStepOfGameTime) {
  world.CreateObject("a").AddComponent<Recorder>();
  harness.RunFor(1.0);  // 60 frames of 1/60 s: 50 steps of 0.02 s
  EXPECT_EQ(Journal::Count("a:OnFixedUpdate"), 50);
  EXPECT_EQ(Journal::Count("a:OnUpdate"), 60);
  // Scaled time stands still but frames go on: 60 more bring the updates to 120 while the fixed
  // steps stay at 50.
  world.clock().SetTimeScale(0);
  harness.RunFor(1.0);
  EXPECT_EQ(Journal::Count("a:OnFixedUpdate"), 50) << "a time scale of 0 stops the fixed step";
  EXPECT_EQ(Journal::Count("a:OnUpdate"), 120);
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilFirstActivated) {
  Object& object = world.CreateObject("a");
  object.SetActive(false);
  // Added while the object is inactive, so not even OnCreate runs until the activation below.
  object.AddComponent<Recorder>();
  harness.RunFrames(2);
  EXPECT_TRUE(Journal::Of("a").empty());
  object.SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(Journal::Of("a"), (Entries{"OnCreate", "OnEnable", "OnStart", "OnFixedUpdate",
                                       "OnUpdate", "OnLateUpdate"}));  // frame 3 has a step
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThemOnce) {
  Object& parent = world.CreateObject("p");
  Object& child = world.CreateObject("c", &parent.transform());
  child.AddComponent<Recorder>();
  harness.RunFrames(1);
  // Drops the entries of the first creation and start, so that a repeated one would show up below.
  Journal::Clear();
  parent.SetActive(false);
  // Only the state derived from the parent changes; the child's own flag stays set, which is why
  // reactivating the parent brings it back.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  harness.RunFrames(1);
  parent.SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(Journal::Of("c"),
            (Entries{"OnDisable", "OnEnable", "OnFixedUpdate", "OnUpdate", "OnLateUpdate"}))
      << "no second creation or start";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenFirstEnabled) {
  Object& object = world.CreateObject("a");
  Recorder& recorder = object.AddComponent<Recorder>();
  // AddComponent has already enabled the component, so this adds an OnDisable; OnStart has not run
  // and stays pending until the component is enabled again.
  recorder.SetEnabled(false);
  harness.RunFrames(2);
  EXPECT_EQ(Journal::Of("a"), (Entries{"OnCreate", "OnEnable", "OnDisable"}));
  Journal::Clear();
  recorder.SetEnabled(true);
  harness.RunFrames(1);
  EXPECT_EQ(Journal::Of("a"),
            (Entries{"OnEnable", "OnStart", "OnFixedUpdate", "OnUpdate", "OnLateUpdate"}));
}

// Destroys its own object from inside OnCreate, while AddComponent is still running.
class SelfDestroyer : public Recorder {
 public:
  void OnCreate() override {
    Recorder::OnCreate();
    world().Destroy(object());
  }
};

TEST_F(LifecycleTest, ComponentDestroyingItsObjectWhileCreatedGetsNoEnableNorStart) {
  world.CreateObject("a").AddComponent<SelfDestroyer>();
  harness.RunFrames(2);
  // No OnDisable either, since the component was never enabled.
  EXPECT_EQ(Journal::Of("a"), (Entries{"OnCreate", "OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyedObjectIsDeadAtOnceAndFreedAtTheEndOfTheFrame) {
  Object& object = world.CreateObject("a");
  object.AddComponent<Recorder>();
  Counter& counter = object.AddComponent<Counter>();
  Ref<Object> handle = &object;
  Ref<Counter> counterHandle = &counter;
  harness.RunFrames(1);
  Journal::Clear();
  // The count is shared by all Counters, so the test compares against its value before the
  // destruction.
  const int destroyedBefore = Counter::destroyed;

  world.Destroy(object);
  // Handles to the object and to its components turn false as soon as Destroy is called, before
  // the memory goes.
  EXPECT_FALSE(handle);
  EXPECT_FALSE(counterHandle);
  EXPECT_EQ(Journal::Of("a"), (Entries{"OnDisable", "OnDestroy"}));
  EXPECT_EQ(world.Find("a"), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Counter>(), nullptr);
  EXPECT_EQ(Counter::destroyed, destroyedBefore) << "memory stays until the end of the frame";
  EXPECT_EQ(counter.updates, 1);  // still readable this frame

  harness.RunFrames(1);
  EXPECT_EQ(Counter::destroyed, destroyedBefore + 1);
  EXPECT_EQ(Journal::Of("a"), (Entries{"OnDisable", "OnDestroy"})) << "no calls after death";
}

TEST_F(LifecycleTest, DestroyingAParentKillsItsChildren) {
  Object& parent = world.CreateObject("p");
  Object& child = world.CreateObject("c", &parent.transform());
  child.AddComponent<Recorder>();
  Ref<Object> childHandle = &child;
  world.Destroy(parent);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(Journal::Of("c"), (Entries{"OnCreate", "OnEnable", "OnDisable", "OnDestroy"}));
  harness.RunFrames(1);
  // The child is freed together with its parent at the end of the frame.
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  Object& object = world.CreateObject("a");
  Recorder& recorder = object.AddComponent<Recorder>();
  Counter& counter = object.AddComponent<Counter>();
  world.Destroy(recorder);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  harness.RunFrames(2);
  EXPECT_EQ(counter.updates, 2);
  EXPECT_EQ(object.components().size(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  Object& object = world.CreateObject("a");
  Ref<Object> handle = &object;
  // The delay is in game time: the handle holds after 0.45 s and is dead after 0.55 s.
  world.Destroy(object, 0.5);
  harness.RunFor(0.45);
  EXPECT_TRUE(handle);
  harness.RunFor(0.1);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
  class Spawner : public Component {
   public:
    void OnUpdate() override {
      // The flag limits this to one Recorder; without it every frame would add another.
      if (!spawned) object().AddComponent<Recorder>();
      spawned = true;
    }
    bool spawned = false;
  };
  world.CreateObject("a").AddComponent<Spawner>();
  harness.RunFrames(1);
  // Creation and enabling ran inside AddComponent, but the new component gets neither a start nor
  // a late update in the frame that added it.
  EXPECT_EQ(Journal::Of("a"), (Entries{"OnCreate", "OnEnable"}));
  harness.RunFrames(1);
  EXPECT_EQ(Journal::Of("a"), (Entries{"OnCreate", "OnEnable", "OnStart", "OnFixedUpdate",
                                       "OnUpdate", "OnLateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedWithTheComponentAndTheLoopGoesOn) {
  Object& bad = world.CreateObject("bad");
  bad.AddComponent<Thrower>();
  // Made after the throwing object, so its three updates show that the exception does not end the
  // frame's loop.
  Counter& counter = world.CreateObject("good").AddComponent<Counter>();
  harness.RunFrames(3);
  EXPECT_EQ(counter.updates, 3);
  // One entry per frame: a component that throws is still called in the next frames.
  EXPECT_EQ(harness.log().Count("OnUpdate on 'bad' threw: boom"), 3);
  EXPECT_TRUE(harness.log().ContainsError("Thrower"));
}

TEST_F(LifecycleTest, FrameCallsReachOnlyTypesThatOverrideThem) {
  // The result is a set of bits, one per frame callback the type overrides, and a plain Component
  // has none.
  EXPECT_EQ(FrameCallsOf<Counter>(), kCallsUpdate);
  EXPECT_EQ(FrameCallsOf<Recorder>(), kCallsUpdate | kCallsFixedUpdate | kCallsLateUpdate);
  EXPECT_EQ(FrameCallsOf<Component>(), 0);
}

}  // namespace
}  // namespace engine::test
