#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BranchesDriver.h"
#include "ControllerStandIn.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "game/RegisterGameComponents.h"
#include "game/core/Utf8.h"
#include "game/core/Vibration.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::BranchesDriver;
using quillora::test::ControllerStandIn;
using GameController = ControllerStandIn::GameController;

// These keys are also the names of the objects hung on the tree, which is why tree() can be
// compared with them directly.
constexpr const char* kAlfa = "letter_alfa_small";
constexpr const char* kVida = "letter_vida_small";
constexpr const char* kGamma = "letter_gamma_small";
// The scene's "Gold" places.
constexpr size_t kPlaces = 5;

// The real scene, played for a hand-made level of a controller stand-in.
class BranchesGameTest : public ::testing::Test {
 protected:
  BranchesGameTest() {
    quillora::RegisterGameComponents();
    // The hand-made words below are spelled with these three letters only; a word with another
    // letter needs an AddLetter of its own.
    standIn.AddLetter(kAlfa, "ⲁ", "voices/cop/letter_alfa_small.ogg");
    standIn.AddLetter(kVida, "ⲃ", "voices/cop/letter_vida_small.ogg");
    standIn.AddLetter(kGamma, "ⲅ", "voices/cop/letter_gamma_small.ogg");
    controller().miniGames.Insert("minigame_branches", {"Branches"});
    controller().currentKeyMiniGame = "minigame_branches";
    Vibration::Attach(harness.world());
  }
  // Both are static and would outlast the test. They are let go in this body, while the world that
  // Vibration was attached to still exists, because the members are destroyed after it.
  ~BranchesGameTest() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }

  void Play(const std::string& word) {
    Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {word, "", ""});
    controller().copticDatabase.levels.Insert("level_test", std::move(level));
    // Has to name the level inserted just above, and be set before Load, because the scene takes
    // its word from it.
    controller().currentKeyCopticLevel = "level_test";
    Load();
  }
  void Load() {
    // The load is asynchronous and gets two frames to finish. If the ASSERT below fails it leaves
    // only this function, and the calling test carries on.
    auto loading = harness.scenes().LoadSceneAsync("Branches", engine::LoadSceneMode::Additive);
    harness.RunFrames(2);
    ASSERT_TRUE(loading.succeeded());
  }

  GameController& controller() const { return standIn.controller(); }
  static BranchesLevelManager& manager() { return BranchesDriver::manager(); }
  static std::vector<int> lit() { return WordProgressManager::instance->removed; }
  // The letters on the tree, place by place ("" for an empty or switched-off place).
  static std::vector<std::string> tree() {
    std::vector<std::string> names;
    for (const auto& place : manager().Locations)
      names.push_back(place->object().activeSelf() && place->childCount() > 0
                          ? place->GetChild(0)->object().name()
                          : "");
    return names;
  }
  std::vector<int64_t> vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }

  // The order of these members counts: standIn and driver are built from harness, so it has to
  // come first, and it is destroyed last.
  engine::testing::World harness;
  ControllerStandIn standIn{harness.world()};
  BranchesDriver driver{harness};
};

// --- Whole words ---------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  const char* word;
  // One name for each of the five places; a word with fewer letters leaves "" in the rest.
  std::vector<std::string> firstTree;
};

class BranchesWordTest : public BranchesGameTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(BranchesWordTest, TappingEveryNeededLetterIntoTheBasketCompletesTheGameOnce) {
  Play(GetParam().word);
  EXPECT_EQ(tree(), GetParam().firstTree);
  ASSERT_TRUE(driver.PlayWord());
  // The letters are counted by Utf8::Split and not by size(), as each Coptic letter takes three
  // bytes: "ⲁⲃⲁ" is nine bytes long but has three slots.
  EXPECT_EQ(lit().size(), Core::Utf8::Split(GetParam().word).size()) << "every slot lit";
  EXPECT_FALSE(controller().currentStageCompleted) << "the win waits 2.5 s";
  ASSERT_TRUE(harness.RunUntil([&] { return controller().currentStageCompleted; }, 3));
  EXPECT_TRUE(BranchesLevelManager::isGameover);
  EXPECT_EQ(controller().currentMiniGameStars, 3);
  // The whole list is compared, so catching a letter must not buzz at all here; only the win does.
  EXPECT_EQ(vibrations(), std::vector<int64_t>{100});
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// The last word has seven letters for five places, so ⲅⲁⲃⲁⲅ hang at first and the final ⲃⲁ have no
// place of their own yet.
INSTANTIATE_TEST_SUITE_P(
    Words, BranchesWordTest,
    ::testing::Values(
        WordCase{"OneLetter", "ⲁ", {kAlfa, "", "", "", ""}},
        WordCase{"RepeatedLetter", "ⲁⲃⲁ", {kAlfa, kVida, kAlfa, "", ""}},
        WordCase{"MoreLettersThanPlaces", "ⲅⲁⲃⲁⲅⲃⲁ", {kGamma, kAlfa, kVida, kAlfa, kGamma}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BranchesGameTest, AnEmptiedPlaceGetsTheFirstLetterStillNeededAndTheWordLightsInOrder) {
  Play("ⲅⲁⲃⲁⲅⲃⲁ");
  ASSERT_EQ(manager().Locations.size(), kPlaces);
  // The first catch takes the gamma of slot 1. The word still needs ⲁⲃⲁⲅⲃⲁ, so the emptied place
  // gets an alfa, although two already hang, and not the vida of slot 6.
  ASSERT_TRUE(driver.CatchOne());
  EXPECT_EQ(tree(), (std::vector<std::string>{kAlfa, kAlfa, kVida, kAlfa, kGamma}))
      << "the gamma's place has the first letter still needed";
  EXPECT_EQ(lit(), std::vector<int>{1});
  // Taken out of turn: the gamma left on the tree hangs at the fifth place. Slot 1 is lit already,
  // so this one must light slot 5 while slots 2 to 4 stay dark.
  driver.Tap(*BranchesDriver::Hanging(kGamma));
  ASSERT_TRUE(harness.RunUntil([&] { return lit().size() == 2; }, 3));
  EXPECT_EQ(lit(), (std::vector<int>{1, 5})) << "the second gamma of the word";
}

// --- What must happen once -----------------------------------------------------------------------

TEST_F(BranchesGameTest, AfterTheWinNoTapNorLateReportStartsASecondWinOrQuit) {
  Play("ⲁⲃ");
  ASSERT_TRUE(driver.PlayWord());
  // Catching the alfa refills its place with a vida, the only letter still needed. Two vidas then
  // hang, and the second is left over when the first completes the word.
  engine::Object* leftover = BranchesDriver::Hanging(kVida);
  ASSERT_NE(leftover, nullptr) << "a copy of the last letter still hangs";
  driver.Tap(*leftover);
  // Reports the letter directly, as if one were to reach the basket after the win.
  manager().LeterCollected(kVida);
  ASSERT_TRUE(harness.RunUntil([&] { return controller().currentStageCompleted; }, 3));
  // Longer than the 2.5 seconds a win waits, so a second win started by the tap or the report
  // would have shown itself by now.
  harness.RunFor(3);
  EXPECT_EQ(vibrations(), std::vector<int64_t>{100});
  EXPECT_FALSE(harness.log().ContainsInfo("has already ended")) << "no second quit";
}

TEST_F(BranchesGameTest, AReportOfALetterNotNeededOnlyCheersAndRefills) {
  Play("ⲁⲃ");
  ASSERT_TRUE(driver.CatchOne());
  // Copied after the first catch, so that the gamma, which "ⲁⲃ" does not contain, can be shown to
  // leave the needed letters as they were.
  const std::vector<std::string> keys = manager().keys;
  manager().LeterCollected(kGamma);
  EXPECT_EQ(manager().keys, keys);
  EXPECT_EQ(lit(), std::vector<int>{1});
  EXPECT_FALSE(manager().won());
}

// --- Taps ----------------------------------------------------------------------------------------

TEST_F(BranchesGameTest, APauseFreezesALetterInFlightAndTapsWaitForTheResume) {
  Play("ⲁⲃ");
  driver.Tap(*BranchesDriver::Hanging(kAlfa));
  controller().CallGamePauseState(true);
  // Two seconds would be enough for the letter to land if the pause did not hold it; after the
  // resume it has to arrive within the same time.
  harness.RunFor(2);
  EXPECT_EQ(lit(), std::vector<int>{}) << "still in the air";
  driver.Tap(*BranchesDriver::Hanging(kVida));
  EXPECT_NE(BranchesDriver::Hanging(kVida), nullptr) << "a tap while paused takes nothing";
  controller().CallGamePauseState(false);
  ASSERT_TRUE(harness.RunUntil([&] { return lit().size() == 1; }, 2));
  ASSERT_TRUE(driver.CatchOne());
  EXPECT_EQ(lit(), (std::vector<int>{1, 2}));
}

TEST_F(BranchesGameTest, WithoutAControllerNothingHangsAndNothingIsLogged) {
  // Cleared before Load and loaded without Play, as no word is needed: the manager must gather no
  // places at all.
  GameController::Instance = nullptr;
  Load();
  harness.RunFor(1);
  EXPECT_TRUE(manager().Locations.empty());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
