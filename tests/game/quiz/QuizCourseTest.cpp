#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "QuizTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/core/CopticWord.h"

namespace com::Orblin::Verdanta::Quiz::test {
namespace {

class QuizCourseTest : public QuizFixture, public ::testing::Test {
 protected:
  // Gives a reference into the controller's own table, so a change reaches the quiz. The level
  // must have been added first, as the lookup result is dereferenced unchecked.
  Core::CopticWord& Word(int level) {
    return standIn.controller().copticDatabase.levels.Find(LevelKey(level))->copticWord;
  }
};

TEST_F(QuizCourseTest, TheCourseHasThreeQuestionBlocksThenFourFinishPieces) {
  AddLevels(8);
  QuizManager& quiz = OpenQuiz();
  ASSERT_EQ(quiz.questions.size(), 3u);
  ASSERT_EQ(quiz.questionBlockControllers.size(), 3u);
  EXPECT_EQ(quiz.textQuestion->text, "cop level_0");
  EXPECT_EQ(quiz.textQuestionLocal->text, "en level_0");

  std::set<std::string> wrongPictures;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(block(i).transform().position().z, 21.0f * static_cast<float>(i));
    const QuizManager::Question& question = quiz.questions[static_cast<size_t>(i)];
    ASSERT_EQ(question.images.size(), 3u);
    EXPECT_EQ(question.images[static_cast<size_t>(question.correctKey)], Picture(0));
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(block(i).choices[k]->sprite.name, question.images[k])
          << "the picture above gate " << k;
      if (static_cast<int>(k) != question.correctKey) wrongPictures.insert(question.images[k]);
    }
  }
  // Three blocks with two wrong gates each make six pictures. The set drops duplicates, so a size
  // of 6 proves them all different.
  EXPECT_EQ(wrongPictures.size(), 6u) << "no wrong picture is shown twice";
  EXPECT_TRUE(block(0).isShown) << "the first block shows at once";
  EXPECT_FALSE(block(1).isShown);

  std::vector<float> finish;
  for (engine::Transform* child : quiz.transform().children())
    if (child->object().name() == "Finish Block") finish.push_back(child->position().z);
  // Sorting makes the check independent of child order. The finish pieces carry on the 21-unit
  // spacing of the blocks at 0, 21 and 42, from 3 * 21 = 63 to 6 * 21 = 126.
  std::sort(finish.begin(), finish.end());
  EXPECT_EQ(finish, (std::vector<float>{63, 84, 105, 126}));
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(QuizCourseTest, TheRightPictureTakesEveryPlaceOverSomeQuizzes) {
  AddLevels(32);
  // Collects the right places of fifteen questions, three from each of five quizzes, which between
  // them must cover 0, 1 and 2.
  std::set<int> places;
  for (int run = 0; run < 5; ++run) {
    OpenQuiz();
    for (const QuizManager::Question& question : manager->questions)
      places.insert(question.correctKey);
    harness.scenes().UnloadSceneAsync("Quiz");
    harness.RunFrames(2);
  }
  EXPECT_EQ(places, (std::set<int>{0, 1, 2}));
}

// Two words may share a picture, and a word may have none: neither may stand as a wrong answer.
TEST_F(QuizCourseTest, AWrongPictureThatIsTheRightOneOrNoneIsLeftOutOfThePool) {
  // Of the six other words, one gets the right picture and one gets none. That leaves four
  // pictures for six wrong places, so repeats between blocks are expected here and are not
  // checked.
  AddLevels(7);
  Word(1).locals.Find("COP")->sprite = Picture(0);
  Word(2).locals.Find("COP")->sprite = "";
  QuizManager& quiz = OpenQuiz();
  for (const QuizManager::Question& question : quiz.questions) {
    EXPECT_EQ(std::count(question.images.begin(), question.images.end(), Picture(0)), 1);
    EXPECT_EQ(std::count(question.images.begin(), question.images.end(), ""), 0);
  }
}

TEST_F(QuizCourseTest, TooFewOtherPicturesRepeatInsteadOfBreakingTheQuiz) {
  AddLevels(3);
  QuizManager& quiz = OpenQuiz();
  ASSERT_EQ(quiz.questions.size(), 3u);
  for (const QuizManager::Question& question : quiz.questions) {
    std::set<std::string> shown(question.images.begin(), question.images.end());
    // Two other pictures must serve six wrong places. Three distinct entries per question show
    // that repeats occur between blocks, not within one.
    EXPECT_EQ(shown, (std::set<std::string>{Picture(0), Picture(1), Picture(2)}));
  }
  EXPECT_TRUE(Logged("content/coptic.json: 2 other pictures for 3 question blocks"));
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
  WaitForSailing();
  EXPECT_TRUE(boat().active);
}

TEST_F(QuizCourseTest, AWordWithoutAPictureCompletesTheStage) {
  AddLevels(8);
  // Without a right picture no question can be built, so the quiz counts as passed on opening and
  // reports to the controller after a delay.
  Word(0).locals.Find("COP")->sprite = "";
  QuizManager& quiz = OpenQuiz();
  EXPECT_TRUE(quiz.gamePassed);
  EXPECT_TRUE(quiz.questions.empty());
  harness.RunFor(4.5);
  EXPECT_TRUE(standIn.controller().currentStageCompleted) << "the quiz reported completed";
  EXPECT_FALSE(boat().active);
}

TEST_F(QuizCourseTest, OpenedWithoutAControllerTheQuizAsksNothingAndStaysQuiet) {
  GameController::Instance = nullptr;
  QuizManager& quiz = OpenQuiz();
  EXPECT_TRUE(Logged("QuizManager: no game controller"));
  // Covers the 6 s that WaitForSailing allows, so a boat that was going to sail would have done
  // so.
  harness.RunFor(6);
  EXPECT_TRUE(quiz.questions.empty());
  EXPECT_FALSE(boat().active);
  EXPECT_EQ(quiz.textQuestion->text, "");
  EXPECT_EQ(PlaysOf("sounds/win.ogg"), 0);
  EXPECT_TRUE(Vibrations().empty());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Quiz::test
