/*
 * Plays the chicken scene: the spawner drops things down fixed lanes, and the chicken follows the
 * finger to catch the letters of the word. ChickenDriver moves the finger and gives access to the
 * spawner and the chicken, while the tests read the manager's remaining keys, the lit slots and
 * the vibrations. Drops come every 1.1 seconds, alternating between an unwanted thing and a needed
 * letter, and many of the numbers below follow from that. Tests about the drops alone first send
 * the chicken away, so that no catch changes the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChickenDriver.h"
#include "MainScene.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/chicken/ObjectPooling.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {

using quillora::test::ChickenDriver;

class ChickenGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  ChickenGameTest() : MiniGameSceneTest("minigame_chicken", "Chicken") {}

  void Play(const std::string& word) {
    UseWord(word);
    Load();
    // A failure here leaves only Play, not the test that called it.
    ASSERT_FALSE(manager().keys.empty()) << "play started";
  }

  static ChickenDriver::Manager& manager() { return ChickenDriver::manager(); }
  // The chicken stands aside, at the far end of the yard, and catches nothing.
  void SendChickenAway() {
    // The distance keeps it clear of the lanes, and with its component disabled it no longer
    // follows a finger back to them.
    yard.chicken().transform().SetPosition({30, 0, 0});
    yard.chicken().SetEnabled(false);
  }
  // Runs until the spawner has dropped `count` things in all.
  bool RunUntilDropped(int count) {
    // `counter` is a running total and not the number now in the air. The limit of 10 seconds
    // leaves room for about nine drops in one call.
    return harness.RunUntil([&] { return yard.spawner().counter >= count; }, 10);
  }

  ChickenDriver yard{harness};
};

// --- A whole word -------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  int level;
};

class ChickenWordTest : public ChickenGameTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(ChickenWordTest, CatchingEveryLetterOfTheWordWinsAndTheGameQuits) {
  UseLevel(GetParam().level);
  Load();
  // Counted before the word is played, because each caught letter takes its key out of the list.
  const size_t letters = manager().keys.size();
  ASSERT_TRUE(yard.PlayWord());
  std::vector<int> lit = Collected();
  // Slots light in the order of the catches, which need not be the order of the word. Sorted, a
  // three-letter word must give exactly 1, 2, 3, which also rules out a slot lit twice.
  std::sort(lit.begin(), lit.end());
  std::vector<int> all(letters);
  for (size_t i = 0; i < letters; ++i) all[i] = static_cast<int>(i) + 1;
  EXPECT_EQ(lit, all) << "each caught letter lights its own slot";
  EXPECT_GE(Plays("sounds/cluck.ogg"), static_cast<long>(letters));
  const int dropped = yard.spawner().counter;
  // Longer than the 1.1 seconds between drops, so a spawner still at work would have raised the
  // counter. It is also short of the end: the game is over by now but completes only within the
  // next second.
  harness.RunFor(1.55);
  EXPECT_TRUE(ChickenLevelManager::isGameover);
  EXPECT_EQ(yard.spawner().counter, dropped) << "nothing more falls once the word is caught";
  EXPECT_FALSE(Completed());
  harness.RunFor(1.0);
  EXPECT_TRUE(Completed());
  EXPECT_EQ(Stars(), 3);
  harness.RunFrames(2);
  EXPECT_TRUE(Unloaded());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// Level 14 plays the chicken once all fifteen games are in; level 30's word has a letter twice.
INSTANTIATE_TEST_SUITE_P(Levels, ChickenWordTest,
                         ::testing::Values(WordCase{"LevelFourteen", 14},
                                           WordCase{"LevelThirty", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- What falls ---------------------------------------------------------------------------------

TEST_F(ChickenGameTest, AnUnwantedThingThenALetterTheWordNeedsFallInTurnInTheLanes) {
  Play("ⲁⲃⲁ");
  SendChickenAway();
  const std::vector<float> lanes = yard.spawner().xPosition;
  for (int drop = 1; drop <= 6; ++drop) {
    ASSERT_TRUE(RunUntilDropped(drop));
    // Dropped things are children of the spawner, so the last child is the newest drop.
    const engine::Transform& thing = *yard.spawner().transform().children().back();
    EXPECT_EQ(thing.object().CompareTag("collect"), drop % 2 == 0) << "drop " << drop;
    if (drop % 2 == 0) {
      EXPECT_NE(std::find(manager().keys.begin(), manager().keys.end(), thing.object().name()),
                manager().keys.end());
      EXPECT_EQ(thing.object().GetComponent<engine::MeshFilter>()->mesh.name,
                thing.object().name());
      EXPECT_NEAR(thing.object().GetComponent<engine::Rigidbody>()->drag(), 2.5f, 1e-6f);
    }
    // The exact comparison holds because a thing takes its x from the lane list and falls straight
    // down, without drifting sideways.
    EXPECT_NE(std::find(lanes.begin(), lanes.end(), thing.position().x), lanes.end());
  }
  // The clock started with the world, so the first drop also came after a full interval: six drops
  // make 6.6 seconds.
  EXPECT_NEAR(harness.world().clock().time(), 6 * 1.1, 0.1) << "one drop every 1.1 s";
}

TEST_F(ChickenGameTest, WhatFallsPastTheChickenLandsAndVanishesAndNewLettersKeepComing) {
  Play("ⲁⲃ");
  SendChickenAway();
  // Twelve seconds hold ten drops, the tenth at 11 seconds.
  harness.RunFor(12);
  EXPECT_GE(yard.spawner().counter, 10);
  EXPECT_LE(yard.Falling().size(), 4u) << "the floor cleared what landed";
  const std::vector<int64_t> felt = Vibrations();
  // The chicken catches nothing here, so these buzzes come from landings: with ten dropped and at
  // most four left, at least six have hit the floor.
  EXPECT_GE(std::count(felt.begin(), felt.end(), 35), 6);
  EXPECT_FALSE(manager().won());
  EXPECT_EQ(Collected(), std::vector<int>{});
  EXPECT_EQ(manager().keys.size(), 2u) << "letters that land cost nothing";
}

TEST_F(ChickenGameTest, ALetterTheWordNoLongerNeedsOnlyBuzzes) {
  Play("ⲁⲃ");
  SendChickenAway();
  // The first report lights slot 1 and removes the key. The second finds no alfa left, so it adds
  // its buzz of 50 and changes nothing else.
  manager().LeterCollected("letter_alfa_small");
  manager().LeterCollected("letter_alfa_small");
  EXPECT_EQ(Collected(), std::vector<int>{1});
  EXPECT_EQ(manager().keys, std::vector<std::string>{"letter_vida_small"});
  EXPECT_EQ(Vibrations(), (std::vector<int64_t>{50, 50}));
  EXPECT_FALSE(manager().won());
}

// --- The chicken --------------------------------------------------------------------------------

TEST_F(ChickenGameTest, TheChickenFollowsTheFingerAlongTheLanesAndNoFurther) {
  Play("ⲁⲃ");
  engine::Transform& chicken = yard.chicken().transform();
  harness.PointerDown(yard.FingerFor(1.6f));
  harness.RunFor(1);
  EXPECT_NEAR(chicken.position().x, 1.6f, 1e-3f);
  // The finger asks for -9, far beyond the first lane, and has 60 frames to pull the chicken
  // there; it must stop at -3.2.
  for (int frame = 0; frame < 60; ++frame) yard.Follow(-9);
  EXPECT_NEAR(chicken.position().x, -3.2f, 1e-3f) << "the first lane is as far as it goes";
  const engine::Vec3 left = chicken.position();
  const engine::Vec2 hint =
      quillora::test::ScreenCentre(*harness.world().Find("Chicken Canvas/Hint/Hint Button"));
  // The finger is still down from before and slides onto the button, so this is the same press and
  // not a new one.
  harness.PointerMove(hint);
  harness.RunFor(0.5);
  EXPECT_EQ(chicken.position(), left) << "a finger on the UI leaves it be";
}

TEST_F(ChickenGameTest, PauseFreezesWhatFallsTheDropsAndTheChicken) {
  Play("ⲁⲃ");
  ASSERT_TRUE(RunUntilDropped(2));
  Pause(true);
  EXPECT_EQ(TimeScale(), 0);
  engine::Transform& falling = *yard.Falling().back();
  const engine::Vec3 held = falling.position();
  const engine::Vec3 chicken = yard.chicken().transform().position();
  // Pressed during the pause and held: the chicken stays put until play resumes and then goes to
  // 3.2.
  harness.PointerDown(yard.FingerFor(3.2f));
  harness.RunFor(3);
  EXPECT_EQ(falling.position(), held);
  EXPECT_EQ(yard.spawner().counter, 2);
  EXPECT_EQ(yard.chicken().transform().position(), chicken);
  Pause(false);
  // The pause began right after the second drop, so 1.2 seconds of play hold just one more
  // interval. If the three paused seconds counted as well, the counter would be past 3.
  harness.RunFor(1.2);
  EXPECT_EQ(yard.spawner().counter, 3);
  EXPECT_NEAR(yard.chicken().transform().position().x, 3.2f, 1e-3f);
}

TEST_F(ChickenGameTest, WithoutAControllerNothingFallsAndTheLineOfTheGameIsLogged) {
  GameController::Instance = nullptr;
  Load();
  // Time enough for four drops, had the spawner been started.
  harness.RunFor(5);
  EXPECT_EQ(yard.spawner().counter, 0);
  EXPECT_TRUE(yard.Falling().empty());
  EXPECT_TRUE(harness.log().ContainsInfo("please start the game from main scene"));
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(ChickenGameTest, ThePoolHoldsACopyOfEveryLetterTheWordNeeds) {
  Play("ⲁⲃⲁ");
  ObjectPooling& pool = *ObjectPooling::instance;
  // A repeated letter gets a copy for each time it occurs, so "ⲁⲃⲁ" makes three objects in word
  // order. Asking for an alfa returns the first of the two, at index 0.
  ASSERT_EQ(pool.pooledObjects.size(), 3u);
  EXPECT_EQ(pool.GetPooledObject("letter_alfa_small"), pool.pooledObjects[0].get());
  EXPECT_EQ(pool.GetPooledObject("letter_vida_small"), pool.pooledObjects[1].get());
  EXPECT_NEAR(pool.pooledObjects[1]->GetComponent<engine::Rigidbody>()->drag(), 2.5f, 1e-6f);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
