#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FishingDriver.h"
#include "MiniGameSceneTest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/minigames/fishing/FishTimer.h"
#include "game/minigames/fishing/RandomMovement.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::FishingDriver;

// The violet fish swims nearly straight below the hook at the start.
constexpr size_t kStraightBelow = 2;

// The real scene, played for a word of the test's own.
class FishingGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  FishingGameTest() : MiniGameSceneTest("minigame_fishing", "Fishing") {
    FishTimer::timer = FishTimer::kStartSeconds;
  }

  // Loads the scene, next to the stand-in's, for a level whose word is `word`.
  void Play(const std::string& word) {
    PlayWord(word);
    ASSERT_TRUE(FishingDriver::Manager::instance);
  }

  // Stops every fish where it is, so a cast can be aimed by hand.
  static void StopTheFish() {
    for (const auto& place : manager().Locations)
      place->object().GetComponentInParent<RandomMovement>()->target = engine::Vec3::Zero();
  }
  // Moves the fish holding `place` (stopped) to `at`.
  static void Park(size_t place, engine::Vec3 at) {
    manager().Locations.at(place)->parent()->SetPosition(at);
  }
  // Waits until the hook swings past the fish holding `place`, then casts.
  void CastAt(const engine::Transform& place) {
    const engine::Vec3 rest = driver.hook().transform().position();
    const engine::Vec3 to = place.position() - rest;
    const float angle = std::atan2(to.x, -to.y) * 180 / 3.14159265f;
    ASSERT_TRUE(
        harness.RunUntil([&] { return std::abs(driver.hook().rotateAngle - angle) < 1.5f; }, 10));
    driver.Cast();
  }

  static FishingDriver::Manager& manager() { return FishingDriver::manager(); }
  int Splashes() {
    return harness.world().Service<engine::AudioSystem>().PlayCount("sounds/splash.ogg");
  }

  FishingDriver driver{harness};
};

// --- The win --------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  const char* word;
};

class FishingWordTest : public FishingGameTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(FishingWordTest, CastsThatMeetTheLettersCompleteTheWordAndQuitOnceWithThreeStars) {
  Play(GetParam().word);
  const size_t letters = manager().keys.size();
  ASSERT_TRUE(driver.PlayWord());
  EXPECT_EQ(Collected().size(), letters);
  const std::vector<int64_t> buzzes = Vibrations();
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 100), 1) << "one win";
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 3));
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  EXPECT_TRUE(FishingLevelManager::isGameover);
  harness.RunFrames(2);
  EXPECT_EQ(harness.scenes().GetSceneByName("Fishing"), nullptr) << "the stage unloaded";
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Words, FishingWordTest,
                         ::testing::Values(WordCase{"Moon", "ⲓⲟϩ"}, WordCase{"Hand", "ϫⲓϫ"},
                                           WordCase{"Grapes", "ⲁⲗⲟⲗⲓ"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Faults mended ---------------------------------------------------------------------------

TEST_F(FishingGameTest, ACastEndsOnTheRestPointSoTheNextOneAtAWideAngleStillSinks) {
  Play("ⲓⲟϩ");
  const engine::Vec3 rest = driver.hook().transform().position();
  driver.Cast();
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        const HookMovement& hook = driver.hook();
        return !hook.moveDown && hook.transform().position().y > rest.y - 0.15f;
      },
      5));
  // A slow frame, as a busy device has one now and then: the last step of the rise overshoots.
  harness.engine().Frame(0.05);
  ASSERT_TRUE(driver.hook().canRotate);
  EXPECT_EQ(driver.hook().transform().position(), rest);
  // At the widest swing a cast's first step rises least, and an overshoot used to end it at once.
  ASSERT_TRUE(harness.RunUntil([&] { return driver.hook().rotateAngle > 48; }, 10));
  driver.Cast();
  EXPECT_FALSE(driver.hook().canRotate);
  EXPECT_LT(driver.hook().transform().position().y, rest.y);
}

TEST_F(FishingGameTest, ALetterCaughtIsReplacedOnlyOnceTheHookIsBackSoOneCastTakesOneLetter) {
  Play("ⲁⲗⲟⲗⲓ");
  StopTheFish();
  engine::Transform& place = *manager().Locations.at(kStraightBelow);
  CastAt(place);
  ASSERT_TRUE(harness.RunUntil([&] { return Collected().size() == 1; }, 5));
  EXPECT_EQ(place.childCount(), 0) << "empty while the hook is down";
  ASSERT_TRUE(driver.WaitForRest());
  EXPECT_EQ(Collected(), std::vector<int>{3}) << "the ⲟ alone: the refill was not swept up";
  ASSERT_EQ(place.childCount(), 1);
  EXPECT_EQ(place.GetChild(0)->object().name(), "letter_alfa_small") << "the first still needed";
}

TEST_F(FishingGameTest, ALetterIsKnownByItsTagNotItsName) {
  standIn.AddLetter("vida", "ⲃ", "voices/cop/letter_vida_small.ogg");
  Play("ⲃ");
  StopTheFish();
  const engine::Vec3 rest = driver.hook().transform().position();
  Park(0, {rest.x - 1, -2.5f, 0});
  // An untagged object in the hook's way, named like a letter, is left alone.
  engine::Transform& place = *manager().Locations.at(0);
  engine::Object& decoy = harness.world().CreateObject("Letterbox");
  decoy.transform().SetPosition(rest + (place.position() - rest) * 0.5f);
  decoy.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
  CastAt(place);
  ASSERT_TRUE(driver.WaitForRest());
  EXPECT_TRUE(decoy.activeSelf());
  EXPECT_EQ(Collected(), std::vector<int>{1}) << "the key \"vida\" has no \"etter\"";
}

TEST_F(FishingGameTest, ALetterCaughtAfterTheWinIsPraisedAndChangesNothing) {
  Play("ⲓⲓ");
  StopTheFish();
  // The first ⲓ caught, its place gets the second one again: two copies for one still needed.
  const engine::Vec3 rest = driver.hook().transform().position();
  Park(0, {rest.x + 1, -2.5f, 0});
  CastAt(*manager().Locations.at(0));
  ASSERT_TRUE(driver.WaitForRest());
  ASSERT_EQ(manager().keys.size(), 1u);
  // Both copies one under the other, straight below the hook: one cast meets both.
  Park(0, {rest.x, -1.2f, 0});
  Park(1, {rest.x, -2.8f, 0});
  CastAt(*manager().Locations.at(0));
  ASSERT_TRUE(driver.WaitForRest());
  EXPECT_EQ(Vibrations(), (std::vector<int64_t>{50, 50, 100, 50})) << "one win, then praise";
  EXPECT_EQ(Collected(), (std::vector<int>{1, 2}));
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 3));
}

// --- Pause ----------------------------------------------------------------------------------

TEST_F(FishingGameTest, APauseFreezesHookFishAndCountdownAndTapsCastNothing) {
  Play("ⲓⲟϩ");
  driver.Cast();
  harness.RunFor(0.3);
  standIn.controller().CallGamePauseState(true);
  const engine::Vec3 hook = driver.hook().transform().position();
  const engine::Object& fish = manager().Locations.at(1)->parent()->object();
  const engine::Vec3 swimmer = fish.transform().position();
  const float timer = FishTimer::timer;
  harness.RunFor(1);
  EXPECT_EQ(driver.hook().transform().position(), hook);
  EXPECT_EQ(fish.transform().position(), swimmer);
  EXPECT_EQ(FishTimer::timer, timer);

  standIn.controller().CallGamePauseState(false);
  ASSERT_TRUE(driver.WaitForRest());
  standIn.controller().CallGamePauseState(true);
  driver.Cast();
  EXPECT_TRUE(driver.hook().canRotate) << "no cast while paused";
  EXPECT_EQ(Splashes(), 1) << "only the cast before the pause";
  standIn.controller().CallGamePauseState(false);
  EXPECT_NE(fish.transform().position(), swimmer);
  EXPECT_LT(FishTimer::timer, timer);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
