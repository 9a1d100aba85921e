/*
 * Plays tween animations authored in scene files and checks transforms, journal entries and logged
 * errors at exact moments. The fixture registers the component types and installs the tween system
 * before a test loads its scene. A restarted animation spends one frame showing its start, so
 * tests call RunFrames(1) first and count the time of RunFor from there.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenSystem.h"

namespace engine::test {
namespace {

class TweenAnimationTest : public ::testing::Test {
 protected:
  static testing::World::Options Options() {
    testing::World::Options options;
    options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/engine/tween"};
    // An eighth of a second is exact in binary, so times add up without rounding and transforms
    // can be compared for equality.
    options.frameStep = 0.125;
    return options;
  }
  void SetUp() override {
    Recorder::Register();
    RegisterTweenComponents();
    // The journal is reached through static calls, so entries of an earlier test would otherwise
    // be counted here.
    Journal::Clear();
  }
  Object& Find(const char* path) {
    Object* object = world.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }

  // Members are initialised in the order declared: the world comes from the harness, and the tween
  // system is installed in that world.
  testing::World harness{Options()};
  World& world = harness.world();
  TweenSystem& tweens = TweenSystem::Install(world);
};

TEST_F(TweenAnimationTest, RestartByIdPlaysTheNamedAnimationsOfTheObjectAndOptionallyItsChildren) {
  ASSERT_TRUE(harness.LoadScene("TweenPanel"));
  ASSERT_TRUE(harness.log().entries().empty()) << harness.log().entries().front().message;
  Object& panel = Find("Panel");
  Transform& title = Find("Panel/Title").transform();
  EXPECT_EQ(TweenAnimation::RestartAll(panel, "Show"), 1);
  // One animation on the panel and one on its title share this id; the flag adds the children.
  EXPECT_EQ(TweenAnimation::RestartAll(panel, "Show", true), 2);
  EXPECT_EQ(TweenAnimation::RestartAll(panel, "Missing", true), 0);

  // The panel's "Show" runs in real time; its title's own "Show" runs in game time.
  world.clock().SetTimeScale(0);
  harness.RunFrames(1);
  EXPECT_EQ(panel.transform().localScale(), Vec3(0, 0, 0));
  // Halfway through the second the scale is 0.5, while the title's move has not begun. It then
  // passes 3 at 0.75 s and ends at 5 at 1 s.
  harness.RunFor(0.5);
  EXPECT_EQ(panel.transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(title.localPosition(), Vec3(0, 1, 0));
  harness.RunFor(0.25);
  EXPECT_EQ(title.localPosition(), Vec3(0, 3, 0));
  // Game time stands still, so the title's own animation has not turned it.
  EXPECT_EQ(title.localRotation(), Quat::Identity());
  EXPECT_EQ(Journal::Count("Listener:Say shown"), 0);
  harness.RunFor(0.25);
  EXPECT_EQ(panel.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(title.localPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(Journal::Count("Listener:Say shown"), 1);

  // A restart replays the same motion: the relative move starts again from where it first did.
  EXPECT_EQ(TweenAnimation::RestartAll(panel, "Show"), 1);
  harness.RunFrames(1);
  EXPECT_EQ(panel.transform().localScale(), Vec3(0, 0, 0));
  // Back at 1 rather than staying at 5: a relative move that took the current position as its new
  // start would end at 9.
  EXPECT_EQ(title.localPosition(), Vec3(0, 1, 0));
  harness.RunFor(1);
  EXPECT_EQ(title.localPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(Journal::Count("Listener:Say shown"), 2);
}

TEST_F(TweenAnimationTest, HandlersRestartPauseAndStopTheirSiblingsById) {
  ASSERT_TRUE(harness.LoadScene("TweenPanel"));
  Object& panel = Find("Panel");
  panel.transform().SetLocalScale({1, 1, 1});
  const ComponentType* type = ComponentRegistry::Global().Find("TweenAnimation");
  ASSERT_NE(type, nullptr);
  TweenAnimation& show = *panel.GetComponent<TweenAnimation>();
  // Calls the handler through the component's registered type, by name and with a string argument.
  type->FindHandler("RestartById")->invoke(show, Argument(std::string("Hide")));
  harness.RunFrames(1);
  harness.RunFor(0.25);
  // "InBack" first pulls the other way.
  const Vec3 half = panel.transform().localScale();
  // InBack is about -0.088 at half its time, so a scale going from 1 to 0 stands near 1.088.
  EXPECT_GT(half.x, 1);
  type->FindHandler("PauseById")->invoke(show, Argument(std::string("Hide")));
  // Longer than the quarter second still left, so an animation that was not paused would have
  // reached zero.
  harness.RunFor(0.5);
  EXPECT_EQ(panel.transform().localScale(), half);
  type->FindHandler("PlayById")->invoke(show, Argument(std::string("Hide")));
  harness.RunFor(0.25);
  EXPECT_EQ(panel.transform().localScale(), Vec3(0, 0, 0));
}

TEST_F(TweenAnimationTest, PlayOnEnableSpinsForeverAndStopsWhenDisabled) {
  ASSERT_TRUE(harness.LoadScene("TweenPanel"));
  Object& spinner = Find("Spinner");
  harness.RunFor(0.5);
  // Half a second gives half a turn, so the spin is 360 degrees a second and an eighth of a second
  // gives 45.
  EXPECT_EQ(spinner.transform().localRotation(), Quat::Euler(90, 0, -180));
  spinner.SetActive(false);
  harness.RunFor(0.125);
  EXPECT_EQ(spinner.transform().localRotation(), Quat::Euler(90, 0, -180));
  spinner.SetActive(true);
  harness.RunFrames(1);
  // Enabling starts the spin over from its first angle instead of going on from -180.
  EXPECT_EQ(spinner.transform().localRotation(), Quat::Euler(90, 0, 0));
  harness.RunFor(0.125);
  EXPECT_EQ(spinner.transform().localRotation(), Quat::Euler(90, 0, -45));
}

TEST_F(TweenAnimationTest, ACopyAnimatesItsOwnChildrenAndADestroyedTargetSkipsItsStep) {
  ASSERT_TRUE(harness.LoadScene("TweenPanel"));
  Object& panel = Find("Panel");
  Object& copy = world.Instantiate(panel);
  Transform& copiedTitle = *copy.transform().Find("Title");
  TweenAnimation::RestartAll(copy, "Show");
  harness.RunFrames(1);
  // Destroyed while the animation plays: the step that calls it is skipped and the steps on the
  // title still finish.
  world.Destroy(Find("Listener"));
  harness.RunFor(1);
  EXPECT_EQ(copiedTitle.localPosition(), Vec3(0, 5, 0));
  // The copy's steps point at its own title, so the original's has not moved.
  EXPECT_EQ(Find("Panel/Title").transform().localPosition(), Vec3(0, 1, 0));

  TweenAnimation::RestartAll(panel, "Show");
  harness.RunFrames(1);
  world.Destroy(Find("Panel/Title"));
  harness.RunFor(1);
  EXPECT_EQ(panel.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_FALSE(harness.log().ContainsError("threw"));
}

TEST_F(TweenAnimationTest, AuthoringErrorsNameTheFileAndThePlace) {
  // Authoring errors do not make the load fail; they are logged with the step's index and field.
  EXPECT_TRUE(harness.LoadScene("BrokenTweens"));
  const LogCapture& log = harness.log();
  EXPECT_TRUE(log.ContainsError("BrokenTweens"));
  EXPECT_TRUE(log.ContainsError("steps[0].property"));
  EXPECT_TRUE(log.ContainsError("unknown tween property 'wobble'"));
  EXPECT_TRUE(log.ContainsError("steps[1].to"));
  EXPECT_TRUE(log.ContainsError("unknown easing 'Wobbly'"));
  EXPECT_TRUE(log.ContainsError("unknown loop type 'Pingpong'"));
  EXPECT_TRUE(log.ContainsError("steps[2].speed"));
  EXPECT_TRUE(log.ContainsError("needs a \"property\""));

  // What could be read still plays.
  Object& broken = Find("Broken");
  // The animation is still found by its id, and its valid steps run to their end.
  ASSERT_EQ(TweenAnimation::RestartAll(broken, "Show"), 1);
  harness.RunFrames(1);
  harness.RunFor(1);
  EXPECT_EQ(broken.transform().localScale(), Vec3(2, 2, 2));
}

}  // namespace
}  // namespace engine::test
