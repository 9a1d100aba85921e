/*
 * Runs Animator components in a headless world and checks what reaches the scene: the lid's
 * position, the letter's active flag and the root's scale. Each test names a controller, enables
 * the animator so that it is loaded, sets parameters or calls Play, then runs frames before it
 * looks at states and transforms. Expected values follow from counting frames of an eighth of a
 * second. Problems in controllers and names come back through the harness log.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  // Static because harness is initialized with it while the fixture is still being built. 0.125 is
  // exact in binary floating point, so summed frame times carry no rounding and the vectors can be
  // compared with plain equality.
  static testing::World::Options Options() {
    testing::World::Options options;
    options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/engine/animation"};
    options.frameStep = 0.125;
    return options;
  }
  void SetUp() override { RegisterAnimationComponents(); }

  Animator& Make(const char* controller) {
    Animator& animator = root.AddComponent<Animator>();
    animator.controller = controller;
    // Enabled again so it picks up the controller named after it was added.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    return animator;
  }

  // The order of these members matters: world comes from harness, and the system and objects from
  // world, so harness must be built first.
  testing::World harness{Options()};
  World& world = harness.world();
  AnimatorSystem& system = AnimatorSystem::Install(world);
  Object& root = world.CreateObject("Hat");
  Transform& lid = world.CreateObject("Lid", &root.transform()).transform();
  Object& letter = world.CreateObject("Letter", &root.transform());
};

TEST_F(AnimatorTest, TriggersDriveTheStatesAndTheClipsAreSampledOverTime) {
  Animator& animator = Make("TestHat");
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_FLOAT_EQ(animator.ClipLength("Open"), 0.5f);

  animator.SetTrigger("Open");
  // The frame that takes the transition samples the new clip at time 0, so the lid has not moved
  // yet. Two more frames reach 0.25 s of the 0.5 s clip, hence y = 0.5.
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Open");
  EXPECT_EQ(lid.localPosition(), Vec3(0, 0, 0));
  EXPECT_FALSE(letter.activeSelf());
  harness.RunFor(0.25);
  EXPECT_EQ(lid.localPosition(), Vec3(0, 0.5f, 0));
  EXPECT_TRUE(letter.activeSelf());
  // Time runs on past the end: 0.25 + 0.5 = 0.75 s over a 0.5 s clip gives 1.5.
  harness.RunFor(0.5);
  EXPECT_EQ(lid.localPosition(), Vec3(0, 1, 0));  // played once: held at the end
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.5f);

  // Close has an exit transition back to Idle when its clip has played.
  animator.SetTrigger("Close");
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Close");
  harness.RunFor(0.375);
  EXPECT_EQ(animator.currentState(), "Close");
  harness.RunFor(0.125);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(lid.localPosition(), Vec3(0, 0, 0));

  // From any state; a step track holds each key until the next; the clip loops.
  animator.SetTrigger("Win");
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Win");
  EXPECT_EQ(root.transform().localScale(), Vec3(1, 1, 1));
  // A blended track would already have left 1 here. The step to 2 comes at 0.25 s, and at 0.5 s
  // the loop is back at 1.
  harness.RunFor(0.125);
  EXPECT_EQ(root.transform().localScale(), Vec3(1, 1, 1));
  harness.RunFor(0.125);
  EXPECT_EQ(root.transform().localScale(), Vec3(2, 2, 2));
  harness.RunFor(0.25);
  EXPECT_EQ(root.transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(AnimatorTest, BoolsAndFloatsPickTransitionsAndAFadeBlendsTheClips) {
  Animator& animator = Make("Runner");
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.SetFloat("MoveSpeed", 1);
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Run");
  EXPECT_EQ(root.transform().localScale(), Vec3(2, 2, 2));
  animator.SetBool("Grounded", false);
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Air");
  EXPECT_EQ(root.transform().localScale(), Vec3(4, 4, 4));

  // This transition fades from Air (scale 4) to Run (scale 2). Run is the current state from the
  // first frame, while the scale starts at 4: after 0.25 s it is 4 + (2 - 4) * 0.5 = 3, and after
  // 0.5 s the fade is over.
  animator.SetBool("Grounded", true);
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Run");
  EXPECT_TRUE(animator.inTransition());
  EXPECT_EQ(root.transform().localScale(), Vec3(4, 4, 4));
  harness.RunFor(0.25);
  EXPECT_EQ(root.transform().localScale(), Vec3(3, 3, 3));
  harness.RunFor(0.25);
  EXPECT_FALSE(animator.inTransition());
  EXPECT_EQ(root.transform().localScale(), Vec3(2, 2, 2));

  animator.SetFloat("MoveSpeed", 0);
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_TRUE(animator.GetBool("Grounded"));
  EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 0);
}

TEST_F(AnimatorTest, PlayByNameStopAndTimeScale) {
  Animator& animator = Make("TestHat");
  // The start is a fraction of the clip: 0.5 of 0.5 s is 0.25 s. The frame then adds 0.125 s,
  // unlike one that enters a state by trigger, so the lid is at 0.375 / 0.5 = 0.75.
  ASSERT_TRUE(animator.Play("Open", 0.5f));
  harness.RunFrames(1);
  EXPECT_EQ(lid.localPosition(), Vec3(0, 0.75f, 0));
  animator.Stop();
  EXPECT_FALSE(animator.playing());
  harness.RunFor(0.25);
  EXPECT_EQ(lid.localPosition(), Vec3(0, 0.75f, 0));

  ASSERT_TRUE(animator.Play("Open"));
  // With scaled time standing still the clip is still sampled, at time 0, which takes the lid from
  // 0.75 back to 0. With realTime set, 0.25 s of unscaled time lifts it to 0.5.
  world.clock().SetTimeScale(0);
  harness.RunFor(0.25);
  EXPECT_EQ(lid.localPosition(), Vec3(0, 0, 0));
  animator.realTime = true;
  harness.RunFor(0.25);
  EXPECT_EQ(lid.localPosition(), Vec3(0, 0.5f, 0));

  EXPECT_FALSE(animator.Play("Fly"));
  animator.SetTrigger("Wave");
  EXPECT_TRUE(harness.log().ContainsError("no state 'Fly'"));
  EXPECT_TRUE(harness.log().ContainsError("no trigger parameter 'Wave'"));
}

TEST_F(AnimatorTest, AuthoredParameterValuesDriveTheFirstTransitions) {
  // Authored values are plain numbers for either kind of parameter, so 0 reads back as a false
  // bool. They hold as soon as the animator is enabled, before a frame has run.
  root.AddComponent<Animator>().parameters = {{"MoveSpeed", 1}, {"Grounded", 0}};
  Animator& animator = *root.GetComponent<Animator>();
  animator.controller = "Runner";
  animator.SetEnabled(false);
  animator.SetEnabled(true);
  EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 1);
  EXPECT_FALSE(animator.GetBool("Grounded"));
  harness.RunFrames(2);
  EXPECT_EQ(animator.currentState(), "Air");

  Animator& hat = world.CreateObject("Other").AddComponent<Animator>();
  hat.parameters = {{"Open", 2}, {"Fly", 1}};
  hat.controller = "TestHat";
  hat.SetEnabled(false);
  hat.SetEnabled(true);
  harness.RunFrames(1);
  EXPECT_EQ(hat.currentState(), "Open") << "a trigger set by any value but 0";
  EXPECT_TRUE(harness.log().ContainsError("controller 'TestHat' has no parameter 'Fly'"));
}

// A parent's enable runs before its children's, and may play a child's state then.
TEST_F(AnimatorTest, AStatePlayedBeforeTheFirstEnableIsKept) {
  Object& holder = world.CreateObject("Holder");
  // Under an inactive holder the animator is not enabled on being added, so Play comes first. The
  // later enable must keep Open rather than go back to Idle.
  holder.SetActive(false);
  Object& hat = world.CreateObject("Hat", &holder.transform());
  Animator& animator = hat.AddComponent<Animator>();
  animator.controller = "TestHat";
  EXPECT_TRUE(animator.Play("Open"));
  holder.SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(animator.currentState(), "Open");
  EXPECT_FALSE(harness.log().ContainsError("no state"));
}

TEST_F(AnimatorTest, ADisabledOrDestroyedAnimatorChangesNothing) {
  Animator& animator = Make("TestHat");
  animator.SetTrigger("Open");
  harness.RunFrames(2);
  const Vec3 reached = lid.localPosition();
  animator.SetEnabled(false);
  harness.RunFor(0.25);
  EXPECT_EQ(lid.localPosition(), reached);
  animator.SetEnabled(true);
  harness.RunFor(0.125);
  EXPECT_NE(lid.localPosition(), reached);
  // The running clip still has a track for the lid, and updating it once the object is gone must
  // not raise an exception.
  world.Destroy(lid.object());
  harness.RunFor(0.25);
  EXPECT_FALSE(harness.log().ContainsError("threw"));
}

TEST_F(AnimatorTest, BrokenControllersAreReportedWithTheirFileAndPlace) {
  // The problems are logged while the controller loads, so they can be checked before a frame
  // runs. One bad entry does not end the reading: the later ones are reported too.
  Animator& broken = Make("Broken");
  const LogCapture& log = harness.log();
  EXPECT_TRUE(log.ContainsError("Broken.json: parameters[1].type: unknown parameter type"));
  EXPECT_TRUE(log.ContainsError("Broken.json: states[1].clip"));
  EXPECT_TRUE(
      log.ContainsError("Broken.json: transitions[0].conditions[0]: unknown parameter 'Speed'"));
  EXPECT_TRUE(log.ContainsError("Broken.json: transitions[1]"));
  EXPECT_TRUE(
      log.ContainsError("Broken.json: clips.Idle.tracks[0].property: unknown property 'glow'"));
  EXPECT_TRUE(log.ContainsError("Broken.json: clips.Idle.tracks[1].keys[0]"));
  // What could be read still plays.
  EXPECT_FLOAT_EQ(broken.ClipLength("Idle"), 2);
  harness.RunFrames(1);
  EXPECT_EQ(root.transform().localScale(), Vec3(3, 3, 3));

  Animator& malformed = Make("Malformed");
  EXPECT_EQ(malformed.controllerData(), nullptr);
  EXPECT_TRUE(log.ContainsError("Malformed.json: not valid JSON"));
  // Two animators ask for the missing controller, yet it is logged once. Count matches part of a
  // message, so the folder list at its end can be left out.
  Make("Nope");
  Make("Nope");
  EXPECT_EQ(log.Count("Animator controller \"Nope\" asked for by Animator on 'Hat': no "
                      "animations/Nope.json in "),
            1);
  harness.RunFrames(1);
}

}  // namespace
}  // namespace engine
