/*
 * Answers the quiz by raising gate passes directly, without sailing, and checks what follows for
 * the question index, tries, feedback, vibrations and controller flags. SetUp fills the level
 * table before the scene opens, because the quiz builds its questions while opening. PassGate
 * takes effect at once, while RunFor plays out the timed steps, such as the end of the stage about
 * four seconds after the last answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuizTestSupport.h"
#include "engine/ui/TextLabel.h"
#include "game/quiz/QuizHealth.h"

namespace com::Orblin::Verdanta::Quiz::test {
namespace {

class QuizAnswerTest : public QuizFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    // Eight levels leave seven other pictures, enough for the six wrong places of three blocks
    // without a repeat.
    AddLevels(8);
    OpenQuiz();
    WaitForSailing();
  }
  const std::string& tries() const { return manager->quizHealth->healthText->text; }
  bool shown(const engine::Ref<engine::Object>& vfx) const { return vfx->activeSelf(); }
};

TEST_F(QuizAnswerTest, AWrongGateCostsATryAndShowsTheNextBlock) {
  PassGate(0, wrongKey(0));
  EXPECT_EQ(manager->currentQuestion, 1);
  EXPECT_FALSE(block(0).isShown);
  EXPECT_EQ(tries(), "x2");
  EXPECT_TRUE(shown(manager->vfxWrong));
  EXPECT_FALSE(shown(manager->vfxCorrect));
  EXPECT_EQ(Vibrations(), std::vector<int64_t>{100});
  harness.RunFor(2.6);
  EXPECT_FALSE(shown(manager->vfxWrong)) << "the feedback goes away after 2.5 s";
  EXPECT_FALSE(manager->gamePassed);
}

TEST_F(QuizAnswerTest, TheRightGateOnTheFirstBlockWinsAtOnce) {
  PassGate(0, rightKey(0));
  EXPECT_TRUE(manager->gamePassed);
  EXPECT_TRUE(shown(manager->vfxCorrect));
  EXPECT_EQ(tries(), "x3");
  // The finish is timed: the end effect and win sound are due within 3 s, the report to the
  // controller within 4.1 s in all.
  harness.RunFor(3.0);
  EXPECT_TRUE(shown(manager->vfxGameEnd));
  EXPECT_EQ(PlaysOf("sounds/win.ogg"), 1);
  harness.RunFor(1.1);
  EXPECT_TRUE(standIn.controller().currentStageCompleted);
  EXPECT_FALSE(boat().active);
  EXPECT_EQ(block(1).transform().Find("Signs")->localScale().x, 0.0f)
      << "the remaining blocks never show";
}

TEST_F(QuizAnswerTest, ThreeWrongGatesAskForARestart) {
  // Pass i answers block i just as it becomes current, so each one counts and the label goes from
  // x3 to x0.
  for (int i = 0; i < 3; ++i) PassGate(i, wrongKey(i));
  EXPECT_EQ(tries(), "x0");
  EXPECT_TRUE(manager->quizHealth->loosed);
  harness.RunFor(4.1);
  EXPECT_FALSE(manager->gamePassed);
  EXPECT_TRUE(standIn.controller().restartStage) << "the controller plays the stage again";
  EXPECT_FALSE(standIn.controller().currentStageCompleted);
  EXPECT_EQ(PlaysOf("sounds/win.ogg"), 0);
}

TEST_F(QuizAnswerTest, TheRightGateOnTheLastBlockFinishesOnceWithTheWinSound) {
  PassGate(0, wrongKey(0));
  PassGate(1, wrongKey(1));
  PassGate(2, rightKey(2));
  EXPECT_TRUE(manager->gamePassed);
  harness.RunFor(4.1);
  EXPECT_EQ(PlaysOf("sounds/win.ogg"), 1);
  EXPECT_TRUE(shown(manager->vfxGameEnd));
  EXPECT_TRUE(standIn.controller().currentStageCompleted);
  // Each wrong gate vibrates for 100 and the finish for 75, so a second 75 would betray a second
  // finish.
  EXPECT_EQ(Vibrations(), (std::vector<int64_t>{100, 100, 75})) << "one finish sequence";
}

// A boat can touch two gates' triggers in one physics step, and a gate may be met again after
// its block was answered: only a gate of the block being answered counts.
TEST_F(QuizAnswerTest, GatesOfBlocksAlreadyAnsweredAreIgnored) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> passes;  // block, 0 = wrong key or 1 = right key
    int question;
    const char* tries;
    bool passed;
  };
  // In the third row three wrong gates move the question to 3 and the tries to x0, and the late
  // right gate of block 2 then wins nothing. The last row keeps x3, so a wrong gate after the win
  // costs no try.
  const std::vector<Case> cases = {
      {"two gates of one block in one step", {{0, 0}, {0, 1}}, 1, "x2", false},
      {"the same gate twice", {{0, 0}, {0, 0}}, 1, "x2", false},
      {"a gate after the last block", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 3, "x0", false},
      {"a later block's gate after the win", {{0, 1}, {1, 0}}, 1, "x3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh quiz with x3. The frames let the old scene go before OpenQuiz looks
    // up the manager by name.
    harness.scenes().UnloadSceneAsync("Quiz");
    harness.RunFrames(2);
    OpenQuiz();
    for (const auto& [i, right] : c.passes) PassGate(i, right ? rightKey(i) : wrongKey(i));
    EXPECT_EQ(manager->currentQuestion, c.question);
    EXPECT_EQ(tries(), c.tries);
    EXPECT_EQ(manager->gamePassed, c.passed);
  }
}

TEST_F(QuizAnswerTest, ChangingTheLanguageChangesOnlyTheMeaning) {
  // The Arabic text arrives after the quiz has opened, so the label can show it only if the word
  // is looked up again on the event.
  standIn.controller()
      .copticDatabase.levels.Find(LevelKey(0))
      ->copticWord.locals.Insert("AR", {"ar level_0", "", ""});
  Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Invoke("AR");
  EXPECT_EQ(manager->textQuestionLocal->text, "ar level_0");
  EXPECT_EQ(manager->textQuestion->text, "cop level_0");
}

TEST_F(QuizAnswerTest, APauseStopsTheBoatAndAResumeStartsItAgain) {
  GameController::OnGamePause.Invoke(true);
  EXPECT_FALSE(boat().active);
  GameController::OnGamePause.Invoke(false);
  EXPECT_TRUE(boat().active);
  EXPECT_FALSE(boat().disabled);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Quiz::test
