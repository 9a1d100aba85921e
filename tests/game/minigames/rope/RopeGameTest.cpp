/*
 * Plays the rope game in its loaded scene and judges it by what a player would notice: letters
 * collected, gulps heard, lengths of vibration and the completion of the stage. Play has to come
 * first, because the manager and the chains exist only once the scene is loaded. The driver then
 * cuts or feeds, and the harness runs the world until the effect shows or a time limit passes.
 * Chains are addressed by index, 0 and 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MiniGameSceneTest.h"
#include "RopeDriver.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {

using quillora::test::RopeDriver;

// The real scene, played for a word of the test's own.
class RopeGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  RopeGameTest() : MiniGameSceneTest("minigame_rope", "Rope") {}

  // Loads the scene, next to the stand-in's, for a level whose word is `word`.
  void Play(const std::string& word) {
    PlayWord(word);
    // A fatal assertion needs a function returning void and leaves only that function, so a
    // failure here ends Play and marks the test as failed.
    ASSERT_TRUE(RopeDriver::Manager::instance);
  }

  static RopeDriver::Manager& manager() { return RopeDriver::manager(); }
  int Gulps() {
    return harness.world().Service<engine::AudioSystem>().PlayCount("sounds/gulp.ogg");
  }

  // harness belongs to the base class, so it is already built when this initializer takes it and
  // outlives the driver.
  RopeDriver driver{harness};
};

// --- The win --------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  const char* word;
};

// Only the parameter interface is added, since the fixture already derives from the gtest base
// through MiniGameSceneTest.
class RopeWordTest : public RopeGameTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(RopeWordTest, EveryLetterFedToTheDuckCompletesTheWordAndQuitsOnce) {
  Play(GetParam().word);
  // Counted before a letter is fed, so the later totals are held against the whole word.
  const size_t letters = manager().keys.size();
  ASSERT_TRUE(driver.PlayWord());
  EXPECT_EQ(Collected().size(), letters);
  EXPECT_EQ(Gulps(), static_cast<int>(letters)) << "the duck ate each";
  const std::vector<int64_t> buzzes = Vibrations();
  // Only the buzzes of 100 are counted, because eaten letters add shorter ones of their own to the
  // same list.
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 100), 1) << "one win";
  EXPECT_EQ(harness.world().Find("dashedLine"), nullptr) << "the hints went with the first";
  EXPECT_EQ(harness.world().Find("hand"), nullptr);
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 3));
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Words, RopeWordTest,
                         ::testing::Values(WordCase{"Wood", "ⲝⲩⲗⲟⲛ"}, WordCase{"Tree", "ϣϣⲏⲛ"},
                                           WordCase{"OneLetter", "ⲓ"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Faults mended ---------------------------------------------------------------------------

TEST_F(RopeGameTest, ALetterEatenAfterTheWinIsPraisedAndWinsNothingMore) {
  Play("ⲓⲓ");
  // The first ⲓ eaten, its chain comes back with the other: two copies for one still needed.
  ASSERT_TRUE(driver.FeedOne());
  ASSERT_TRUE(harness.RunUntil([] { return RopeDriver::Still(0) && RopeDriver::Still(1); }, 10));
  ASSERT_TRUE(driver.FeedOne());
  ASSERT_TRUE(manager().won());
  // Either chain may have given the winning letter, so the one that still holds a copy is looked
  // up.
  const int other = RopeDriver::Letter(0) ? 0 : 1;
  ASSERT_NE(RopeDriver::Letter(other), nullptr);
  // The Ref turns false once its object is destroyed, which is how the wait below sees that the
  // letter was eaten.
  const engine::Ref<engine::Object> copy = RopeDriver::Letter(other);
  driver.Cut(other);
  ASSERT_TRUE(harness.RunUntil([&] { return !copy; }, 3));
  EXPECT_FALSE(Completed()) << "within the celebration";
  EXPECT_EQ(Gulps(), 3);
  // In order: 35 for the first letter, 35 and 100 for the second, which wins, and 35 for the spare
  // copy.
  EXPECT_EQ(Vibrations(), (std::vector<int64_t>{35, 35, 100, 35})) << "one win, then praise";
  EXPECT_EQ(RopeDriver::Letter(other), nullptr) << "nothing left to hang";
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 3));
}

// --- Pause ----------------------------------------------------------------------------------

TEST_F(RopeGameTest, APauseHoldsAFallingLetterInTheAirAndCutsNothing) {
  Play("ⲝⲩⲗⲟⲛ");
  ASSERT_TRUE(harness.RunUntil([] { return RopeDriver::Still(0) && RopeDriver::Still(1); }, 10));
  const engine::Ref<engine::Object> falling = RopeDriver::Letter(0);
  driver.Cut(0);
  // Long enough for the letter to leave its place, short enough that it has not reached the duck.
  harness.RunFor(0.15);
  standIn.controller().CallGamePauseState(true);
  const engine::Vec3 held = falling->transform().position();
  // The tap lands on a link of the chain that still holds its letter, so it would cut that chain
  // if the pause let it through.
  const engine::Vec2 other = driver.FirstLink(1);
  harness.Tap(other);
  harness.RunFor(1);
  // Compared exactly, so even the smallest drift during the paused second fails.
  EXPECT_EQ(falling->transform().position(), held);
  EXPECT_TRUE(RopeDriver::Letter(1)) << "no cut while paused";
  standIn.controller().CallGamePauseState(false);
  ASSERT_TRUE(harness.RunUntil([&] { return !falling; }, 3));
  EXPECT_EQ(Collected().size(), 1u);
  EXPECT_TRUE(RopeDriver::Letter(1)) << "the other chain still holds its letter";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
