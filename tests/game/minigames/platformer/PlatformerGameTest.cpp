/*
 * Plays the platformer's scene for words the tests write into a level themselves, and checks
 * jumps, letters, falls, lives and the ending. The fixture sets up the controller's letters and
 * level, then loads the scene on top; the driver runs and jumps, or the tests drop the runner by
 * hand. Lives start at three and each counted fall takes one, until an end panel stops the clock.
 * Completing the word starts a delayed win instead, during which falls no longer count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ControllerStandIn.h"
#include "MainScene.h"
#include "PlatformerDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/Utf8.h"
#include "game/core/Vibration.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::ControllerStandIn;
using quillora::test::PlatformerDriver;
using GameController = ControllerStandIn::GameController;

// Letter keys; they are registered with their character and voice in the fixture, which has to
// happen before a word using them is played.
constexpr const char* kAlfa = "letter_alfa_small";
constexpr const char* kVida = "letter_vida_small";
constexpr const char* kGamma = "letter_gamma_small";

// The real scene, played for a hand-made level of a controller stand-in.
class PlatformerGameTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the world and the controller exist. The
  // game's components are registered before any test loads the scene, and the level key set here
  // must match the one Play fills in.
  PlatformerGameTest() {
    quillora::RegisterGameComponents();
    standIn.AddLetter(kAlfa, "ⲁ", "voices/cop/letter_alfa_small.ogg");
    standIn.AddLetter(kVida, "ⲃ", "voices/cop/letter_vida_small.ogg");
    standIn.AddLetter(kGamma, "ⲅ", "voices/cop/letter_gamma_small.ogg");
    controller().miniGames.Insert("minigame_platformer", {"Platformer"});
    controller().currentKeyMiniGame = "minigame_platformer";
    controller().currentKeyCopticLevel = "level_test";
    Vibration::Attach(harness.world());
  }
  // Runs before the members are destroyed, so the vibration is detached while its world still
  // lives. The pause event is static and would otherwise keep a handler that refers to a finished
  // test's locals.
  ~PlatformerGameTest() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }

  void Play(const std::string& word) {
    Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {word, "", ""});
    // Stored under the key the constructor made current, and before the load, because the course
    // is laid for the word found then.
    controller().copticDatabase.levels.Insert("level_test", std::move(level));
    Load();
  }
  void Load() {
    // Additive, so what is already in the world stays next to the game's scene. Two frames are
    // given for the load to finish and the scene to start.
    auto loading = harness.scenes().LoadSceneAsync("Platformer", engine::LoadSceneMode::Additive);
    harness.RunFrames(2);
    ASSERT_TRUE(loading.succeeded());
    ASSERT_TRUE(PlatformerLevelManager::instance);
  }

  GameController& controller() const { return standIn.controller(); }
  static PlatformerLevelManager& manager() { return PlatformerDriver::manager(); }
  static PlatformerCController& runner() { return PlatformerDriver::runner(); }
  static Progress_HealthHolder& health() {
    return *WordProgressManager::instance->progress_HealthHolder;
  }
  std::vector<int64_t> vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }
  int Count(int64_t ms) {
    const auto all = vibrations();
    return static_cast<int>(std::count(all.begin(), all.end(), ms));
  }
  // Far below the course, as a fall ends.
  static void DropRunner() {
    // Moves the runner straight down from where it is, which saves running off an edge for each
    // fall.
    runner().transform().SetPosition(runner().transform().position() - engine::Vec3{0, 200, 0});
  }
  // Runs until the runner has fallen and been put back `falls` times.
  bool WaitForFalls(int falls) {
    // Three lives to start with: one fall means 2 or fewer left, three falls mean 0. Gives up
    // after 20 s and returns false.
    return harness.RunUntil([&] { return health().currentHealth <= 3 - falls; }, 20);
  }

  // Declared first because the controller and the driver are built on it; members are destroyed in
  // reverse, so it also outlives both.
  engine::testing::World harness;
  ControllerStandIn standIn{harness.world()};
  PlatformerDriver driver{harness};
};

// --- The win -------------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  const char* word;
};

class PlatformerWordTest : public PlatformerGameTest,
                           public ::testing::WithParamInterface<WordCase> {};

TEST_P(PlatformerWordTest, JumpingFromPlatformToPlatformCollectsTheWordAndWinsOnce) {
  Play(GetParam().word);
  ASSERT_TRUE(driver.PlayWord());
  // Counts letters, not bytes: "ⲁⲃⲁ" takes nine bytes in UTF-8 but is three letters.
  EXPECT_EQ(WordProgressManager::instance->removed.size(),
            Core::Utf8::Split(GetParam().word).size());
  EXPECT_FALSE(controller().currentStageCompleted) << "the win waits 2.5 s";
  // A limit of 3 s covers the 2.5 s wait with some room.
  ASSERT_TRUE(harness.RunUntil([&] { return controller().currentStageCompleted; }, 3));
  EXPECT_TRUE(PlatformerLevelManager::isGameover);
  EXPECT_EQ(controller().currentMiniGameStars, 3);
  EXPECT_EQ(Count(100), 1) << "one win";
  EXPECT_EQ(health().currentHealth, 3) << "no fall";
  EXPECT_GE(Count(150), static_cast<int>(Core::Utf8::Split(GetParam().word).size()))
      << "a cheer a letter (one no longer needed too)";
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Words, PlatformerWordTest,
                         ::testing::Values(WordCase{"OneLetter", "ⲁ"},
                                           WordCase{"RepeatedLetter", "ⲁⲃⲁ"},
                                           WordCase{"FourLetters", "ⲅⲁⲃⲅ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformerGameTest, EveryLetterAheadIsOneStillNeeded) {
  Play("ⲁⲃⲅ");
  // Steps until the first letter is taken; the limit of 5000 makes a run that collects nothing end
  // in the assertion below instead of hanging.
  for (int step = 0; step < 5000 && manager().keys.size() == 3; ++step) driver.Step();
  ASSERT_EQ(manager().keys.size(), 2u);
  harness.RunFrames(1);
  const auto& keys = manager().keys;
  int ahead = 0;
  for (engine::Object* letter : harness.world().FindAllWithTag("collect")) {
    // Letters that are switched off are not part of what the player can reach, so they may have
    // any name.
    if (!letter->activeInHierarchy()) continue;
    ++ahead;
    EXPECT_NE(std::find(keys.begin(), keys.end(), letter->name()), keys.end()) << letter->name();
  }
  // Without a letter ahead the loop would have checked nothing and passed.
  EXPECT_GT(ahead, 0);
}

TEST_F(PlatformerGameTest, ATapInTheAirDoesNotJumpAgain) {
  Play("ⲁⲃ");
  // Time for the runner to land, since a jump is only taken from the ground.
  harness.RunFor(0.5);
  ASSERT_TRUE(runner().isGrounded);
  driver.Jump();
  harness.RunFrames(10);
  ASSERT_FALSE(runner().isGrounded);
  const float rising = runner().verticalVelocity;
  driver.Jump();
  harness.RunFrames(2);
  // A second jump would push the speed up again; with gravity alone it has to be lower than before
  // the tap.
  EXPECT_LT(runner().verticalVelocity, rising);
  EXPECT_EQ(Count(50), 1) << "one jump";
}

// --- Falls ---------------------------------------------------------------------------------------

TEST_F(PlatformerGameTest, ThreeFallsOpenTheEndPanelWhoseButtonPlaysTheStageAgain) {
  Play("ⲁⲃ");
  int pauses = 0;
  // Counts only the calls that pause, not those that resume, so the three falls together must give
  // exactly one.
  GameController::OnGamePause.Add(this, [&](bool paused) { pauses += paused ? 1 : 0; });
  // The first fall comes from running with no input; the next two are forced by dropping the
  // runner.
  ASSERT_TRUE(WaitForFalls(1)) << "no tap: the runner runs off the first platform";
  EXPECT_GT(runner().transform().position().y, -10) << "put back up";
  for (int fall = 2; fall <= 3; ++fall) {
    DropRunner();
    ASSERT_TRUE(WaitForFalls(fall));
  }
  EXPECT_EQ(health().healthText->text, "x0");
  ASSERT_TRUE(health().endPanel->activeSelf());
  EXPECT_EQ(harness.world().clock().timeScale(), 0);
  EXPECT_EQ(pauses, 1);
  // Dropped once more with the clock stopped: lives must stay at 0 and not go below.
  DropRunner();
  harness.RunFor(2);
  EXPECT_EQ(health().currentHealth, 0) << "frozen: no fourth fall";
  const engine::Transform* restart = health().endPanel->transform().Find("Panel/Restart Button");
  ASSERT_NE(restart, nullptr);
  // Goes through a real tap on the button's place on the screen, so the panel must take input
  // while time stands still.
  harness.Tap(quillora::test::ScreenCentre(restart->object()));
  harness.RunFrames(3);
  EXPECT_TRUE(controller().restartStage) << "the stage is played again";
  EXPECT_FALSE(controller().currentStageCompleted);
}

TEST_F(PlatformerGameTest, AFallDuringTheWinCannotTurnTheCompletedWordIntoALoss) {
  Play("ⲁ");
  ASSERT_TRUE(driver.PlayWord());
  // With one life left, a single counted fall would reach 0 and open the end panel, so even one
  // slip would show.
  health().currentHealth = 1;
  DropRunner();
  harness.RunFrames(3);
  EXPECT_EQ(health().currentHealth, 1);
  EXPECT_FALSE(health().endPanel->activeSelf());
  EXPECT_TRUE(harness.RunUntil([&] { return controller().currentStageCompleted; }, 3));
  // The one 150 is the cheer for the letter; the fall adds none.
  EXPECT_EQ(Count(150), 1) << "no bad cheer for the fall";
}

TEST_F(PlatformerGameTest, OnceTheWordIsCompleteNewPlatformsCarryNoLetter) {
  Play("ⲁ");
  ASSERT_TRUE(driver.PlayWord());
  LevelGenerator& course = *harness.world().FindObjectOfType<LevelGenerator>();
  const auto letters = [&] { return harness.world().FindAllWithTag("collect").size(); };
  const size_t before = letters();
  // Asks the generator for parts directly, without waiting for the runner to get there, and the
  // number of letters must not change.
  for (int i = 0; i < 12; ++i) course.SpwanLevelPart();
  EXPECT_EQ(letters(), before);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// --- Pause and no controller ---------------------------------------------------------------------

TEST_F(PlatformerGameTest, APauseFreezesTheRunnerAndTapsDoNotJump) {
  Play("ⲁⲃ");
  harness.RunFor(0.5);
  controller().CallGamePauseState(true);
  const engine::Vec3 at = PlatformerDriver::RunnerAt();
  // Tapped during the pause; the checks below show neither a move nor a jump's vibration of 50.
  driver.Jump();
  harness.RunFor(2);
  EXPECT_EQ(PlatformerDriver::RunnerAt(), at);
  EXPECT_EQ(Count(50), 0);
  controller().CallGamePauseState(false);
  harness.RunFor(0.3);
  // The course runs along x, so a larger x shows the runner going on from where it stopped.
  EXPECT_GT(PlatformerDriver::RunnerAt().x, at.x);
}

TEST_F(PlatformerGameTest, WithoutAControllerTheRunnerStandsAndNoCourseIsLaid) {
  GameController::Instance = nullptr;
  Load();
  const engine::Vec3 at = PlatformerDriver::RunnerAt();
  harness.RunFor(2);
  EXPECT_EQ(PlatformerDriver::RunnerAt(), at);
  // Course parts hang under the generator, so no children means that none was laid.
  EXPECT_EQ(harness.world().FindObjectOfType<LevelGenerator>()->transform().childCount(), 0);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
