#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StudyStageFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextLabel.h"

namespace com::Orblin::Verdanta::Study {
namespace {

class StudyContentTest : public StudyStageFixture {
 protected:
  // Gives level 1 another Coptic word.
  void SetFirstWord(GameController& controller, const std::string& text) {
    Core::CopticWord& word = controller.copticDatabase.levels.Find("level_01")->copticWord;
    word.locals.Find("COP")->text = text;
  }

  std::vector<std::string> Names(const StudyManager& study) {
    std::vector<std::string> names;
    for (const auto& holder : study.letterNames) names.push_back(holder->letterNameText->text);
    return names;
  }
};

TEST(StudyManagerNames, RemoveSmallCapitalDropsOnlyTheCaseWordAndItsSpace) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Captial Alfa", "Alfa"},
      {"Small Alfa", "Alfa"},
      {"Captial ألفا", "ألفا"},
      {"Small يوطا", "يوطا"},
      {"Alfa", "Alfa"},
      {"Captial Small Alfa", "Small Alfa"},  // "Captial" wins; "Small" stays
      {"SmallAlfa", "SmallAlfa"},            // no space after it: kept
      {"Captial", "Captial"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StudyManager::RemoveSmallCapital(c.in), c.out) << c.in;
}

// Names and meanings follow the interface language at once; the start panel does not.
TEST_F(StudyContentTest, NamesAndMeaningFollowALanguageChangeAtOnce) {
  OpenMain();
  StudyManager& study = StartStudy(0);
  Varnox::Localization::LocalizationManager::Instance->Switch("AR");
  harness.RunFrames(1);
  EXPECT_EQ(study.CurrentLocalizedLang, "AR");
  EXPECT_EQ(study.letterNameText->text, "ألفا");
  EXPECT_EQ(study.wordMeaningText->text, "عنب");
  EXPECT_EQ(Names(study), (std::vector<std::string>{"ألفا", "لولا", "أو", "لولا", "يوطا"}));
  EXPECT_EQ(study.startLocalizedNameText->text, "grapes");
  EXPECT_EQ(study.letterText->text, "Ⲁ") << "the glyph is always the Coptic one";
  EXPECT_EQ(study.wordText->text, "ⲁⲗⲟⲗⲓ");
}

TEST_F(StudyContentTest, AStageOpenedInArabicStartsInArabic) {
  OpenMain();
  Varnox::Localization::LocalizationManager::Instance->Switch("AR");
  StudyManager& study = StartStudy(0);
  EXPECT_EQ(study.startLocalizedNameText->text, "عنب");
  EXPECT_EQ(Names(study)[0], "ألفا");
}

// A character that is no letter keeps its place in the row and is never scattered; the
// letters around it complete the stage.
TEST_F(StudyContentTest, ACharacterThatIsNoLetterKeepsItsSlotAndIsNotScattered) {
  GameController& controller = OpenMain();
  SetFirstWord(controller, "ⲁ-ⲣ");
  StudyManager& study = StartStudy(0);
  ASSERT_EQ(study.letterNames.size(), 3u);
  EXPECT_EQ(study.letterNames[1]->letterText->text, "-");
  EXPECT_EQ(study.letterNames[1]->letterNameText->text, "");
  EXPECT_EQ(study.wordLetters[1], "");
  EXPECT_EQ(study.LettersToPlace(), 2);
  EXPECT_TRUE(harness.log().ContainsInfo("character 2 (\"-\") of the word \"ⲁ-ⲣ\""));
  driver.PlayToScattered(study);
  ASSERT_EQ(study.randomizedLetters.size(), 2u);
  EXPECT_TRUE(study.letterNames[1]->letterText->object().activeSelf());
  driver.DragAllHome(study);
  harness.RunFor(3.6);
  EXPECT_EQ(controller.currentStage, GameController::StageType::Quiz);
  EXPECT_FALSE(harness.log().ContainsError(""));
}

// An empty word leaves nothing to drag back: the stage celebrates and ends by itself.
TEST_F(StudyContentTest, AnEmptyWordCompletesTheStageAtOnce) {
  GameController& controller = OpenMain();
  SetFirstWord(controller, "");
  StudyManager& study = StartStudy(0);
  EXPECT_TRUE(study.letterNames.empty());
  EXPECT_TRUE(study.confitteShower->isPlaying());
  harness.RunFor(3.6);
  EXPECT_TRUE(RunUntilLoaded("TestStage"));
  EXPECT_EQ(controller.currentStage, GameController::StageType::Quiz);
}

// A level whose letter is not in the content: the letter stays blank, the word plays on.
TEST_F(StudyContentTest, ALevelWithoutItsLetterStillPlaysTheWord) {
  GameController& controller = OpenMain();
  controller.copticDatabase.levels.Find("level_01")->keyLetter = "letter_missing";
  StudyManager& study = StartStudy(0);
  EXPECT_EQ(study.letterText->text, "");
  EXPECT_EQ(study.letterNames.size(), 5u);
  EXPECT_TRUE(harness.log().ContainsInfo("has no letter in the content"));
  study.OnPlayLetterSound();
  Varnox::Localization::LocalizationManager::Instance->Switch("AR");
  EXPECT_EQ(study.wordMeaningText->text, "عنب");
}

// Opened alone (no game controller): nothing to build, no sound, no crash; it celebrates and
// stays, as there is no one to report to.
TEST_F(StudyContentTest, OpenedWithoutAGameControllerItEndsQuietly) {
  ASSERT_TRUE(harness.LoadScene("Study"));
  harness.RunFor(5.0);
  ASSERT_TRUE(StudyManager::instance);
  StudyManager& study = *StudyManager::instance;
  EXPECT_TRUE(study.letterNames.empty());
  EXPECT_EQ(study.wordText->text, "");
  EXPECT_TRUE(Played().empty());
  study.OnPlayWordSound();
  study.OnPlayLetterSound();
  study.PlayClipInWordIndex(3);
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(harness.log().ContainsInfo("no letter to scatter"));
  EXPECT_FALSE(harness.log().ContainsError(""));
}

TEST_F(StudyContentTest, ASecondManagerIsRefusedAndTheFirstKept) {
  ASSERT_TRUE(harness.LoadScene("Study"));
  StudyManager* first = StudyManager::instance.get();
  ASSERT_NE(first, nullptr);
  harness.world().CreateObject("Another").AddComponent<StudyManager>();
  EXPECT_TRUE(harness.log().ContainsError("Study singletone error"));
  EXPECT_EQ(StudyManager::instance.get(), first);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Study
