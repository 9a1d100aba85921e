#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "engine/ui/TextLabel.h"
#include "game/kit/LetterGame.h"
#include "game/kit/LetterModelSet.h"
#include "game/kit/LetterSpriteSet.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/kit/WordProgressManager.h"
#include "tests/game/support/ControllerStandIn.h"

namespace com::Orblin::Verdanta::MiniGames {
namespace {

using quillora::test::ControllerStandIn;
using GameController = ControllerStandIn::GameController;

constexpr const char* kAlfa = "letter_alfa_small";
constexpr const char* kVida = "letter_vida_small";

// The base's protected steps, as a game's manager calls them.
class TestGame : public LetterGame {
 public:
  using LetterGame::CollectKey;
  using LetterGame::Lose;
  using LetterGame::LoseHealth;
  using LetterGame::MakeLetter;
  using LetterGame::QuitWon;
  using LetterGame::TakeLevelWord;
  using LetterGame::Win;
};

class LetterGameTest : public ::testing::Test {
 protected:
  // Registers the letters that words in these tests are made of, key first and then the Coptic
  // character. TakeLevelWord turns characters back into keys, so "ⲃⲁⲃ" becomes vida, alfa, vida.
  LetterGameTest() {
    standIn.AddLetter(kAlfa, "ⲁ", "");
    standIn.AddLetter(kVida, "ⲃ", "");
  }
  // The pause event is static, so any handler left in it would outlive this test's world and be
  // called by the next test.
  ~LetterGameTest() override { GameController::OnGamePause.Clear(); }

  // Must run before TakeLevelWord, which reads the word through the controller. The key used for
  // the insert and the current level key have to be the same, or the level would not be found.
  void SetWord(const std::string& word) {
    Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {word, "", ""});
    standIn.controller().copticDatabase.levels.Insert("level_test", std::move(level));
    standIn.controller().currentKeyCopticLevel = "level_test";
  }

  // A word display with a three-heart counter, as the mini-game scenes have.
  Progress_HealthHolder& AddHealth() {
    engine::Object& display = harness.world().CreateObject("Word");
    engine::Object& counter = harness.world().CreateObject("Health");
    auto& health = counter.AddComponent<Progress_HealthHolder>();
    health.healthText = &counter.AddComponent<engine::TextLabel>();
    health.endPanel = &harness.world().CreateObject("End Panel");
    // The panel starts closed so that a test can tell whether a loss opened it.
    health.endPanel->SetActive(false);
    // The word display carries the link to the counter; the game itself is handed no reference to
    // either.
    display.AddComponent<WordProgressManager>().progress_HealthHolder = &health;
    return health;
  }

  // Quits that reached the controller: a second one is refused there with an error.
  bool QuitOnceCompleted() {
    // All three must hold. The log check covers the whole test, so an error from any earlier step
    // fails this as well.
    return standIn.controller().currentStageCompleted &&
           standIn.controller().currentMiniGameStars == LetterGame::kStars &&
           harness.log().Errors().empty();
  }

  engine::testing::World harness;
  ControllerStandIn standIn{harness.world()};
  engine::Object& manager = harness.world().CreateObject("Manager");
  TestGame& game = manager.AddComponent<TestGame>();
};

// --- The word
// -------------------------------------------------------------------------------------

struct WordCase {
  // Becomes the suffix of the generated test name, so it may hold only characters that are valid
  // in an identifier.
  const char* name;
  const char* word;
  // The expected keys in word order, with a repeated letter listed once for each occurrence.
  std::vector<std::string> keys;
  // Errors logged, each naming the word.
  size_t errors;
  // The expected result of TakeLevelWord. False also means that the run has already ended as won.
  bool playable;
};

class LetterGameWordTest : public LetterGameTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(LetterGameWordTest, KeysInWordOrderWithCharactersThatAreNoLetterLoggedOnce) {
  const WordCase& word = GetParam();
  SetWord(word.word);
  EXPECT_EQ(game.TakeLevelWord(), word.playable);
  EXPECT_EQ(game.keys, word.keys);
  const std::vector<std::string> errors = harness.log().Errors();
  ASSERT_EQ(errors.size(), word.errors);
  for (const std::string& error : errors) EXPECT_NE(error.find(word.word), std::string::npos);
  if (!word.playable) {
    EXPECT_TRUE(game.won()) << "a word without letters ends the game completed at once";
    EXPECT_TRUE(standIn.controller().currentStageCompleted);
    EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  }
}

// The error counts add up from two sources. "ⲁ- .ⲃ" has three stray characters but logs one line
// for them together. The empty word has no strays and still logs one line for having nothing to
// collect, so "--" logs two.
INSTANTIATE_TEST_SUITE_P(
    Words, LetterGameWordTest,
    ::testing::Values(WordCase{"Letters", "ⲃⲁⲃ", {kVida, kAlfa, kVida}, 0, true},
                      WordCase{"ADash", "ⲁ-ⲃ", {kAlfa, kVida}, 1, true},
                      WordCase{"ManyNonLettersOneLine", "ⲁ- .ⲃ", {kAlfa, kVida}, 1, true},
                      WordCase{"NoLetters", "--", {}, 2, false},
                      WordCase{"Empty", "", {}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a word without letters, a missing controller must not end the run as won: TakeLevelWord
// returns false, the game stays open and nothing is logged.
TEST_F(LetterGameTest, WithoutAControllerThereIsNothingToPlayAndNothingEnds) {
  GameController::Instance = nullptr;
  EXPECT_FALSE(game.TakeLevelWord());
  EXPECT_FALSE(game.over());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(LetterGameTest, ACollectedKeyLeavesKeysOnceForEachOccurrence) {
  // The keys start as alfa, vida, alfa. Each successful call removes one alfa, the third finds
  // none left, and vida remains untouched.
  SetWord("ⲁⲃⲁ");
  ASSERT_TRUE(game.TakeLevelWord());
  EXPECT_TRUE(game.CollectKey(kAlfa));
  EXPECT_TRUE(game.CollectKey(kAlfa));
  EXPECT_FALSE(game.CollectKey(kAlfa)) << "both occurrences are collected";
  EXPECT_FALSE(game.CollectKey("letter_gamma_small"));
  EXPECT_EQ(game.keys, std::vector<std::string>{kVida});
}

// --- One end a run
// --------------------------------------------------------------------------------

TEST_F(LetterGameTest, TheSecondWinDoesNothingAndTheGameQuitsOnce) {
  SetWord("ⲁ");
  ASSERT_TRUE(game.TakeLevelWord());
  // Two last letters met in one physics step.
  EXPECT_TRUE(game.Win());
  EXPECT_FALSE(game.Win());
  // Only the first call may reach the controller; a second one getting through would leave an
  // error in the log and fail the check below.
  game.QuitWon();
  game.QuitWon();
  EXPECT_TRUE(QuitOnceCompleted());
}

TEST_F(LetterGameTest, AFallDuringTheWinCostsNoHealthAndOpensNoEndPanel) {
  Progress_HealthHolder& health = AddHealth();
  // With a single heart left, a hit that still counted would bring the counter to 0, open the
  // panel and mark the game lost, so each check below would notice it.
  health.currentHealth = 1;
  SetWord("ⲁ");
  ASSERT_TRUE(game.TakeLevelWord());
  ASSERT_TRUE(game.Win());
  game.LoseHealth();
  EXPECT_EQ(health.currentHealth, 1);
  EXPECT_FALSE(health.endPanel->activeSelf());
  EXPECT_FALSE(game.lost());
}

TEST_F(LetterGameTest, OnceTheHealthIsGoneNoLetterWinsAndNoMoreHealthIsLost) {
  Progress_HealthHolder& health = AddHealth();
  SetWord("ⲁ");
  ASSERT_TRUE(game.TakeLevelWord());
  // Three hits take the counter from 3 to 0. The fourth must leave it at 0 instead of going to -1.
  for (int hit = 0; hit < 4; ++hit) game.LoseHealth();
  EXPECT_EQ(health.currentHealth, 0);
  EXPECT_TRUE(game.lost());
  EXPECT_FALSE(game.Win());
  // Quitting as won must have no effect on a lost run, even when a game calls it without looking
  // at what Win returned.
  game.QuitWon();
  EXPECT_FALSE(standIn.controller().currentStageCompleted);
}

TEST_F(LetterGameTest, ALossWithoutHealthIsOnceAndNeverAfterAWin) {
  // No word and no health counter are set up, since Lose needs neither. It returns true just for
  // the call that ends the run.
  EXPECT_TRUE(game.Lose());
  EXPECT_FALSE(game.Lose());
  EXPECT_FALSE(game.Win());

  // A run's end is final, so the opposite order, a win followed by a loss, needs a game of its
  // own.
  TestGame& other = harness.world().CreateObject("Other").AddComponent<TestGame>();
  ASSERT_TRUE(other.Win());
  EXPECT_FALSE(other.Lose());
  EXPECT_FALSE(other.lost());
}

// --- Pause
// ----------------------------------------------------------------------------------------

TEST_F(LetterGameTest, APauseStopsGameTimeUntilTheResumeOrUntilTheGameGoesAway) {
  standIn.controller().CallGamePauseState(true);
  EXPECT_TRUE(game.paused);
  EXPECT_EQ(harness.world().clock().timeScale(), 0);
  standIn.controller().CallGamePauseState(false);
  EXPECT_EQ(harness.world().clock().timeScale(), 1);

  // Pauses again so that the game is destroyed while the time scale is 0. No resume will follow,
  // so the game has to restore the scale as it goes away.
  standIn.controller().CallGamePauseState(true);
  harness.world().Destroy(manager);
  EXPECT_EQ(harness.world().clock().timeScale(), 1) << "a scene unloaded while paused";
  // A handler that survived the destroyed game would stop time here, with nothing left to start it
  // again.
  standIn.controller().CallGamePauseState(true);
  EXPECT_EQ(harness.world().clock().timeScale(), 1) << "and no longer listens";
}

// --- Letter models
// --------------------------------------------------------------------------------

class LetterModelTest : public LetterGameTest {
 protected:
  // An inactive 3D template with a trigger, as the collecting games author it.
  engine::Object& Template() {
    engine::Object& model = harness.world().CreateObject("Letter Model", &manager.transform());
    // The template is only a source for copies, so it stays inactive, and MakeLetter has to switch
    // each copy on.
    model.SetActive(false);
    model.SetTag("collect");
    model.AddComponent<engine::MeshFilter>();
    model.AddComponent<engine::MeshRenderer>();
    model.AddComponent<engine::SphereCollider>().SetTrigger(true);
    return model;
  }
};

TEST_F(LetterModelTest, EveryLetterOfTheContentGetsTheTemplateDrawingItsMesh) {
  engine::Object& holder = harness.world().CreateObject("Letters");
  // The set does its work when its object becomes active, so the holder stays inactive until model
  // and levelManager are assigned. No frame is run before the letters are checked.
  holder.SetActive(false);
  auto& set = holder.AddComponent<LetterModelSet>();
  set.model = &Template();
  set.levelManager = &game;
  holder.SetActive(true);
  ASSERT_EQ(game.letters.size(), 2u);

  engine::Object& letter = game.MakeLetter(kVida, &manager.transform());
  EXPECT_EQ(letter.name(), kVida);
  EXPECT_TRUE(letter.activeInHierarchy());
  EXPECT_EQ(letter.tag(), "collect");
  EXPECT_EQ(letter.GetComponent<engine::MeshFilter>()->mesh.name, kVida);
  EXPECT_TRUE(letter.GetComponent<engine::SphereCollider>());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(LetterModelTest, ALetterWithoutAModelGetsAVisibleStandInThatCanStillBeCollected) {
  // Only alfa gets a model, so vida has none when it is asked for. The game must still return a
  // usable object, and one error names the key.
  game.letters[kAlfa].letterModel = &Template();
  engine::Object& letter = game.MakeLetter(kVida);
  EXPECT_EQ(letter.name(), kVida);
  EXPECT_EQ(letter.GetComponent<engine::MeshFilter>()->mesh.name, "sphere");
  EXPECT_TRUE(letter.GetComponent<engine::SphereCollider>()) << "the game's collider is kept";
  ASSERT_EQ(harness.log().Errors().size(), 1u);
  EXPECT_NE(harness.log().Errors()[0].find(kVida), std::string::npos);
}

TEST_F(LetterModelTest, WithNoModelsAtAllTheStandInIsAPlainBallTaggedToCollect) {
  engine::Object& letter = game.MakeLetter(kAlfa);
  EXPECT_EQ(letter.tag(), "collect");
  ASSERT_TRUE(letter.GetComponent<engine::MeshFilter>());
  EXPECT_EQ(letter.GetComponent<engine::MeshFilter>()->mesh.name, "sphere");
  EXPECT_TRUE(letter.GetComponent<engine::MeshRenderer>());
}

TEST_F(LetterModelTest, ATemplateThatCannotShowALetterIsReportedAndFillsNothing) {
  engine::Object& holder = harness.world().CreateObject("Letters");
  holder.SetActive(false);
  auto& set = holder.AddComponent<LetterSpriteSet>();
  set.model = &Template();  // no SpriteRenderer
  set.levelManager = &game;
  holder.SetActive(true);
  // The template is rejected as a whole: one error in total rather than one for each of the two
  // letters, and no half-filled map.
  EXPECT_TRUE(game.letters.empty());
  ASSERT_EQ(harness.log().Errors().size(), 1u);
  EXPECT_NE(harness.log().Errors()[0].find("SpriteRenderer"), std::string::npos);
}

TEST_F(LetterModelTest, ASpriteLettersColliderTakesTheSizeOfItsPicture) {
  engine::Object& model = harness.world().CreateObject("Letter Sprite", &manager.transform());
  model.SetActive(false);
  model.AddComponent<engine::SpriteRenderer>();
  // The collider's size is left at its default, so a match with the picture below has to come from
  // building the letter.
  model.AddComponent<engine::BoxCollider2D>();
  engine::Object& holder = harness.world().CreateObject("Letters");
  holder.SetActive(false);
  auto& set = holder.AddComponent<LetterSpriteSet>();
  set.model = &model;
  set.levelManager = &game;
  holder.SetActive(true);

  engine::Object& letter = game.MakeLetter(kAlfa);
  auto* renderer = letter.GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(renderer->GetSprite()) << "the build's letter sprite";
  EXPECT_EQ(renderer->GetSprite()->name(), kAlfa);
  const engine::Vec2 size = letter.GetComponent<engine::BoxCollider2D>()->size();
  EXPECT_EQ(size, renderer->GetSprite()->worldSize());
  // Two zero sizes would also be equal, so this makes sure the picture has a real width.
  EXPECT_GT(size.x, 0.1f);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames
