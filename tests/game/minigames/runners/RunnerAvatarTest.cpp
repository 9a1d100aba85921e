/*
 * Checks that the runner shown in three games is the avatar the player chose, and that the game
 * animates that very model. A RunnerCase carries the scene, the saved choice, the expected toy and
 * functions that bring the game to its walk and, for some cases, to its win, so one test body
 * serves them all. The choice must be in the store before the scene loads. A last test builds the
 * avatar component by hand, without a scene, to see how it reports a missing model.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DrawPathDriver.h"
#include "MiniGameSceneTest.h"
#include "PlatformerDriver.h"
#include "TrunkClimberDriver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/settings/AvatarChangerButton.h"
#include "game/settings/AvatarModel.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using quillora::test::DrawPathDriver;
using quillora::test::PlatformerDriver;
using quillora::test::TrunkClimberDriver;

// Brings a loaded game to the point where its runner runs (or walks its path).
using Run = void (*)(engine::testing::World&);
// Plays the word to the win.
using Win = bool (*)(engine::testing::World&);

struct RunnerCase {
  const char* name;
  const char* scene;
  // The avatar button's saved choice; none for a fresh store.
  std::optional<int> saved;
  const char* model;
  Run run;
  // Null where the case ends at the walk; the test then skips the win and the wave.
  Win win;
};

// The course needs no start from the player, so letting time pass is enough.
void RunOnCourse(engine::testing::World& harness) {
  harness.RunFor(0.5);
}
// The climb has to be started through the driver before the runner moves.
void StartOnTrunk(engine::testing::World& harness) {
  TrunkClimberDriver(harness).Start();
  harness.RunFor(0.5);
}
// A path can be drawn only once the game accepts drawing. It leads to the first letter left, and
// the short run after it catches the runner still on his way.
void WalkToALetter(engine::testing::World& harness) {
  const DrawPathDriver path(harness);
  ASSERT_TRUE(path.WaitForDrawing());
  path.DrawPath({DrawPathDriver::LettersLeft().front()});
  harness.RunFor(0.3);
}

bool WinCourse(engine::testing::World& harness) {
  return PlatformerDriver(harness).PlayWord();
}
bool WinTrunk(engine::testing::World& harness) {
  return TrunkClimberDriver(harness).PlayWord();
}

class RunnerAvatarTest : public quillora::test::MiniGameSceneTest,
                         public ::testing::WithParamInterface<RunnerCase> {
 protected:
  // gtest sets the parameter before it builds the fixture, so GetParam may be used in the
  // constructor.
  RunnerAvatarTest() : MiniGameSceneTest("minigame_runner", GetParam().scene) {}

  // Every avatar model in the scene, by the name of the toy it was made from.
  std::vector<std::string> Models() {
    std::vector<std::string> names;
    // An avatar without a model adds no name, so a failed choice shows up as a shorter list.
    for (AvatarModel* avatar : harness.world().FindObjectsOfType<AvatarModel>())
      if (avatar->model()) names.push_back(avatar->model()->name());
    return names;
  }
};

TEST_P(RunnerAvatarTest, TheRunnerIsTheChosenAvatarAndTheGameMovesIt) {
  const RunnerCase& game = GetParam();
  // Written before PlayWord loads the scene. Without a saved value the store stays untouched, and
  // the avatar has to fall back on its default, which the Fresh cases expect to be ToyBoy.
  if (game.saved) harness.store().SetInt(AvatarChangerButton::PrefsKey, *game.saved);
  PlayWord("ⲁ");
  // The whole list is compared, so a second toy in the scene fails just as a wrong one does.
  EXPECT_EQ(Models(), std::vector<std::string>{game.model});
  const AvatarModel* avatar = harness.world().FindObjectOfType<AvatarModel>();
  ASSERT_NE(avatar, nullptr);
  engine::Animator* animator = avatar->animator();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->controller, "ToyKid");
  game.run(harness);
  EXPECT_EQ(animator->currentState(), "Walk") << "the game drives the avatar's own rig";
  if (game.win) {
    ASSERT_TRUE(game.win(harness));
    harness.RunFor(0.3);
    EXPECT_EQ(animator->currentState(), "Wave") << "a wave at the win";
  }
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// Every game is tried with 1 for the boy, 0 for the girl and nothing saved.
INSTANTIATE_TEST_SUITE_P(
    Games, RunnerAvatarTest,
    ::testing::Values(
        RunnerCase{"PlatformerBoy", "Platformer", 1, "ToyBoy", RunOnCourse, WinCourse},
        RunnerCase{"PlatformerGirl", "Platformer", 0, "ToyGirl", RunOnCourse, WinCourse},
        RunnerCase{"PlatformerFresh", "Platformer", std::nullopt, "ToyBoy", RunOnCourse, nullptr},
        RunnerCase{"TrunkClimberBoy", "TrunkClimber", 1, "ToyBoy", StartOnTrunk, WinTrunk},
        RunnerCase{"TrunkClimberGirl", "TrunkClimber", 0, "ToyGirl", StartOnTrunk, WinTrunk},
        RunnerCase{"TrunkClimberFresh", "TrunkClimber", std::nullopt, "ToyBoy", StartOnTrunk,
                   nullptr},
        RunnerCase{"DrawPathBoy", "DrawPath", 1, "ToyBoy", WalkToALetter, nullptr},
        RunnerCase{"DrawPathGirl", "DrawPath", 0, "ToyGirl", WalkToALetter, nullptr},
        RunnerCase{"DrawPathFresh", "DrawPath", std::nullopt, "ToyBoy", WalkToALetter, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AvatarModelTest, AMissingModelForTheChoiceIsLoggedWithTheObjectAndMakesNothing) {
  engine::testing::World harness;
  // 0 picks the girl, so the error must name girlModel and not the boy's field.
  harness.store().SetInt(AvatarChangerButton::PrefsKey, 0);
  engine::Object& runner = harness.world().CreateObject("Runner");
  // Added in code, the component has no models assigned. No frame is run before the checks, so the
  // error cannot depend on a later update.
  const AvatarModel& avatar = runner.AddComponent<AvatarModel>();
  EXPECT_EQ(avatar.model(), nullptr);
  EXPECT_EQ(avatar.animator(), nullptr);
  EXPECT_EQ(harness.log().Errors(),
            std::vector<std::string>{"Runner: AvatarModel has no girlModel"});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
