/*
 * Drives the car game through a held finger: tiles roll towards the car, each with a letter and a
 * barrier, and the car collects the word and parks. The driver steers whole games to the win,
 * while single tests hold the finger in one lane, set the road's speed or pause. Tiles are reused,
 * so a tile that has passed goes to the far end with the next letter, its barrier standing again.
 * Results are read from the road, the lit letter slots, the vibrations and the controller's stage
 * flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "DriveCarDriver.h"
#include "MainScene.h"
#include "MiniGameSceneTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/kit/CameraShake.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/drivecar/RoadTile.h"
#include "game/minigames/drivecar/RoadTileManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::DriveCarDriver;

class DriveCarGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  DriveCarGameTest() : MiniGameSceneTest("minigame_drivecar", "DriveCar") {}

  static DriveCarDriver::Manager& manager() { return DriveCarDriver::manager(); }
  static RoadTileManager& road() { return *manager().roadTileManager; }
  // The slots lit so far, numbered from 1, in the order in which their letters were collected.
  static std::vector<int> lit() { return WordProgressManager::instance->removed; }
  // The letter each tile carries, in the order the tiles reach the car.
  static std::vector<std::string> TileLetters() {
    std::vector<std::string> names;
    for (const auto& tile : road().roadTiles)
      names.push_back(tile->collectables.at(0)->transform().GetChild(0)->object().name());
    return names;
  }
  // Holds the car in the barrier's lane of the first tile until it hits it.
  void DriveIntoFirstBarrier() {
    RoadTile& first = *road().roadTiles.at(0);
    const float lane = first.barrier->position().z;
    harness.PointerDown(DriveCarDriver::LanePoint(lane));
    ASSERT_TRUE(harness.RunUntil([&] { return !first.barrier->object().activeSelf(); }, 10));
  }

  DriveCarDriver driver{harness};
};

// --- The win, for real words of the content ---------------------------------------------------

struct LevelCase {
  // A level of the content and the slots its word should light, in order. The levels cover seven
  // letters, three, and a single one that every tile repeats.
  const char* level;
  std::vector<int> lit;
};

class DriveCarLevelTest : public DriveCarGameTest,
                          public ::testing::WithParamInterface<LevelCase> {};

// Every tile shows the next letter of the word; the car drives round every barrier, collects the
// word and parks, and the game ends completed once with three stars.
TEST_P(DriveCarLevelTest, DrivingRoundTheBarriersCollectsTheWordInOrderAndParks) {
  PlayLevel(GetParam().level);
  ASSERT_TRUE(DriveCarDriver::Manager::instance);
  EXPECT_EQ(manager().targetCount, static_cast<int>(manager().keys.size()));
  ASSERT_TRUE(driver.DriveToWin());
  const std::vector<int64_t> buzzes = Vibrations();
  // A barrier buzzes for 250, so a count of zero shows that none was touched on the whole drive.
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 250), 0) << "no barrier was hit";
  EXPECT_EQ(lit(), GetParam().lit) << "every letter lit once, in the order the road brought them";
  // These are the letters the progress display still waits for, and not the manager's own keys,
  // which keep the whole word.
  EXPECT_EQ(WordProgressManager::instance->keys, std::vector<std::string>{});
  EXPECT_TRUE(road().stop) << "the road stops for the parking";
  const engine::Object& parking = *harness.world().Find("Parking");
  EXPECT_TRUE(parking.activeSelf());
  // The stage is completed a moment after the win, so this waits before it looks at the finish
  // line's particles.
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 3));
  EXPECT_TRUE(parking.GetComponentInChildren<engine::ParticleSystem>()->isAlive())
      << "the car drove through the finish line before the stage ended";
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  harness.RunFrames(2);
  EXPECT_FALSE(!Unloaded());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, DriveCarLevelTest,
                         ::testing::Values(LevelCase{"level_03", {1, 2, 3, 4, 5, 6, 7}},
                                           LevelCase{"level_06", {1}},
                                           LevelCase{"level_12", {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.level); });

// Seven letters on four tiles: a tile that comes round again brings the letters after.
TEST_F(DriveCarGameTest, TilesCarryTheWordInOrderAndBringTheRestWhenTheyComeRound) {
  PlayLevel("level_03");  // ⲁⲅⲅⲉⲗⲟⲥ
  const std::vector<std::string> word = manager().keys;
  // Fatal, because the checks below index the word up to its fifth letter.
  ASSERT_EQ(word.size(), 7u);
  EXPECT_EQ(TileLetters(), (std::vector<std::string>{word[0], word[1], word[2], word[3]}));
  RoadTile& first = *road().roadTiles.at(0);
  const float start = first.transform().localPosition().x;
  // The road moves towards lower x, so the first tile's x falls until it is put back at the far
  // end. The first value above its start marks that frame.
  ASSERT_TRUE(harness.RunUntil([&] { return first.transform().localPosition().x > start; }, 20));
  const float gap =
      first.transform().localPosition().x - road().roadTiles.at(3)->transform().localPosition().x;
  EXPECT_NEAR(gap, 116.5f, 1.2f) << "beyond the front tile (which moved on in that frame)";
  // The four tiles took letters 0 to 3 at the start, so the first one to come round takes number
  // 4.
  EXPECT_EQ(TileLetters()[0], word[4]);
  // Coming round must also switch back on what was collected or hit during the last pass.
  for (const auto& slot : first.collectables) EXPECT_TRUE(slot->activeSelf());
  EXPECT_TRUE(first.barrier->object().activeSelf());
}

// --- Barriers -----------------------------------------------------------------------------------

TEST_F(DriveCarGameTest, ABarrierSlowsTheRoadShakesAndBuzzesButTheDriveGoesOn) {
  PlayWord("ⲁⲃ");
  DriveIntoFirstBarrier();
  // The tolerance leaves room for the little speed gained in the frame of the hit.
  EXPECT_NEAR(road().speed, road().startSpeed, 0.05f) << "never slower than the start";
  EXPECT_TRUE(CameraShake::instance->shaking());
  EXPECT_EQ(Vibrations().back(), 250);
  EXPECT_TRUE(harness.world()
                  .Find("Drive Car/Hit Audio")
                  ->GetComponent<engine::AudioSource>()
                  ->isPlaying());
  harness.RunFor(1);
  EXPECT_TRUE(manager().isPlaying);
  EXPECT_NEAR(road().speed, road().startSpeed + 1, 0.05f) << "the road gains speed again";
}

TEST_F(DriveCarGameTest, RoadSpeedGrowsOneASecondToSixtyFiveAndAHitTakesTwentyOff) {
  PlayWord("ⲁⲃ");
  // One second at one a second would give 65.5, so reading 65 shows the cap.
  road().speed = 64.5f;
  harness.RunFor(1);
  EXPECT_FLOAT_EQ(road().speed, 65);
  // Twenty off 50 would be 30; the 40 expected here is the floor at work, as a hit does not slow
  // the road below its starting speed.
  road().speed = 50;
  road().DecreaseSpeed();
  EXPECT_FLOAT_EQ(road().speed, 40);
}

// --- Steering -----------------------------------------------------------------------------------

// The finger steers while it is down and moving or still; the frame it goes down and the frame it
// lifts do not, and however far it goes the car stays between the lanes.
TEST_F(DriveCarGameTest, AHeldFingerSteersTheCarWithinTheLanes) {
  PlayWord("ⲁⲃ");
  const float start = DriveCarDriver::car().position().z;
  // The lanes lie evenly on both sides of z = 0, so -start is the far one. Ten times that is well
  // off the road and needs the clamp.
  harness.PointerDown(DriveCarDriver::LanePoint(-start * 10));
  harness.RunFrames(1);
  EXPECT_EQ(DriveCarDriver::car().position().z, start) << "not on the frame it goes down";
  harness.RunFor(1);
  EXPECT_NEAR(DriveCarDriver::car().position().z, -start, 1e-3f) << "clamped at the far lane";
  // The move and the lift are sent without a frame between them, so the car must not follow the
  // finger to its last place.
  harness.PointerMove(DriveCarDriver::LanePoint(start * 10));
  harness.PointerUp(DriveCarDriver::LanePoint(start * 10));
  harness.RunFrames(3);
  EXPECT_NEAR(DriveCarDriver::car().position().z, -start, 0.02f) << "a lift does not steer";
}

TEST_F(DriveCarGameTest, AFingerOnTheUiDoesNotSteer) {
  PlayWord("ⲁⲃ");
  const float start = DriveCarDriver::car().position().z;
  engine::Object& hint = *harness.world().Find("Drive Car Canvas/Hint/Hint Button");
  // Held for half a second, since a finger's first frame does not steer anyway and a short tap
  // would prove nothing.
  harness.PointerDown(quillora::test::ScreenCentre(hint));
  harness.RunFor(0.5);
  EXPECT_EQ(DriveCarDriver::car().position().z, start);
}

// --- Pause --------------------------------------------------------------------------------------

TEST_F(DriveCarGameTest, PauseFreezesTheRoadTheCarAndTheBendUntilResumed) {
  PlayLevel("level_03");
  const auto bend = [&] {
    return *manager().senecBendMat.at(0).material->GetFloat(engine::MeshRenderer::kBendSideways);
  };
  // Waits for a bend, as a value of 0 that stays 0 would not show that the pause stops it.
  ASSERT_TRUE(harness.RunUntil([&] { return bend() != 0; }, 8)) << "into the first bend";
  const float start = DriveCarDriver::car().position().z;
  standIn.controller().CallGamePauseState(true);
  EXPECT_EQ(TimeScale(), 0);
  const float roadAt = road().roadTiles[0]->transform().position().x;
  const float bentAt = bend();
  // The finger goes down during the pause and stays down, so the car has to ignore it now and
  // follow it after the resume.
  harness.PointerDown(DriveCarDriver::LanePoint(-start * 10));
  // Counted in frames, because the time scale is 0: the updates still run, and nothing may move in
  // them.
  harness.RunFrames(60);
  EXPECT_EQ(road().roadTiles[0]->transform().position().x, roadAt);
  EXPECT_EQ(DriveCarDriver::car().position().z, start);
  EXPECT_EQ(bend(), bentAt);
  standIn.controller().CallGamePauseState(false);
  harness.RunFrames(30);
  EXPECT_LT(road().roadTiles[0]->transform().position().x, roadAt);
  EXPECT_NE(DriveCarDriver::car().position().z, start);
  EXPECT_NE(bend(), bentAt);
}

// --- Faults mended and content that is not as it should be --------------------------------------

TEST_F(DriveCarGameTest, ACharacterWithoutALetterIsLeftOffTheRoad) {
  PlayWord("ⲁ-ⲃ");
  EXPECT_EQ(manager().keys, (std::vector<std::string>{"letter_alfa_small", "letter_vida_small"}));
  // The dash has no letter and is dropped with one logged error. The two letters left fill four
  // tiles by starting over: first, second, first, second.
  EXPECT_EQ(TileLetters(), (std::vector<std::string>{"letter_alfa_small", "letter_vida_small",
                                                     "letter_alfa_small", "letter_vida_small"}));
  EXPECT_EQ(harness.log().Errors().size(), 1u);
  ASSERT_TRUE(driver.DriveToWin());
}

// No letter at all: nothing is put on the road (no model to copy, no letter to cycle) and the
// child is not left on an empty road.
TEST_F(DriveCarGameTest, AWordWithoutLettersEndsTheGameCompletedAtOnce) {
  PlayWord("");
  // No frame is run in between: the stage must be completed by the time the scene has started.
  EXPECT_TRUE(Completed());
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  ASSERT_EQ(harness.log().Errors().size(), 1u);
  EXPECT_NE(harness.log().Errors()[0].find("no letters to play"), std::string::npos);
  harness.RunFrames(2);
  EXPECT_FALSE(!Unloaded());
}

TEST_F(DriveCarGameTest, WithoutAControllerTheRoadRunsWithNothingToPlay) {
  // Cleared before Load. A scene opened like this is not an error, so the log has to stay empty
  // while the road runs.
  GameController::Instance = nullptr;
  Load();
  harness.RunFor(5);
  EXPECT_FALSE(manager().isPlaying);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
