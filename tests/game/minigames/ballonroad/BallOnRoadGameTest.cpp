/*
 * Plays the ball-on-road scene in a test world, from loading a word to the end of the game.
 * PlayLevel or PlayWord loads the scene, PathGameDriver steers the ball into the letters, and the
 * tests read the outcome from the level manager, WordProgressManager and the recorded vibrations.
 * A win shows as one buzz of 100, and the game counts as completed 2.5 seconds later. The helpers
 * go through the manager's static `instance`, so the scene has to be loaded before they are
 * called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "MiniGameSceneTest.h"
#include "PathGameDriver.h"
#include "engine/core/Object.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/ballonroad/BallOnRoad_Controller.h"
#include "game/minigames/ballonroad/BallOnRoad_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::PathGameDriver;

class BallOnRoadGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  BallOnRoadGameTest() : MiniGameSceneTest("minigame_ballonroad", "BallOnRoad") {}

  // Dereferences `instance` unchecked, so it may be called only once the scene has loaded; road()
  // and Letters() depend on it in turn.
  static BallOnRoad_LevelManager& manager() { return *BallOnRoad_LevelManager::instance; }
  static engine::Path& road() { return *manager().path; }
  // The letter models standing beside the road.
  static std::vector<engine::Object*> Letters() {
    std::vector<engine::Object*> letters;
    // The road can still list a child that is no longer alive, so that is checked before the tag
    // is read. Letters come back in child order, which the spacing test relies on to pair
    // letters[i] with keys[i].
    for (engine::Transform* child : road().transform().children())
      if (child->object().alive() && child->object().CompareTag("collect"))
        letters.push_back(&child->object());
    return letters;
  }
  PathGameDriver driver() { return PathGameDriver(harness, manager()); }
  // Length over speed: a road 100 long taken at 5 a second makes a lap of 20 seconds.
  float lapSeconds() { return road().length() / driver().follower().speed; }
};

// --- The win, for real words of the content ---------------------------------------------------

struct LevelCase {
  const char* level;
  // The slots in the order they light, counted from 1.
  std::vector<int> lit;
};

class BallOnRoadLevelTest : public BallOnRoadGameTest,
                            public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BallOnRoadLevelTest, SteeringIntoEveryLetterCollectsTheWordAndEndsWithThreeStars) {
  PlayLevel(GetParam().level);
  ASSERT_TRUE(BallOnRoad_LevelManager::instance);
  EXPECT_EQ(manager().targetCount, static_cast<int>(manager().keys.size()));
  ASSERT_TRUE(driver().SteerToWin());
  EXPECT_TRUE(manager().levelWon);
  EXPECT_EQ(WordProgressManager::instance->removed, GetParam().lit);
  EXPECT_TRUE(Letters().empty()) << "every letter went as it was collected";
  EXPECT_TRUE(manager().endConfetti->isAlive());
  // Read as soon as the steering has won, since the 2.5 seconds are measured from there. The limit
  // of 4 in RunUntil only keeps a game that never completes from running on.
  const double won = harness.world().clock().time();
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 4));
  EXPECT_NEAR(harness.world().clock().time() - won, 2.5, 0.05);
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  const std::vector<int64_t> buzzes = Vibrations();
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 100), 1) << "one win";
  // Two buzzes of 50 for each letter: 14 for the seven letters of level_03, 2 for the single one
  // of level_06. The cast keeps the comparison signed, as std::count returns a signed number.
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 50),
            2 * static_cast<long>(GetParam().lit.size()));
  harness.RunFrames(2);
  EXPECT_FALSE(!Unloaded());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// Covers words of seven, one and three letters. The level doubles as the test's name, which works
// because it has only letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Levels, BallOnRoadLevelTest,
                         ::testing::Values(LevelCase{"level_03", {1, 2, 3, 4, 5, 6, 7}},
                                           LevelCase{"level_06", {1}},
                                           LevelCase{"level_12", {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.level); });

// n letters at L/(n+1) ... nL/(n+1), each 3 to a side of the road and 2.5 up.
TEST_F(BallOnRoadGameTest, TheLettersStandEvenlyBesideTheRoad) {
  PlayLevel("level_03");
  const std::vector<engine::Object*> letters = Letters();
  ASSERT_EQ(letters.size(), 7u);
  // Seven letters cut the road into eight equal parts. On a road 80 long the spacing would be 10
  // and the letters would stand at 10, 20 and so on up to 70, with none at either end.
  const float spacing = road().length() / 8;
  for (size_t i = 0; i < letters.size(); ++i) {
    const float at = spacing * static_cast<float>(i + 1);
    // The manager's offset is part of each letter's position and has to come off first; what
    // remains lies 3 from the road at the letter's own distance.
    const engine::Vec3 place = letters[i]->transform().position() - manager().offset;
    EXPECT_NEAR((place - road().PointAt(at)).Magnitude(), 3, 0.01f) << i;
    EXPECT_NEAR(road().ClosestDistance(place), at, 0.5f) << i;
    EXPECT_EQ(letters[i]->name(), manager().keys[i]);
  }
}

// With no finger the ball runs down the middle of the road and passes every letter by; they
// wait for the next lap.
TEST_F(BallOnRoadGameTest, AMissedLetterWaitsForTheNextLap) {
  PlayWord("ⲁⲃ");
  // Two letters stand at one and two thirds of the road, so a full lap and a second more takes the
  // ball past both.
  harness.RunFor(lapSeconds() + 1);
  EXPECT_EQ(manager().keys.size(), 2u);
  EXPECT_EQ(Letters().size(), 2u);
  ASSERT_TRUE(driver().SteerToWin());
}

// --- Pause --------------------------------------------------------------------------------------

TEST_F(BallOnRoadGameTest, PauseStopsTheBallOnTheRoadAndItsSteeringUntilResumed) {
  PlayWord("ⲁⲃ");
  harness.RunFor(1);
  const engine::Transform& ball = *manager().GetComponent<BallOnRoad_Controller>()->targetomove;
  standIn.controller().CallGamePauseState(true);
  EXPECT_EQ(TimeScale(), 0);
  // `ball` refers to the live transform, so the position is copied here to have something to
  // compare with.
  const engine::Vec3 at = ball.position();
  // The finger goes down during the pause and stays down. It must not move the ball for 60 frames,
  // yet the same press has to steer it once play resumes.
  harness.PointerDown(PathGameDriver::kRight);
  harness.RunFrames(60);
  EXPECT_EQ(ball.position(), at);
  standIn.controller().CallGamePauseState(false);
  harness.RunFrames(10);
  EXPECT_GT((ball.position() - at).Magnitude(), 1);
  EXPECT_GT(ball.localPosition().y, 0.5f) << "steered to the right";
}

// --- Faults mended and content that is not as it should be --------------------------------------

// Two contacts with the last letter in one physics step (here: two models of it in the same place)
// collect it once and start the win once.
TEST_F(BallOnRoadGameTest, TheWinStartsOnceWhateverTheContacts) {
  PlayWord("ⲁ");
  engine::Object& letter = *Letters().at(0);
  // The twin hangs under the road like the real letter, so Letters() counts it and the empty list
  // below proves that both were touched.
  engine::Object& twin = harness.world().Instantiate(letter, &road().transform());
  twin.transform().SetPositionAndRotation(letter.transform().position(),
                                          letter.transform().rotation());
  twin.SetName(letter.name());
  ASSERT_TRUE(driver().SteerToWin());
  // Gives a second contact time to show up as another lit slot or another buzz of 100 before the
  // counts are read.
  harness.RunFrames(5);
  EXPECT_TRUE(Letters().empty()) << "the ball touched both";
  EXPECT_EQ(WordProgressManager::instance->removed, std::vector<int>{1});
  const std::vector<int64_t> buzzes = Vibrations();
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 100), 1);
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 4));
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// The letter's model is missing when play starts: it is logged and the kit's stand-in stands in
// its place, so the word can still be finished.
TEST_F(BallOnRoadGameTest, ALetterWithoutATemplateIsLoggedAndStillCollected) {
  // The template is removed from within the load: by then `instance` is set, but the letters are
  // not placed yet. Before PlayWord there would be no manager to change, and after it the letters
  // would already stand.
  harness.scenes().sceneLoaded.Add(this, [](engine::Scene&, engine::LoadSceneMode) {
    BallOnRoad_LevelManager::instance->letters.erase("letter_vida_small");
  });
  PlayWord("ⲁⲃ");
  // The handler was added under `this` and is removed by it, so no later load runs it.
  harness.scenes().sceneLoaded.Remove(this);
  ASSERT_EQ(harness.log().Errors().size(), 1u);
  EXPECT_NE(harness.log().Errors()[0].find("letter_vida_small"), std::string::npos);
  EXPECT_EQ(Letters().size(), 2u);
  ASSERT_TRUE(driver().SteerToWin());
}

TEST_F(BallOnRoadGameTest, AWordWithoutLettersEndsTheGameCompletedAtOnce) {
  // The hyphen yields no letter, so there is nothing to collect; completion is expected straight
  // after PlayWord, without the 2.5 seconds of a win.
  PlayWord("-");
  EXPECT_TRUE(Completed());
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
}

TEST_F(BallOnRoadGameTest, WithoutAControllerTheBallRollsOnAnEmptyRoad) {
  // Cleared before Load, so that the scene starts without a controller. The ball must still roll,
  // which the distance above 10 after two seconds shows.
  GameController::Instance = nullptr;
  Load();
  harness.RunFor(2);
  EXPECT_TRUE(Letters().empty());
  EXPECT_TRUE(harness.log().ContainsInfo("please start the game from main scene"));
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
  EXPECT_GT(driver().follower().distance, 10);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
