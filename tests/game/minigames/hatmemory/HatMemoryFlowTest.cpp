/*
 * Plays the hat game as a player reaches it: the map is loaded, the first level tapped, and hats
 * and buttons are then picked by screen taps. PlayFirstLevel must succeed before anything else in
 * a test, because it sets the controller pointer and waits for the manager that the table driver
 * works on. Results are read from the shared progress manager, the world's clock, the loaded
 * scenes and the fake analytics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HatMemoryDriver.h"
#include "MainScene.h"
#include "TestStageEnder.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/ServiceFakes.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/LevelButtonController.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using Core::GameController;
using quillora::test::HatMemoryDriver;

// "Main" plays the hat memory scene for the first level; everything is done by taps.
class HatMemoryFlowTest : public ::testing::Test {
 protected:
  HatMemoryFlowTest() {
    quillora::RegisterGameComponents();
    quillora::test::TestStageEnder::Register();
  }
  // The pause event is static and outlives the fixture; listeners left in it would be called by
  // the next test after their objects are gone. This body runs before the members are destroyed,
  // so the harness still exists here.
  ~HatMemoryFlowTest() override { GameController::OnGamePause.Clear(); }

  // Static because it is called to build the harness member, before the fixture itself is fully
  // made.
  static engine::testing::World::Options Folders() {
    engine::testing::World::Options options;
    options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game"};
    return options;
  }

  bool SceneLoaded(const char* name) { return harness.scenes().GetSceneByName(name) != nullptr; }

  // Opens the map and taps the first level; true once its mini-game runs.
  bool PlayFirstLevel() {
    // Written to the store before the map loads, so that the first launch is already skipped when
    // the scene starts.
    quillora::test::SkipFirstLaunch(harness.store());
    if (!harness.LoadScene("Main")) return false;
    harness.RunFor(1);
    controller = GameController::Instance.get();
    harness.Tap(quillora::test::ScreenCentre(controller->levelButtonControllers.at(0)->object()));
    // The scene being listed is not enough: the manager must exist too, since the tests read it
    // straight away.
    return harness.RunUntil([&] { return SceneLoaded("HatMemory"); }, 5) &&
           HatMemoryDriver::Manager::instance;
  }

  engine::testing::World harness{Folders()};
  HatMemoryDriver table{harness};
  GameController* controller = nullptr;
};

TEST_F(HatMemoryFlowTest, PickingTheGoodHatForEveryLetterCompletesThePlayStageWithThreeStars) {
  ASSERT_TRUE(PlayFirstLevel());
  // With a single letter, one good pick would win and prove nothing about going on to the next.
  ASSERT_GT(HatMemoryDriver::manager().keys.size(), 1u);
  ASSERT_TRUE(table.PlayWord());
  EXPECT_EQ(WordProgressManager::instance->keys, std::vector<std::string>{}) << "word complete";
  ASSERT_TRUE(harness.RunUntil([&] { return !SceneLoaded("HatMemory"); }, 10));
  EXPECT_EQ(controller->currentMiniGameStars, 3);
  EXPECT_TRUE(harness.RunUntil([&] { return SceneLoaded("Study"); }, 5)) << "study is next";
}

TEST_F(HatMemoryFlowTest, ThePauseButtonFreezesTheGameAndTapsReachNoHatUntilResumed) {
  ASSERT_TRUE(PlayFirstLevel());
  ASSERT_TRUE(table.WaitForTaps());
  table.TapAt(quillora::test::ScreenCentre(
      *harness.world().Find("Overlay Canvas/Game Overlay/Pause Button")));
  harness.RunFor(0.5);
  EXPECT_TRUE(HatMemoryDriver::manager().paused);
  EXPECT_EQ(harness.world().clock().timeScale(), 0);
  // Even the right hat must do nothing now; a wrong one left unpicked would be weaker proof.
  table.Tap(HatMemoryDriver::good());
  EXPECT_FALSE(HatMemoryDriver::manager().hatChoosen);

  table.TapAt(quillora::test::ScreenCentre(
      *harness.world().Find("Overlay Canvas/Pause Menu/Panel/Resume Button")));
  harness.RunFor(0.5);
  EXPECT_EQ(harness.world().clock().timeScale(), 1);
  // Checked first, so that a tap the game wasn't ready for isn't mistaken for a failed resume.
  ASSERT_TRUE(HatMemoryDriver::manager().canPress);
  table.Tap(HatMemoryDriver::good());
  EXPECT_EQ(WordProgressManager::instance->removed, std::vector<int>{1});
}

TEST_F(HatMemoryFlowTest, ThreeWrongPicksShowTheEndPanelWhoseRestartReportsTheFailureAndReplays) {
  ASSERT_TRUE(PlayFirstLevel());
  for (int pick = 0; pick < 3; ++pick) {
    // Each pick has to wait until the game takes taps again; one made too early would not count,
    // and fewer than three hearts would be lost.
    ASSERT_TRUE(table.WaitForTaps()) << "pick " << pick;
    table.Tap(HatMemoryDriver::bad());
  }
  engine::Object* restart =
      harness.world().Find("Hat Memory Canvas/End Panel/Panel/Restart Button");
  ASSERT_NE(restart, nullptr);
  EXPECT_TRUE(restart->activeInHierarchy()) << "the end panel is up";
  EXPECT_EQ(harness.world().clock().timeScale(), 0) << "and the game frozen";
  // A handle, not an address: the replayed scene's manager may be made where the old one was.
  const engine::Ref<HatMemoryDriver::Manager> lost = HatMemoryDriver::Manager::instance;

  harness.RunFor(0.5);
  table.TapAt(quillora::test::ScreenCentre(*restart));
  const auto& events = harness.world().Service<engine::ServiceFakes>().analytics().events();
  EXPECT_NE(std::find(events.begin(), events.end(),
                      engine::FakeAnalytics::Event{"progression", "fail",
                                                   *controller->currentKeyCopticLevel}),
            events.end())
      << "the failure went to analytics";
  // Both halves are needed: just after the tap the old manager may still be the instance, and
  // between the two scenes there may be none. Only a live instance together with a dead old handle
  // means the replay has begun.
  ASSERT_TRUE(harness.RunUntil([&] { return HatMemoryDriver::Manager::instance && !lost; }, 5));
  EXPECT_EQ(harness.world().clock().timeScale(), 1);
  EXPECT_EQ(WordProgressManager::instance->progress_HealthHolder->currentHealth, 3);
  ASSERT_TRUE(table.WaitForTaps()) << "the stage plays again";
  table.Tap(HatMemoryDriver::good());
  // Just the first letter: progress left over from the lost round would make this list longer.
  EXPECT_EQ(WordProgressManager::instance->removed, std::vector<int>{1});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
