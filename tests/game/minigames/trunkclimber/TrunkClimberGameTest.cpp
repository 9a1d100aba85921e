#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ControllerStandIn.h"
#include "MainScene.h"
#include "TrunkClimberDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "game/RegisterGameComponents.h"
#include "game/core/Utf8.h"
#include "game/core/Vibration.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/trunkclimber/ParentPlayerController.h"

namespace {

using quillora::test::ControllerStandIn;
using quillora::test::TrunkClimberDriver;
using GameController = ControllerStandIn::GameController;
namespace Core = com::Orblin::Verdanta::Core;

// The keys under which the letters are registered are also the names of the letter objects in the
// scene.
constexpr const char* kAlfa = "letter_alfa_small";
constexpr const char* kVida = "letter_vida_small";
constexpr const char* kGamma = "letter_gamma_small";

// The real scene, played for a hand-made level of a controller stand-in.
class TrunkClimberGameTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random choices of a run repeat from one execution to the next.
  explicit TrunkClimberGameTest(uint64_t seed = 1) : harness(Seeded(seed)) {
    quillora::RegisterGameComponents();
    standIn.AddLetter(kAlfa, "ⲁ", "voices/cop/letter_alfa_small.ogg");
    standIn.AddLetter(kVida, "ⲃ", "voices/cop/letter_vida_small.ogg");
    standIn.AddLetter(kGamma, "ⲅ", "voices/cop/letter_gamma_small.ogg");
    // The entry ties the game's key to its scene, and the line after it makes that game the
    // current one.
    controller().miniGames.Insert("minigame_trunkclimber", {"TrunkClimber"});
    controller().currentKeyMiniGame = "minigame_trunkclimber";
    Vibration::Attach(harness.world());
  }
  // The body runs before the members are destroyed, so vibration is detached while its world still
  // exists. OnGamePause is shared by all tests of the program, so handlers left in it would
  // outlive this scene.
  ~TrunkClimberGameTest() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }
  // Static because it is called while harness is being initialized, before the members of the
  // fixture exist.
  static engine::testing::World::Options Seeded(uint64_t seed) {
    engine::testing::World::Options options;
    options.seed = seed;
    return options;
  }

  void Play(const std::string& word) {
    Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {word, "", ""});
    controller().copticDatabase.levels.Insert("level_test", std::move(level));
    controller().currentKeyCopticLevel = "level_test";
    Load();
  }
  void Load() {
    auto loading = harness.scenes().LoadSceneAsync("TrunkClimber", engine::LoadSceneMode::Additive);
    // The load is asynchronous and needs frames to finish before its result is checked.
    harness.RunFrames(2);
    ASSERT_TRUE(loading.succeeded());
    ASSERT_TRUE(GameManager::Instance);
  }
  // Only branches, and only the kind that leaves one side free.
  static void OnlyBranches() {
    manager().coinFrequency = 0;
    manager().threeBranchFrequency = 1;
    manager().twoBranchFrequency = 0;
    manager().oneBranchFrequency = 0;
  }
  // Takes the remaining kind of branch away as well, leaving a trunk on which nothing can stop the
  // runner or end the run early.
  static void Bare() {
    OnlyBranches();
    manager().threeBranchFrequency = 0;
  }

  GameController& controller() const { return standIn.controller(); }
  static GameManager& manager() { return TrunkClimberDriver::manager(); }
  static PlayerController& runner() { return TrunkClimberDriver::runner(); }
  static ParentPlayerController& parent() { return *runner().parentPlayerController; }
  std::vector<int64_t> vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }
  // Whether trunk lies under the runner and `ahead` units on.
  bool TrunkAhead(float ahead) {
    // Samples the trunk every half unit. A point is covered when the middle of a piece lies within
    // 0.5 of it, so one gap is enough to return false. From x = 10 with 8 units ahead, the 16
    // points from 10 to 17.5 are tried.
    const float x = TrunkClimberDriver::RunnerX();
    for (float at = x; at < x + ahead; at += 0.5f) {
      bool found = false;
      for (engine::Object* piece : harness.world().FindAllWithTag("Trunk"))
        found |= std::abs(piece->transform().position().x - at) <= 0.5f;
      if (!found) return false;
    }
    return true;
  }
  static engine::Object& DoneButton() {
    return TrunkClimberDriver::screens().menuButtons->transform().Find("Done Button")->object();
  }

  // Declared first because the two below are built from it; they are also destroyed before it.
  engine::testing::World harness;
  ControllerStandIn standIn{harness.world()};
  TrunkClimberDriver driver{harness};
};

// --- The win -------------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  const char* word;
};

class TrunkClimberWordTest : public TrunkClimberGameTest,
                             public ::testing::WithParamInterface<WordCase> {};

TEST_P(TrunkClimberWordTest, TurningTheTrunkToEveryLetterWinsOnceAndQuitsWithThreeStars) {
  Play(GetParam().word);
  ASSERT_TRUE(driver.PlayWord());
  // Split counts characters, not bytes: ⲁⲃⲁ takes nine bytes in UTF-8 but must light three slots,
  // with the repeated letter filling both of its own.
  EXPECT_EQ(WordProgressManager::instance->removed.size(),
            Core::Utf8::Split(GetParam().word).size())
      << "every slot lit";
  EXPECT_FALSE(controller().currentStageCompleted) << "the run goes on for 2.5 s";
  ASSERT_TRUE(harness.RunUntil([&] { return controller().currentStageCompleted; }, 3));
  EXPECT_EQ(controller().currentMiniGameStars, 3);
  // The whole list is compared, so a second win or a buzz for a single letter would fail.
  EXPECT_EQ(vibrations(), std::vector<int64_t>{100});
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Words, TrunkClimberWordTest,
                         ::testing::Values(WordCase{"OneLetter", "ⲁ"},
                                           WordCase{"RepeatedLetter", "ⲁⲃⲁ"},
                                           WordCase{"FourLetters", "ⲅⲁⲃⲅ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrunkClimberGameTest, LettersHangOnlyFromTheKeysStillNeededAndStayUpright) {
  Play("ⲁⲃ");
  driver.Start();
  // Letters appear as the trunk is laid, so the checks wait until one is there to look at.
  ASSERT_TRUE(harness.RunUntil([] { return TrunkClimberDriver::NextLetter() != nullptr; }, 10));
  for (engine::Object* letter : harness.world().FindAllWithTag("collect")) {
    if (!letter->activeInHierarchy()) continue;
    // ⲅ is registered too but is not in this word, so its name here would mean a letter nobody
    // needs.
    EXPECT_TRUE(letter->name() == kAlfa || letter->name() == kVida) << letter->name();
    // The parent sits on the axis of the trunk, and the letter must hang 1.5 units from it
    // whichever side it is on.
    const engine::Vec3 middle = letter->transform().parent()->position();
    EXPECT_NEAR((letter->transform().position() - middle).Magnitude(), 1.5f, 1e-4f);
  }
  driver.Turn();
  // One frame lets the letters right themselves after the turn before their direction is read.
  harness.RunFrames(1);
  for (engine::Object* letter : harness.world().FindAllWithTag("collect")) {
    if (!letter->activeInHierarchy()) continue;
    EXPECT_LT((letter->transform().forward() - engine::Vec3::Forward()).Magnitude(), 1e-4f)
        << "faces the camera after a turn";
  }
}

// --- The death -----------------------------------------------------------------------------------

TEST_F(TrunkClimberGameTest, ARunnerStoppedByABranchFallsBehindTheViewAndTheMenuQuitsOnce) {
  Play("ⲁⲃ");
  OnlyBranches();
  driver.Start();
  // No one turns the trunk, so sooner or later the runner meets a branch.
  ASSERT_TRUE(harness.RunUntil([] { return runner().isBlockedByBranch; }, 20));
  const float stopped = TrunkClimberDriver::RunnerX();
  // Being blocked does not end the run by itself: the view moves on, and the game is over when the
  // runner is left behind it.
  ASSERT_TRUE(harness.RunUntil([] { return manager().gameState() == GameState::GameOver; }, 10));
  EXPECT_NEAR(TrunkClimberDriver::RunnerX(), stopped, 1e-4f) << "the runner stood still";
  EXPECT_TRUE(runner().dead());
  EXPECT_TRUE(manager().lost());
  EXPECT_FALSE(TrunkClimberDriver::screens().menuButtons->activeSelf()) << "not at once";
  // The menu follows the death with a delay, which 0.6 s is enough to cover.
  harness.RunFor(0.6);
  ASSERT_TRUE(TrunkClimberDriver::screens().menuButtons->activeSelf());
  const engine::Vec3 angle = manager().transform().eulerAngles();
  driver.Turn();
  EXPECT_EQ(manager().transform().eulerAngles(), angle) << "taps no longer turn the trunk";

  driver.TapAt(quillora::test::ScreenCentre(DoneButton()));
  EXPECT_TRUE(controller().currentStageCompleted);
  // A lost run is rated with three stars too, so the missing vibration is what tells it from a
  // win.
  EXPECT_EQ(controller().currentMiniGameStars, 3);
  EXPECT_EQ(vibrations(), std::vector<int64_t>{}) << "no win";
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(TrunkClimberGameTest, TheGameOverButtonQuitsOnceHoweverOftenItIsPressed) {
  Play("ⲁ");
  Bare();
  driver.Start();
  // Puts him 40 units back at once, so the test need not wait for a branch to hold him up.
  runner().transform().SetPosition(runner().transform().position() - engine::Vec3{40, 0, 0});
  ASSERT_TRUE(harness.RunUntil([] { return manager().gameState() == GameState::GameOver; }, 2))
      << "left behind the view";
  harness.RunFor(0.6);
  UIManager& screens = TrunkClimberDriver::screens();
  // The handler is called directly and twice in a row, with no frame in between that could close
  // the menu.
  screens.RestartGame();
  screens.RestartGame();
  harness.RunFrames(2);
  EXPECT_TRUE(controller().currentStageCompleted);
  // The controller notes a second end of the stage in its log, so the absence of that text shows
  // that the repeated press stopped at the menu.
  EXPECT_FALSE(harness.log().ContainsInfo("has already ended"))
      << "one quit reached the controller";
}

TEST_F(TrunkClimberGameTest, ATurnThatSwingsABranchIntoTheRunnerThrowsHimOffOnce) {
  Play("ⲁⲃ");
  Bare();
  driver.Start();
  harness.RunFor(0.5);
  // A branch on the back of the piece under the runner, which a turn brings up into him.
  engine::Object* under = nullptr;
  // Finds the piece whose middle is less than half a unit from the runner along the trunk.
  for (engine::Object* piece : harness.world().FindAllWithTag("Trunk"))
    if (std::abs(piece->transform().position().x - TrunkClimberDriver::RunnerX()) < 0.5f)
      under = piece;
  ASSERT_NE(under, nullptr);
  // Made a child of the piece, so it swings round with it. Half a unit back in z and turned by 180
  // degrees, it starts on the far side, clear of the runner.
  engine::Object& branch = harness.world().Instantiate(
      *manager().branchPrefab, under->transform().position() + engine::Vec3{0, 0, -0.5f},
      engine::Quat::Euler({180, 0, 0}), &under->transform());
  branch.SetActive(true);
  // Any tap on the open screen turns the trunk, which brings the branch round.
  driver.TapAt({1100, 560});
  ASSERT_TRUE(harness.RunUntil([] { return runner().dead(); }, 1));
  EXPECT_EQ(manager().gameState(), GameState::GameOver);
  EXPECT_TRUE(runner().touchDisable);
  // Time for the throw to finish, so that the sideways offset of 0.7 is read at its end.
  harness.RunFor(0.4);
  EXPECT_NEAR(parent().transform().position().z, 0.7f, 1e-4f) << "thrown aside";
  harness.RunFor(3);
  for (auto* renderer : runner().object().GetComponentsInChildren<engine::MeshRenderer>())
    EXPECT_FALSE(renderer->enabled()) << "gone after five lengths of the fall";
  EXPECT_EQ(vibrations(), std::vector<int64_t>{});
}

TEST_F(TrunkClimberGameTest, AfterTheWinADeathChangesNothing) {
  Play("ⲁ");
  ASSERT_TRUE(driver.PlayWord());
  // The event is raised directly while the run goes on after the win, the one stretch in which a
  // death could still follow it.
  PlayerController::PlayerDie.Invoke();
  EXPECT_FALSE(manager().lost());
  EXPECT_NE(manager().gameState(), GameState::GameOver);
  ASSERT_TRUE(harness.RunUntil([&] { return controller().currentStageCompleted; }, 3));
  EXPECT_EQ(vibrations(), std::vector<int64_t>{100});
}

// --- The run -------------------------------------------------------------------------------------

TEST_F(TrunkClimberGameTest, AtTopSpeedTheTrunkAheadNeverRunsOut) {
  Play("ⲁ");
  Bare();
  // Set before the start, so the trunk has to keep pace at the highest speed from the first
  // second.
  parent().parentPlayerMovingSpeed = parent().maxPlayerMovingSpeed;
  driver.Start();
  for (int second = 0; second < 40; ++second) {
    harness.RunFor(1);
    ASSERT_TRUE(TrunkAhead(8)) << "after " << second + 1 << " s";
  }
}

TEST_F(TrunkClimberGameTest, AScoreOfThirtySpeedsTheRunnerUpOnce) {
  Play("ⲁ");
  Bare();
  driver.Start();
  // Sets the score straight to the mark instead of running for it. The speed, the number of trunk
  // pieces and the time they last must change together.
  runner().score = 30;
  harness.RunFrames(2);
  EXPECT_FLOAT_EQ(parent().parentPlayerMovingSpeed, 8.5f);
  EXPECT_EQ(manager().maxNumberOfTrunk, 80);
  EXPECT_FLOAT_EQ(manager().trunkExistTime, 0.05f);
  harness.RunFor(1);
  EXPECT_FLOAT_EQ(parent().parentPlayerMovingSpeed, 8.5f) << "not on every frame of that score";
}

TEST_F(TrunkClimberGameTest, APauseFreezesTheRunTheCameraAndTheTaps) {
  Play("ⲁ");
  Bare();
  driver.Start();
  harness.RunFor(1);
  controller().CallGamePauseState(true);
  // Position, camera and score are copied after the pause begins, so they must match exactly three
  // seconds later.
  const float x = TrunkClimberDriver::RunnerX();
  const engine::Vec3 camera = runner().mainCam->transform().position();
  const int score = runner().score;
  // At the same spot a tap turns the trunk in a running game.
  driver.TapAt({1100, 560});
  harness.RunFor(3);
  EXPECT_EQ(TrunkClimberDriver::RunnerX(), x);
  EXPECT_EQ(runner().mainCam->transform().position(), camera);
  EXPECT_EQ(runner().score, score);
  EXPECT_FALSE(runner().isRotatingTrunk);
  controller().CallGamePauseState(false);
  harness.RunFor(0.5);
  // Moving again shows that the pause had held him, not a death.
  EXPECT_GT(TrunkClimberDriver::RunnerX(), x);
}

TEST_F(TrunkClimberGameTest, WithoutAControllerTheStartButtonDoesNothing) {
  GameController::Instance = nullptr;
  // Load is called without Play, since no controller is there to hand the game a word.
  Load();
  driver.Start();
  // Had the start button worked, two seconds would have taken the game out of Prepare.
  harness.RunFor(2);
  EXPECT_EQ(manager().gameState(), GameState::Prepare);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
