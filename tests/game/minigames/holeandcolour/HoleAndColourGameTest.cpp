/*
 * Plays the hole game's scene and checks what comes out of it: letters lit, stars, vibrations,
 * sounds and log lines. Most tests choose a word or a content level first and load second, because
 * the carriers are filled during the load; the driver then presses, slides and swallows. The
 * manager, the magnet and the level are reached through static instances, so a test touches them
 * only once a load or its own setup has made them. The last two tests leave something out on
 * purpose, the variants or the controller, and check how the game copes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HoleAndColourDriver.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "game/minigames/holeandcolour/Level.h"
#include "game/minigames/holeandcolour/Magnet.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::HoleAndColourDriver;
using Manager = HoleVSColor_LevelManger;

class HoleAndColourGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  explicit HoleAndColourGameTest(uint64_t seed = 1)
      : MiniGameSceneTest("minigame_holeandcolour", "HoleAndColour", seed) {}

  // The word has to be set before the load, which reads it. A failed ASSERT here returns from Play
  // alone, not from the calling test, so the first failure reported is the one to look at.
  void Play(const std::string& word) {
    UseWord(word);
    Load();
    ASSERT_TRUE(Manager::instance);
  }

  static Manager& manager() { return HoleAndColourDriver::manager(); }
  // Builds a new list on each call, in the order of the manager's points. It also holds carriers
  // beyond the word's length, so an index below keys.size() is a letter's carrier and the rest are
  // spares.
  static std::vector<engine::Transform*> Carriers() {
    std::vector<engine::Transform*> carriers;
    for (const auto& point : manager().points) carriers.push_back(point.get());
    return carriers;
  }
  engine::Transform& Ring() { return *hole.mover().rotatingCircle; }

  // Takes the base fixture's harness, which is already built when this member is initialised.
  HoleAndColourDriver hole{harness};
};

// --- A whole word, on either variant -------------------------------------------------------------

struct WordCase {
  const char* name;
  int level;  // of the content, or 0 for the word below
  const char* word;
  uint64_t seed;  // picks the variant
};

class HoleAndColourWordTest : public HoleAndColourGameTest,
                              public ::testing::WithParamInterface<WordCase> {
 protected:
  HoleAndColourWordTest() : HoleAndColourGameTest(GetParam().seed) {}
};

// Runs one word from load to unload: first how the carriers were filled, then the play, then the
// timed ending.
TEST_P(HoleAndColourWordTest, EveryCarrierSwallowedLightsItsLetterAndTheLastOneWins) {
  const std::string word = GetParam().level ? UseLevel(GetParam().level) : GetParam().word;
  if (!GetParam().level) UseWord(word);
  Load();
  // A copy, so the checks after play compare with the letters as they stood at the load.
  const std::vector<std::string> keys = manager().keys;
  ASSERT_EQ(manager().targetCount, static_cast<int>(keys.size()));
  for (size_t i = 0; i < Carriers().size(); ++i) {
    engine::Transform& carrier = *Carriers()[i];
    // With three keys, carriers 0 to 2 hold letters and every one from index 3 on must be switched
    // off.
    if (i >= keys.size()) {
      EXPECT_FALSE(carrier.object().activeSelf()) << "carrier " << i << " is not needed";
      continue;
    }
    const engine::Object& letter = carrier.GetChild(0)->object();
    EXPECT_EQ(letter.name(), keys[i]) << "in word order";
    EXPECT_EQ(letter.GetComponent<engine::MeshFilter>()->mesh.name, keys[i]);
  }
  ASSERT_TRUE(hole.PlayWord());
  std::vector<int> lit = Collected();
  // The carriers may go down in any order, so the lit letters are sorted before they are compared
  // with 1, 2, ... n. For a word that repeats a letter this still demands that each position
  // lights separately.
  std::sort(lit.begin(), lit.end());
  std::vector<int> all(keys.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
  EXPECT_EQ(lit, all) << "each carrier lights its own letter";
  EXPECT_EQ(manager().currentCount, static_cast<int>(keys.size()));
  EXPECT_TRUE(manager().levelWon);
  EXPECT_FALSE(Manager::isGameover);
  // The win is known at once, but the game is over only 1.5 s later; 1.55 leaves a small margin.
  // The stage must still be open then, and completed by 2.55 s after the win.
  harness.RunFor(1.55);
  EXPECT_TRUE(Manager::isGameover) << "the hole stops 1.5 s after the win";
  EXPECT_FALSE(Completed());
  harness.RunFor(1.0);
  EXPECT_TRUE(Completed());
  EXPECT_EQ(Stars(), 3);
  const std::vector<int64_t> felt = Vibrations();
  // One vibration of 50 for each letter and a single 100 for the win: a three-letter word gives
  // three and one.
  EXPECT_EQ(std::count(felt.begin(), felt.end(), 50), static_cast<long>(keys.size()));
  EXPECT_EQ(std::count(felt.begin(), felt.end(), 100), 1);
  EXPECT_GE(Plays("sounds/gulp.ogg"), static_cast<long>(keys.size()));
  harness.RunFrames(2);
  EXPECT_TRUE(Unloaded());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Words, HoleAndColourWordTest,
                         ::testing::Values(WordCase{"LevelFourGarden", 4, "", 1},
                                           WordCase{"LevelFourBeach", 4, "", 2},
                                           WordCase{"RepeatedLetters", 0, "ⲁⲃⲁ", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The hole -----------------------------------------------------------------------------------

TEST_F(HoleAndColourGameTest, WithoutAMovingFingerTheHoleStaysAndTheMagnetPullsNothing) {
  Play("ⲁⲃ");
  const engine::Vec3 start = hole.HoleAt();
  harness.Tap({640, 400});
  harness.RunFor(1);
  EXPECT_EQ(hole.HoleAt(), start);
  EXPECT_FALSE(Manager::isMoving);
  // A body held by the magnet while no finger moves: nothing pulls it.
  engine::Object& crate = harness.world().CreateObject("Crate");
  crate.SetTag("Object");
  // The crate's half width is 0.2, so its near side is 1.0 from the hole's centre, outside the rim
  // of radius 0.8. It rests on the ground instead of dropping in.
  crate.transform().SetPosition(start + engine::Vec3{1.2f, 0.3f, 0});
  crate.AddComponent<engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
  engine::Rigidbody& body = crate.AddComponent<engine::Rigidbody>();
  harness.RunFor(0.5);
  const auto& held = Magnet::Instance->affectedRigidbodies;
  // Proves the magnet really holds the crate. Without this, the crate lying still would also pass
  // for one out of the magnet's reach.
  ASSERT_EQ(std::count(held.begin(), held.end(), engine::Ref<engine::Rigidbody>(&body)), 1);
  // Measured after the first half second, so that the crate's settling does not count as a pull.
  const engine::Vec3 rest = crate.transform().position();
  harness.RunFor(0.5);
  EXPECT_LT((crate.transform().position() - rest).Magnitude(), 1e-3f);
  EXPECT_LT(body.velocity().Magnitude(), 0.05f);
}

TEST_F(HoleAndColourGameTest, TheHoleNeverLeavesItsArea) {
  Play("ⲁⲃ");
  hole.Press();
  // 120 slides of 40 make 4800 each way, far more than the area needs, so the hole ends pressed
  // into the corner.
  for (int frame = 0; frame < 120; ++frame) hole.Slide({40, 40});
  EXPECT_NEAR(hole.HoleAt().x, 4.6f, 1e-4f);
  EXPECT_NEAR(hole.HoleAt().z, 4.6f, 1e-4f);
  // Twice as many slides, since the hole now starts at one edge and has the full 9.2 to cross.
  for (int frame = 0; frame < 240; ++frame) hole.Slide({-40, -40});
  EXPECT_NEAR(hole.HoleAt().x, -4.6f, 1e-4f);
  EXPECT_NEAR(hole.HoleAt().z, -4.6f, 1e-4f);
}

TEST_F(HoleAndColourGameTest, PauseFreezesTheRingAndTheWinAndTheResumeGoesOn) {
  Play("ⲁ");
  hole.Press();
  // The word has one letter, so this swallow already wins and starts the wait for the end.
  ASSERT_TRUE(hole.Swallow(*Carriers()[0]));
  ASSERT_TRUE(manager().levelWon);
  Pause(true);
  EXPECT_EQ(TimeScale(), 0);
  const engine::Quat turned = Ring().localRotation();
  // Longer than the whole ending of about 2.5 s, so a wait that ignored the pause would have
  // completed the stage by now.
  harness.RunFor(4);
  EXPECT_EQ(Ring().localRotation(), turned);
  EXPECT_FALSE(Manager::isGameover);
  EXPECT_FALSE(Completed());
  Pause(false);
  harness.RunFrames(3);
  EXPECT_NE(Ring().localRotation(), turned);
  harness.RunFor(2.6);
  EXPECT_TRUE(Completed());
}

// --- Bad content ---------------------------------------------------------------------------------

TEST_F(HoleAndColourGameTest, ABareCarrierThatFallsCountsAndLightsNothing) {
  Play("ⲁⲃ");
  engine::Transform& bare = *Carriers()[1];
  // Takes the letter off the second carrier, leaving a body that can still fall but has nothing to
  // light.
  harness.world().Destroy(bare.GetChild(0)->object());
  hole.Press();
  ASSERT_TRUE(hole.Swallow(bare));
  EXPECT_EQ(manager().currentCount, 1);
  EXPECT_EQ(Collected(), std::vector<int>{});
  ASSERT_TRUE(hole.Swallow(*Carriers()[0]));
  EXPECT_EQ(Collected(), std::vector<int>{1});
  // The bare carrier counted as one of the two, so the word is won with only letter 1 lit.
  EXPECT_TRUE(manager().won());
}

TEST_F(HoleAndColourGameTest, BodiesDestroyedWhileTheMagnetHoldsThemAreDropped) {
  Play("ⲁⲃ");
  Magnet& magnet = *Magnet::Instance;
  engine::Object& crate = harness.world().CreateObject("Crate");
  engine::Rigidbody& body = crate.AddComponent<engine::Rigidbody>();
  // The field may already hold bodies of the scene, so the check is on growth: two adds of the
  // same body make it one larger.
  const size_t before = magnet.affectedRigidbodies.size();
  magnet.AddToMagnetField(body);
  magnet.AddToMagnetField(body);
  EXPECT_EQ(magnet.affectedRigidbodies.size(), before + 1) << "held once";
  hole.Press();
  // Destroyed while the finger is down, so the slide that follows makes the magnet work through a
  // list that held the dead body.
  harness.world().Destroy(crate);
  hole.Slide({10, 0});
  harness.RunFor(0.1);
  for (const auto& rb : magnet.affectedRigidbodies) EXPECT_TRUE(rb) << "no dead body is kept";
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(HoleAndColourGameTest, WithoutVariantsTheGameEndsCompletedAndLogsIt) {
  UseWord("ⲁⲃ");
  engine::Object& game = harness.world().CreateObject("Empty Hole Game");
  game.SetActive(false);
  Manager& empty = game.AddComponent<Manager>();
  game.SetActive(true);
  harness.RunFrames(2);
  EXPECT_TRUE(Completed());
  EXPECT_EQ(Stars(), 3);
  // (The stand-in's controller then finds no scene of the game's to unload.)
  const std::vector<std::string> errors = harness.log().Errors();
  // Asserted, not expected, because the next lines index the first two entries.
  ASSERT_GE(errors.size(), 2u);
  EXPECT_NE(errors[0].find("varientPrefabs is empty"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("the game ends completed"), std::string::npos) << errors[1];
  EXPECT_EQ(empty.targetCount, 0);
}

TEST_F(HoleAndColourGameTest, WithoutAControllerTheFieldShowsWithNoCarriers) {
  // Cleared before the load, so the scene starts up with no word to ask for.
  GameController::Instance = nullptr;
  Load();
  harness.RunFor(1);
  ASSERT_TRUE(manager().levelVarient);
  for (engine::Transform* carrier : Carriers()) EXPECT_FALSE(carrier->object().activeSelf());
  // The field is still laid out and counted even though every carrier is off.
  EXPECT_GT(Level::Instance->totalObjects, 20);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
