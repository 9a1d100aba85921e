/*
 * Plays the flappy bird scene headless, from loading a level or word to the win, the loss and the
 * pause. The driver taps to steer the bird, while the fixture's helpers read the live manager, the
 * tube pool and the hearts. Those helpers go through shared instances that exist only once a scene
 * is loaded, so each test loads one before it calls them. Several tests rest on the pool's order:
 * the front tube is the next one handed out, and the back one is the newest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FlappyBirdDriver.h"
#include "MainScene.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/TextLabel.h"
#include "game/kit/MyObjectPool.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/flappybird/FlappyBirdMover.h"
#include "game/minigames/flappybird/FlappyBird_ObstaclesManager.h"
#include "game/minigames/flappybird/Flappy_GroundMover.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::FlappyBirdDriver;

class FlappyBirdGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  FlappyBirdGameTest() : MiniGameSceneTest("minigame_flappybird", "FlappyBird") {}

  static FlappyBirdDriver::Manager& manager() { return FlappyBirdDriver::manager(); }
  static FlappyBird_ObstaclesManager& obstacles() {
    return *manager().world().FindObjectOfType<FlappyBird_ObstaclesManager>();
  }
  // Returned by reference, so front() and back() follow the pool as it turns. Tests that must keep
  // to one tube hold on to the object instead.
  static std::deque<engine::Ref<engine::Object>>& tubes() {
    return MyObjectPool::instance->poolDictionary.at(0);
  }
  static Progress_HealthHolder& health() {
    return *WordProgressManager::instance->progress_HealthHolder;
  }
  // Counts the tubes on show, not the times one was handed out: a tube taken again while still
  // active adds nothing, so the count can't pass the pool's size.
  static size_t Spawned() {
    return static_cast<size_t>(std::count_if(tubes().begin(), tubes().end(),
                                             [](const auto& tube) { return tube->activeSelf(); }));
  }
  static float birdSpeed() { return manager().flappyBirdMover->rg->velocity().y; }
  // The letters of the last `count` tubes handed out, oldest first (the pool hands out its front
  // and puts it at the back).
  static std::vector<std::string> TubeLetters(size_t count) {
    std::vector<std::string> names;
    // With 8 tubes and a count of 3 this reads places 5, 6 and 7. A count above the pool's size
    // wraps the unsigned start to a huge number, and the list comes back empty.
    for (size_t i = tubes().size() - count; i < tubes().size(); ++i) {
      const engine::Transform& spawn =
          *tubes()[i]->GetComponent<FlappyBirdDriver::Tube>()->letterSpawnPoint;
      // The last child is the newest letter; a tube just reused may still carry its old one before
      // it. Each tube asked about must hold a letter, since with no children the index would fall
      // to -1.
      names.push_back(spawn.GetChild(spawn.childCount() - 1)->object().name());
    }
    return names;
  }

  FlappyBirdDriver driver{harness};
};

// --- The win, for real words of the content ---------------------------------------------------

struct LevelCase {
  const char* level;
  // Compared whole with the progress manager's removed list, so the order counts as well as the
  // numbers, which start at 1.
  std::vector<int> lit;
};

class FlappyBirdLevelTest : public FlappyBirdGameTest,
                            public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FlappyBirdLevelTest, TappingThroughEveryGapCatchesTheWordAndEndsWithThreeStars) {
  PlayLevel(GetParam().level);
  ASSERT_TRUE(FlappyBirdDriver::Manager::instance);
  EXPECT_EQ(manager().targetccount, static_cast<int>(manager().keys.size()));
  ASSERT_TRUE(driver.FlyToWin());
  EXPECT_EQ(WordProgressManager::instance->removed, GetParam().lit);
  EXPECT_EQ(health().currentHealth, 3) << "no tube was touched";
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 3));
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  // Completion is reported before the scene is sure to be gone; these frames give the unloading
  // time to finish.
  harness.RunFrames(2);
  EXPECT_FALSE(!Unloaded());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// The level's name becomes the end of the test's name, where gtest takes only letters, digits and
// underscores and wants no name twice.
INSTANTIATE_TEST_SUITE_P(Levels, FlappyBirdLevelTest,
                         ::testing::Values(LevelCase{"level_03", {1, 2, 3, 4, 5, 6, 7}},
                                           LevelCase{"level_06", {1}},
                                           LevelCase{"level_12", {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.level); });

// Tubes get the word's letters in order, round and round; a tube taken again from the pool drops
// its old letter for the next and shows the parts a hit hid.
TEST_F(FlappyBirdGameTest, TubesBringTheLettersInWordOrderAndComeBackWithTheNext) {
  PlayWord("ⲁⲃⲅ");
  // At one tube every 0.2 seconds, five take about a second, well within the limit of 3.
  obstacles().spawnTime = 0.2f;
  ASSERT_TRUE(harness.RunUntil([&] { return Spawned() == 5; }, 3));
  const std::string a = "letter_alfa_small", b = "letter_vida_small", g = "letter_gamma_small";
  // Tube i gets letter i modulo 3, so places 0 to 4 give a, b, g, a, b. The sixth tube, i = 5, is
  // due the g looked for below.
  EXPECT_EQ(TubeLetters(5), (std::vector<std::string>{a, b, g, a, b}));
  // The reference is to the tube itself, not to its place in the queue, so it still names the same
  // tube after the pool has moved it to the back.
  engine::Object& reused = *tubes().front();
  reused.transform().GetChild(0)->object().SetActive(false);  // a part a hit hid
  // Stops as soon as the tube has been handed out again. The old letter is counted only after one
  // more frame, as its removal may not be finished yet.
  ASSERT_TRUE(harness.RunUntil([&] { return tubes().back().get() == &reused; }, 1));
  EXPECT_EQ(TubeLetters(5).back(), g);
  EXPECT_TRUE(reused.transform().GetChild(0)->object().activeSelf());
  const engine::Transform& spawn = *reused.GetComponent<FlappyBirdDriver::Tube>()->letterSpawnPoint;
  harness.RunFrames(1);
  EXPECT_EQ(spawn.childCount(), 1) << "the old letter is gone";
}

// --- The loss -----------------------------------------------------------------------------------

// A bird that never flaps sits on the grass in the way of every lower tube: three tubes, three
// hearts, and the end panel, whose button restarts the stage.
TEST_F(FlappyBirdGameTest, ThreeTubesTouchedShowTheEndPanelAndFreezeTheGame) {
  PlayLevel("level_03");
  // Equal ends leave one height for every tube, so the loss doesn't hang on a random draw.
  obstacles().spawnYRange = {3, 3};
  ASSERT_TRUE(harness.RunUntil([&] { return health().loosed; }, 20));
  EXPECT_EQ(health().healthText->text, "x0");
  EXPECT_TRUE(health().endPanel->activeSelf());
  EXPECT_EQ(TimeScale(), 0);
  const std::vector<int64_t> buzzes = Vibrations();
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 150), 3);
  harness.RunFor(0.5);
  engine::Object& restart =
      *harness.world().Find("Flappy Bird Canvas/End Panel/Panel/Restart Button");
  // Frames still run while the time scale is 0, so the button answers although the game stands
  // still.
  harness.Tap(quillora::test::ScreenCentre(restart));
  harness.RunFrames(2);
  EXPECT_TRUE(standIn.controller().restartStage) << "the stage is played again";
}

// --- Pause and taps -----------------------------------------------------------------------------

// Paused, nothing moves and taps are not kept: none of them throws the bird up on the resume.
TEST_F(FlappyBirdGameTest, PauseFreezesTubesGroundAndTimerAndTapsDoNotPileUp) {
  PlayLevel("level_03");
  // Picked before the first spawn, while it is still at the front; once handed out it moves to the
  // back, and front() would name another tube.
  engine::Object& tube = *tubes().front();
  ASSERT_TRUE(driver.FlyUntil([&] { return tube.activeSelf(); }, 5));
  harness.RunFor(0.5);
  standIn.controller().CallGamePauseState(true);
  const float tubeAt = tube.transform().position().z;
  const float groundAt = manager().groundMover->groundTils.at(0)->position().z;
  const float timer = obstacles().currentTime;
  const float birdAt = FlappyBirdDriver::bird().position().y;
  // The taps are spread over 30 frames, so each has frames of its own in which it could be taken
  // up. The checks after the loop ask for exactly equal floats, so even a tiny step would show.
  for (int tap = 0; tap < 10; ++tap) {
    harness.Tap(FlappyBirdDriver::kTapPoint);
    harness.RunFrames(3);
  }
  EXPECT_EQ(tube.transform().position().z, tubeAt);
  EXPECT_EQ(manager().groundMover->groundTils.at(0)->position().z, groundAt);
  EXPECT_EQ(obstacles().currentTime, timer);
  EXPECT_EQ(FlappyBirdDriver::bird().position().y, birdAt);
  standIn.controller().CallGamePauseState(false);
  harness.RunFrames(3);
  // Speed gives away a stored flap sooner than height would, as only three frames have passed
  // since the resume.
  EXPECT_LT(birdSpeed(), 2) << "no flap was saved up";
  EXPECT_LT(tube.transform().position().z, tubeAt);
}

TEST_F(FlappyBirdGameTest, ATapOnTheUiIsNoFlap) {
  PlayWord("ⲁⲃ");
  // The wait lets the bird gather downward speed. A flap would turn the sign of that speed, while
  // a tap kept by the button leaves it below zero.
  harness.RunFor(0.6);
  harness.Tap(
      quillora::test::ScreenCentre(*harness.world().Find("Flappy Bird Canvas/Hint/Hint Button")));
  harness.RunFrames(2);
  EXPECT_LT(birdSpeed(), 0) << "still falling: the tap opened the hint and nothing else";
}

// --- Content that is not as it should be -------------------------------------------------------

TEST_F(FlappyBirdGameTest, ACharacterWithoutALetterNeverReachesATube) {
  PlayWord("ⲁ-ⲃ");
  obstacles().spawnTime = 0.2f;
  ASSERT_TRUE(harness.RunUntil([&] { return Spawned() == 3; }, 2));
  // Only two letters are left once the dash is dropped, so the third tube starts the round again
  // with alfa.
  EXPECT_EQ(TubeLetters(3), (std::vector<std::string>{"letter_alfa_small", "letter_vida_small",
                                                      "letter_alfa_small"}));
  // Still a single error after the round has started over: the dash is reported once, not again
  // for each tube or lap.
  EXPECT_EQ(harness.log().Errors().size(), 1u);
}

TEST_F(FlappyBirdGameTest, AWordWithoutLettersEndsTheGameCompletedAtOnce) {
  PlayWord("");
  EXPECT_TRUE(Completed());
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
}

// Alone the scene has no word: the tubes still come, empty, and the bird waits.
TEST_F(FlappyBirdGameTest, WithoutAControllerTubesComeWithoutLetters) {
  // Cleared before loading, so the scene finds no controller from its first step on.
  GameController::Instance = nullptr;
  Load();
  engine::Object& tube = *tubes().front();
  harness.RunFor(6);
  ASSERT_TRUE(tube.activeSelf());
  EXPECT_EQ(tube.GetComponent<FlappyBirdDriver::Tube>()->letterSpawnPoint->childCount(), 0);
  // A kinematic body is not pulled down by gravity, which is why the bird still hangs there after
  // six seconds without a tap.
  EXPECT_TRUE(manager().flappyBirdMover->rg->isKinematic());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
