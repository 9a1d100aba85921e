#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ControllerStandIn.h"
#include "HatMemoryDriver.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "game/RegisterGameComponents.h"
#include "game/core/Vibration.h"
#include "game/kit/CameraShake.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::ControllerStandIn;
using quillora::test::HatMemoryDriver;
using GameController = ControllerStandIn::GameController;

// A letter's key is also the name of its mesh and of the model placed under the hat, so the tests
// compare these strings with object and mesh names.
constexpr const char* kAlfa = "letter_alfa_small";
constexpr const char* kVida = "letter_vida_small";
constexpr const char* kGamma = "letter_gamma_small";

// The real scene, played for a hand-made level of a controller stand-in.
class HatMemoryGameTest : public ::testing::Test {
 protected:
  // A fixed seed makes the shuffle draw the same swaps on each run; the two-hats tests pass
  // others.
  explicit HatMemoryGameTest(uint64_t seed = 1) : harness(Seeded(seed)) {
    quillora::RegisterGameComponents();
    // Ties a character to its key. A word is split by these characters, so "ⲃⲁ" becomes kVida,
    // then kAlfa, and a character not added here gets no turn.
    standIn.AddLetter(kAlfa, "ⲁ", "voices/cop/letter_alfa_small.ogg");
    standIn.AddLetter(kVida, "ⲃ", "voices/cop/letter_vida_small.ogg");
    standIn.AddLetter(kGamma, "ⲅ", "voices/cop/letter_gamma_small.ogg");
    GameController& controller = standIn.controller();
    // The entry is found through `currentKeyMiniGame`, so both lines must use the same key.
    controller.miniGames.Insert("minigame_hatmemory", {"HatMemory"});
    controller.currentKeyMiniGame = "minigame_hatmemory";
    Vibration::Attach(harness.world());
  }
  ~HatMemoryGameTest() override {
    // Undoes the Attach of the constructor while the world still exists; otherwise the next test
    // would begin with vibration tied to a destroyed world.
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }

  static engine::testing::World::Options Seeded(uint64_t seed) {
    engine::testing::World::Options options;
    options.seed = seed;
    return options;
  }

  // Makes `word` the current level's word.
  void SetWord(const std::string& word) {
    Core::CopticLevel level;
    // The word is the first of three fields and sits under the "COP" language; the other two are
    // left empty.
    level.copticWord.locals.Insert("COP", {word, "", ""});
    standIn.controller().copticDatabase.levels.Insert("level_test", std::move(level));
    standIn.controller().currentKeyCopticLevel = "level_test";
  }

  // Loads the scene for a level whose word is `word`.
  void Play(const std::string& word) {
    SetWord(word);
    Load();
    // Set only once a letter has been put under the good hat. Levels that never get that far, with
    // no letter in the word or no controller, must use Load instead.
    ASSERT_TRUE(manager().giftLetter) << "play started";
  }

  // Next to the stand-in's scene, as the controller loads its stages.
  void Load() {
    auto loading = harness.scenes().LoadSceneAsync("HatMemory", engine::LoadSceneMode::Additive);
    // The load is asynchronous: these frames let it finish and let the scene's components start
    // before anything is read.
    harness.RunFrames(2);
    ASSERT_TRUE(loading.succeeded());
  }

  static HatMemoryDriver::Manager& manager() { return HatMemoryDriver::manager(); }
  static Progress_HealthHolder& health() {
    return *WordProgressManager::instance->progress_HealthHolder;
  }
  // Positions in the word counted from 1, not letters, so repeated letters stay distinct.
  static std::vector<int> collected() { return WordProgressManager::instance->removed; }
  static engine::Object& endPanel() { return *health().endPanel; }
  double timeScale() { return harness.world().clock().timeScale(); }
  // The whole list since the world was made, in order, so later checks in a test also see the
  // earlier vibrations.
  std::vector<int64_t> vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }

  // Must stay the first of the three: the other two are built from it and have to be destroyed
  // before it.
  engine::testing::World harness;
  ControllerStandIn standIn{harness.world()};
  HatMemoryDriver table{harness};
};

// --- A whole word, whatever its length ----------------------------------------------------------

struct WordCase {
  const char* name;
  const char* word;
  // The expected keys, one per turn. Its length also sets how many turns the test plays.
  std::vector<std::string> offered;
};

class HatMemoryWordTest : public HatMemoryGameTest,
                          public ::testing::WithParamInterface<WordCase> {};

TEST_P(HatMemoryWordTest, EveryLetterIsOfferedOnceInWordOrderThenTheGameQuitsWithThreeStars) {
  Play(GetParam().word);
  std::vector<std::string> offered;
  std::vector<int> positions;
  for (size_t turn = 0; turn < GetParam().offered.size(); ++turn) {
    ASSERT_TRUE(table.WaitForTaps()) << "turn " << turn;
    // Read before the tap, because a right pick moves the game on to the next letter.
    offered.push_back(HatMemoryDriver::offered());
    // For "ⲁⲃⲁ" the list grows {1}, {1, 2}, {1, 2, 3}: the second alfa is collected as position 3
    // and not mistaken for the first.
    positions.push_back(static_cast<int>(turn) + 1);
    table.Tap(HatMemoryDriver::good());
    EXPECT_EQ(collected(), positions) << "the right pick collects the offered letter";
  }
  EXPECT_EQ(offered, GetParam().offered);
  ASSERT_TRUE(harness.RunUntil([&] { return standIn.controller().currentStageCompleted; }, 10));
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  EXPECT_FALSE(manager().canPress) << "no tap is taken after the last letter";
  // The stage is marked completed before its scene is gone, so the unload needs these frames.
  harness.RunFrames(2);
  EXPECT_EQ(harness.scenes().GetSceneByName("HatMemory"), nullptr) << "the stage unloaded";
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// "ⲁⲃⲁ" repeats a letter with another in between, "ⲅⲁⲁⲅ" also has two equal ones in a row. The
// last argument names each test after `name`, since gtest allows only ASCII letters, digits and
// underscores there, which rules out the Coptic word.
INSTANTIATE_TEST_SUITE_P(
    Words, HatMemoryWordTest,
    ::testing::Values(WordCase{"OneLetter", "ⲁ", {kAlfa}},
                      WordCase{"TwoLetters", "ⲃⲁ", {kVida, kAlfa}},
                      WordCase{"RepeatedLetters", "ⲁⲃⲁ", {kAlfa, kVida, kAlfa}},
                      WordCase{"FourLettersTwoRepeated", "ⲅⲁⲁⲅ", {kGamma, kAlfa, kAlfa, kGamma}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The letter model ----------------------------------------------------------------------------

TEST_F(HatMemoryGameTest, TheLetterModelIsTheLettersMeshNamedByItsKeyUnderTheGoodHat) {
  Play("ⲃⲁ");
  engine::Transform& letter = *manager().giftLetter;
  EXPECT_EQ(letter.object().name(), kVida);
  EXPECT_EQ(letter.parent(), manager().spawnPos.get());
  // The model hangs two levels below the hat, with the spawn point in between, so the shuffle
  // carries it along without moving it itself.
  EXPECT_EQ(letter.parent()->parent(), &HatMemoryDriver::good().transform())
      << "it moves with the hat";
  EXPECT_TRUE(letter.object().activeInHierarchy());
  EXPECT_EQ(letter.object().GetComponent<engine::MeshFilter>()->mesh.name, kVida);
  EXPECT_NEAR(letter.localScale().x, 0.09f, 1e-6f);
  // Turns the forward direction by the spawn point's rotation and compares the result with
  // backward. The small tolerance absorbs rounding in the rotation.
  const engine::Vec3 facing = manager().spawnPos->localRotation() * engine::Vec3::Forward();
  EXPECT_LT((facing - engine::Vec3::Back()).Magnitude(), 1e-4f) << "turned half round";
  // The word has two letters but three models exist: they are made for the letters of the content,
  // not for those of the word.
  EXPECT_EQ(manager().letters.size(), 3u) << "one model per letter of the content";
}

TEST_F(HatMemoryGameTest, ALetterWithoutAModelIsLoggedAndStillPlayed) {
  Play("ⲁⲃ");
  ASSERT_TRUE(table.WaitForTaps());
  // Taken out after the first turn has begun, so only the second turn can miss it and exactly one
  // error is expected.
  manager().letters.erase(kVida);
  table.Tap(HatMemoryDriver::good());
  ASSERT_TRUE(table.WaitForTaps());
  EXPECT_EQ(HatMemoryDriver::offered(), kVida);
  const std::vector<std::string> errors = harness.log().Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(kVida), std::string::npos) << errors[0];
  table.Tap(HatMemoryDriver::good());
  EXPECT_EQ(collected(), (std::vector<int>{1, 2}));
}

TEST_F(HatMemoryGameTest, ACharacterThatIsNoLetterGetsNoTurnAndIsLogged) {
  Play("ⲁ-ⲃ");
  EXPECT_EQ(manager().keys, (std::vector<std::string>{kAlfa, kVida}));
  // Counts the two letters and not the three characters, so collecting both is enough to finish
  // the word.
  EXPECT_EQ(manager().targetCount, 2);
  const std::vector<std::string> errors = harness.log().Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ⲁ-ⲃ"), std::string::npos) << errors[0];
}

TEST_F(HatMemoryGameTest, AWordWithoutLettersEndsTheGameCompletedAtOnce) {
  // Play would fail here, as it insists on a letter under the hat.
  SetWord("-");
  Load();
  // Load has run just two frames, so the game ends without showing or shuffling any hats.
  EXPECT_TRUE(standIn.controller().currentStageCompleted);
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  ASSERT_FALSE(harness.log().Errors().empty());
  // Only the last error is checked, because others may come before it.
  EXPECT_NE(harness.log().Errors().back().find("the game ends completed"), std::string::npos);
}

TEST_F(HatMemoryGameTest, WithoutAControllerThereIsNoWordAndNothingToTap) {
  // Cleared before the scene loads, so the manager finds no controller when it starts.
  GameController::Instance = nullptr;
  Load();
  // Showing and shuffling take under 5 s in a normal game, so after 10 s taps would be on if a
  // turn had begun.
  harness.RunFor(10);
  EXPECT_FALSE(manager().canPress);
  EXPECT_FALSE(manager().giftLetter);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// --- When taps count -----------------------------------------------------------------------------

TEST_F(HatMemoryGameTest, TapsWhileTheHatsAreShownOrShuffledDoNothing) {
  Play("ⲁⲃ");
  // Showing takes 3 x 0.6 s and five swaps 5 x 0.55 s; tap every hat until just before the end.
  const double start = harness.world().clock().time();
  // The two phases add up to 1.8 + 2.75 = 4.55 s. Stopping at 4.3 leaves a quarter of a second for
  // the round of taps already under way when the limit passes.
  while (harness.world().clock().time() - start < 4.3) {
    ASSERT_FALSE(manager().canPress);
    for (const auto& hat : manager().hatObjects) table.Tap(*hat);
  }
  EXPECT_FALSE(manager().hatChoosen);
  // A tap that counted would either cost health or collect a letter, so both are checked.
  EXPECT_EQ(health().currentHealth, 3);
  EXPECT_EQ(collected(), std::vector<int>{});
  EXPECT_TRUE(table.WaitForTaps());
}

TEST_F(HatMemoryGameTest, ATouchHeldThroughTheShufflePicksTheHatUnderItOnTheFirstFrame) {
  Play("ⲁⲃ");
  // The place is taken before the shuffle and then kept. Another hat may stand there afterwards,
  // so the test asks for the hat nearest this point and not for the good one.
  const engine::Vec2 middle = HatMemoryDriver::ScreenPoint(HatMemoryDriver::good());
  // Never released: the touch begins while taps are off and is still down when they come on.
  harness.PointerDown(middle);
  ASSERT_TRUE(table.WaitForTaps());
  harness.RunFrames(1);
  EXPECT_FALSE(manager().canPress);
  ASSERT_TRUE(manager().hatChoosen);
  EXPECT_LT((HatMemoryDriver::ScreenPoint(*manager().hatChoosen) - middle).Magnitude(), 60)
      << "the hat that stands where the finger is";
}

TEST_F(HatMemoryGameTest, TapsWhilePausedAreIgnoredAndCountAgainAfterTheResume) {
  Play("ⲁⲃ");
  ASSERT_TRUE(table.WaitForTaps());
  standIn.controller().CallGamePauseState(true);
  EXPECT_EQ(timeScale(), 0);
  // The same hat is tapped before and after the resume, so the pause is the only difference
  // between the tap that is ignored and the one that counts.
  table.Tap(HatMemoryDriver::good());
  EXPECT_FALSE(manager().hatChoosen);
  EXPECT_EQ(collected(), std::vector<int>{});
  standIn.controller().CallGamePauseState(false);
  EXPECT_EQ(timeScale(), 1);
  table.Tap(HatMemoryDriver::good());
  EXPECT_EQ(collected(), std::vector<int>{1});
}

TEST_F(HatMemoryGameTest, TapsOverTheUiAreLeftToTheUi) {
  Play("ⲁⲃ");
  ASSERT_TRUE(table.WaitForTaps());
  endPanel().SetActive(true);  // its dim covers the whole table
  table.Tap(HatMemoryDriver::good());
  EXPECT_FALSE(manager().hatChoosen);
  // The blocked tap used nothing up: with the panel gone, the same tap collects the letter without
  // a new shuffle.
  endPanel().SetActive(false);
  table.Tap(HatMemoryDriver::good());
  EXPECT_EQ(collected(), std::vector<int>{1});
}

TEST_F(HatMemoryGameTest, ATapThatReachesNoHatKeepsTapsOn) {
  Play("ⲁⲃ");
  ASSERT_TRUE(table.WaitForTaps());
  table.TapAt({640, 60});  // the front of the table
  // A miss is not a wrong pick, so the player may try again at once.
  EXPECT_TRUE(manager().canPress);
  // Ten units back, the ray ends before the hats.
  engine::Transform& camera = manager().mainCam->transform();
  // Moves straight back along the view direction, so the hat stays ahead of the camera and only
  // the distance grows.
  camera.SetPosition(camera.position() - camera.forward() * 10.5f);
  table.Tap(HatMemoryDriver::good());
  EXPECT_TRUE(manager().canPress);
  EXPECT_FALSE(manager().hatChoosen);
}

// --- Wrong picks ---------------------------------------------------------------------------------

TEST_F(HatMemoryGameTest, AWrongPickCostsAHealthShakesAndOffersTheSameLetterAfterANewShuffle) {
  Play("ⲁⲃ");
  ASSERT_TRUE(table.WaitForTaps());
  // The right hat is never lifted on this turn, so the word stays at index 0 and alfa is offered
  // again.
  table.Tap(HatMemoryDriver::bad());
  EXPECT_EQ(health().currentHealth, 2);
  EXPECT_TRUE(CameraShake::instance->shaking());
  EXPECT_EQ(vibrations(), std::vector<int64_t>{300});
  ASSERT_TRUE(table.WaitForTaps());
  EXPECT_EQ(HatMemoryDriver::offered(), kAlfa);
  EXPECT_EQ(manager().currentWordIndex, 0);
  table.Tap(HatMemoryDriver::good());
  EXPECT_EQ(collected(), std::vector<int>{1});
  // The wrong pick gave 300 and the right one added 85, so the two are told apart by their length.
  EXPECT_EQ(vibrations(), (std::vector<int64_t>{300, 85}));
}

TEST_F(HatMemoryGameTest, AWrongPickAtTheLastHealthShowsTheEndPanelAndFreezesTheGame) {
  Play("ⲁⲃ");
  // Set after Play, because the health holder arrives with the scene. From 1, a single wrong pick
  // is enough to end the game.
  health().currentHealth = 1;
  ASSERT_TRUE(table.WaitForTaps());
  table.Tap(HatMemoryDriver::bad());
  EXPECT_TRUE(endPanel().activeSelf());
  EXPECT_TRUE(manager().paused);
  EXPECT_EQ(timeScale(), 0);
  // Frames go on while the time scale is 0, so whatever waits on game time stands still however
  // many of them run.
  harness.RunFrames(300);
  EXPECT_FALSE(manager().canPress) << "no new shuffle runs while frozen";
  table.Tap(HatMemoryDriver::good());
  EXPECT_EQ(collected(), std::vector<int>{});
}

// --- The shuffle ---------------------------------------------------------------------------------

TEST_F(HatMemoryGameTest, PausingMidSwapFreezesTheHatsOnTheirArcsAndResumingGoesOn) {
  Play("ⲁⲃ");
  // True once a hat is more than 0.02 away from z = 0, where the hats stand between swaps. Only
  // then does the pause catch one in the middle of its arc.
  const auto offSlot = [] {
    for (const auto& hat : manager().hatObjects)
      if (std::abs(hat->transform().position().z) > 0.02f) return true;
    return false;
  };
  ASSERT_TRUE(harness.RunUntil(offSlot, 10));
  std::vector<engine::Vec3> frozen;
  // Positions are copied, so the later comparison is with where the hats were and not with where
  // they are now.
  for (const auto& hat : manager().hatObjects) frozen.push_back(hat->transform().position());
  standIn.controller().CallGamePauseState(true);
  harness.RunFrames(60);
  // Compared without a tolerance: a hat that creeps even slightly during the 60 paused frames
  // fails the test.
  for (size_t i = 0; i < frozen.size(); ++i)
    EXPECT_EQ(manager().hatObjects[i]->transform().position(), frozen[i]) << "hat " << i;
  standIn.controller().CallGamePauseState(false);
  harness.RunFrames(2);
  bool moved = false;
  // One moving hat is enough, since a swap moves two of the three and the other stays in its
  // place.
  for (size_t i = 0; i < frozen.size(); ++i)
    moved |= manager().hatObjects[i]->transform().position() != frozen[i];
  EXPECT_TRUE(moved);
}

// With two hats every swap must move both, whatever the random draws.
class HatMemoryTwoHatsTest : public HatMemoryGameTest,
                             public ::testing::WithParamInterface<uint64_t> {
 protected:
  // The test parameter is the seed of the world, so each value gives a different series of draws.
  HatMemoryTwoHatsTest() : HatMemoryGameTest(GetParam()) {}
};

TEST_P(HatMemoryTwoHatsTest, EverySwapExchangesBothHats) {
  Play("ⲁⲃ");
  // A reference, so the pop_back below shortens the manager's own list, from which the shuffle
  // takes its hats. Play has returned while the hats are still being shown, so this comes before
  // the first swap.
  auto& hats = manager().hatObjects;
  // Switched off as well as removed, or the third hat would still stand on the table.
  hats.back()->object().SetActive(false);
  hats.pop_back();
  // An even number of swaps would bring two hats back to where they began, so the exchange shows
  // only after an odd number.
  manager().numberOfLoops = 1;
  const engine::Vec3 first = hats[0]->transform().position();
  const engine::Vec3 second = hats[1]->transform().position();
  ASSERT_TRUE(table.WaitForTaps());
  // Exact equality: a swap has to end precisely in the other hat's place, or errors would add up
  // over several swaps.
  EXPECT_EQ(hats[0]->transform().position(), second);
  EXPECT_EQ(hats[1]->transform().position(), first);
}

// The end of the range is left out, so this runs seeds 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, HatMemoryTwoHatsTest, ::testing::Range<uint64_t>(1, 9));

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
