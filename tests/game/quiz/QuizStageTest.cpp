/*
 * Plays the first level from the map through two short test stages into the quiz, then steers the
 * boat through gates and watches which scene and stage follow. A right gate must win at once and
 * lead to the trace stage; three wrong ones must empty the health and bring the quiz back afresh.
 * Scenes load and unload over several frames, so the tests wait on conditions with time limits
 * rather than on fixed frame counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "MainScene.h"
#include "QuizDriver.h"
#include "TestStageEnder.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/localization/LocalizationManager.h"
#include "game/quiz/BoatController.h"
#include "game/quiz/GateController.h"
#include "game/quiz/QuestionBlockController.h"
#include "game/quiz/QuizHealth.h"
#include "game/quiz/QuizManager.h"

namespace com::Orblin::Verdanta::Quiz {
namespace {

using Core::GameController;

// Level 1 played from the map of the real "Main" scene into the real Quiz scene (the other stages
// are stand-ins), steered by a held finger as a child would.
class QuizStageTest : public ::testing::Test {
 protected:
  QuizStageTest() {
    quillora::RegisterGameComponents();
    quillora::test::TestStageEnder::Register();
  }
  // These events are static and outlive the world, so handlers left here would still be attached
  // when the next test runs. The body runs before the members are destroyed, while the harness
  // still exists.
  ~QuizStageTest() override {
    GameController::OnGamePause.Clear();
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Clear();
  }

  static engine::testing::World::Options Folders() {
    engine::testing::World::Options options;
    options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game"};
    return options;
  }

  bool Loaded(const char* scene) { return harness.scenes().GetSceneByName(scene) != nullptr; }

  // Through the stand-in play and study stages of level 1 (a tap on the right half ends each one
  // completed) into the quiz, until its boat sails.
  QuizManager& OpenQuizOfFirstLevel() {
    quillora::test::SkipFirstLaunch(harness.store());
    EXPECT_TRUE(harness.LoadScene("Main"));
    harness.RunFor(1.0);
    controller = GameController::Instance.get();
    EXPECT_EQ(controller->stages.at("Quiz").sceneName, "Quiz");
    // The names are replaced before PlayMiniGame starts the flow. The quiz stage keeps its real
    // scene, as checked just above.
    for (auto& entry : controller->miniGames) entry.value.sceneName = "TestStage";
    controller->stages.at("Study").sceneName = "TestStage";
    controller->stages.at("Trace").sceneName = "TestStage";
    const auto& level = controller->copticDatabase.levels.at(0);
    controller->PlayMiniGame(level.value.keyLetter, level.key);
    // Both stages load a scene of the same name, so the pass ends by waiting for it to unload;
    // otherwise the second pass could take the first stage for its own.
    for (int stage = 0; stage < 2; ++stage) {
      EXPECT_TRUE(harness.RunUntil([&] { return Loaded("TestStage"); }, 3.0));
      harness.RunFrames(2);
      harness.Tap({1100, 80});
      EXPECT_TRUE(harness.RunUntil([&] { return !Loaded("TestStage"); }, 3.0));
    }
    return WaitForSailing();
  }

  // The manager is looked up again on each poll, so after a restart this yields the one from the
  // newly loaded scene. The null checks cover frames in which the scene or its boat is not there
  // yet.
  QuizManager& WaitForSailing() {
    EXPECT_TRUE(harness.RunUntil(
        [&] {
          return CurrentQuiz() && CurrentQuiz()->boatController &&
                 CurrentQuiz()->boatController->active;
        },
        8.0));
    return *CurrentQuiz();
  }

  QuizManager* CurrentQuiz() {
    engine::Object* object = harness.world().Find("Quiz Manager");
    return object ? object->GetComponent<QuizManager>() : nullptr;
  }

  engine::testing::World harness{Folders()};
  quillora::test::QuizDriver driver{harness};
  // Null until OpenQuizOfFirstLevel has loaded the map and let it run for a second.
  GameController* controller = nullptr;
};

TEST_F(QuizStageTest, TheRightGateOnTheFirstBlockWinsAndTheTraceStageFollows) {
  QuizManager& quiz = OpenQuizOfFirstLevel();
  EXPECT_EQ(quiz.textQuestionLocal->text, "grapes");
  EXPECT_EQ(quiz.questions.at(0).images.at(quiz.questions.at(0).correctKey),
            "pictures/word_grapes.png");
  driver.Hold();
  driver.SailThrough(quiz, quiz.questions.at(0).correctKey);
  EXPECT_TRUE(quiz.gamePassed);
  // The second block's signs are looked up while the quiz scene is still loaded; a scale of 0
  // after two seconds shows that winning on the first block keeps the next one hidden.
  const engine::Transform* laterSigns =
      quiz.questionBlockControllers.at(1)->transform().Find("Signs");
  harness.RunFor(2.0);
  EXPECT_EQ(laterSigns->localScale().x, 0.0f) << "later blocks never show";
  ASSERT_TRUE(harness.RunUntil([&] { return !Loaded("Quiz"); }, 6.0));
  driver.Release();
  EXPECT_TRUE(harness.RunUntil([&] { return Loaded("TestStage"); }, 3.0));
  EXPECT_EQ(controller->currentStage, GameController::StageType::Trace);
  EXPECT_FALSE(harness.log().ContainsError("Quiz"));
}

TEST_F(QuizStageTest, ThreeWrongGatesRestartTheQuizWithoutReportingAFailure) {
  QuizManager& quiz = OpenQuizOfFirstLevel();
  driver.Hold();
  for (int block = 0; block < quiz.trials; ++block) {
    SCOPED_TRACE(block);
    // Picks a wrong answer among keys 0 to 2: a correct key of 2 gives (2 + 1) % 3 = 0.
    driver.SailThrough(quiz, (quiz.questions.at(block).correctKey + 1) % 3);
    // The label drops by one per wrong gate: "x2" after block 0, "x1" after block 1 and "x0" after
    // block 2.
    EXPECT_EQ(quiz.quizHealth->healthText->text, "x" + std::to_string(2 - block));
  }
  EXPECT_FALSE(quiz.gamePassed);
  EXPECT_TRUE(quiz.quizHealth->loosed);
  ASSERT_TRUE(harness.RunUntil([&] { return !Loaded("Quiz"); }, 6.0)) << "the stage restarts";
  driver.Release();
  // The old quiz reference belongs to the unloaded scene, so the checks from here on use the
  // manager found after the restart.
  QuizManager& again = WaitForSailing();
  EXPECT_EQ(again.currentQuestion, 0);
  EXPECT_EQ(again.quizHealth->healthText->text, "x3");
  EXPECT_EQ(controller->currentStage, GameController::StageType::Quiz);
  auto& analytics =
      static_cast<engine::FakeAnalytics&>(harness.world().Service<engine::Services>().analytics());
  for (const auto& event : analytics.events()) EXPECT_NE(event.level, "fail") << event.text;
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Quiz
