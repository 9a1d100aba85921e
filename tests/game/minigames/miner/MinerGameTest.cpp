/*
 * Plays the miner's scene with words chosen by the tests, the driver casting the claw and waiting
 * for it to come to rest. A cast that brings up a needed letter lights it and buzzes; the last one
 * starts a celebration, and the stage completes only after that. The tests cover a whole word, a
 * delivery made during the celebration, and a pause both with a loaded claw and with an idle one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HookAim.h"
#include "MinerDriver.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::MinerDriver;

// The real scene, played for a word of the test's own.
class MinerGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  MinerGameTest() : MiniGameSceneTest("minigame_miner", "Miner") {}

  // Loads the scene, next to the stand-in's, for a level whose word is `word`.
  void Play(const std::string& word) {
    // Chooses the word and loads the scene in one call; the check after it matters because
    // manager() relies on that instance.
    PlayWord(word);
    ASSERT_TRUE(MinerDriver::Manager::instance);
  }

  static MinerDriver::Manager& manager() { return MinerDriver::manager(); }

  MinerDriver driver{harness};
};

// --- The win --------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  const char* word;
};

class MinerWordTest : public MinerGameTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(MinerWordTest, EveryLetterPulledUpAndDeliveredCompletesTheWordAndQuitsOnce) {
  Play(GetParam().word);
  // Counted before play, so the later checks measure against the whole word.
  const size_t letters = manager().keys.size();
  ASSERT_TRUE(driver.PlayWord());
  EXPECT_EQ(Collected().size(), letters);
  const std::vector<int64_t> buzzes = Vibrations();
  // One buzz of 50 for each letter delivered, and the single 100 of the win.
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 50), static_cast<long>(letters));
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 100), 1) << "one win";
  // Completion comes some time after the win, so the test waits up to 3 s instead of checking at
  // once.
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 3));
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  EXPECT_TRUE(MinerLevelManager::isGameover);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Words, MinerWordTest,
                         ::testing::Values(WordCase{"Earth", "ⲕⲁϩⲓ"}, WordCase{"Hand", "ϫⲓϫ"},
                                           WordCase{"Grapes", "ⲁⲗⲟⲗⲓ"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Faults mended ---------------------------------------------------------------------------

TEST_F(MinerGameTest, SomethingDeliveredAfterTheWinIsPraisedAndWinsNothingMore) {
  // A one-letter word, so a single delivery wins and everything after it happens during the
  // celebration.
  Play("ⲓ");
  ASSERT_TRUE(driver.DeliverOne());
  ASSERT_TRUE(manager().won());
  // A stone a little way down wherever the claw points next: the child casts again at once.
  const quillora::test::HookAim aim(driver.claw(), harness.world().clock().deltaTime());
  engine::Vec2 below;
  // Fills `below` with a spot the claw will reach. The stone is put there so that the very next
  // cast catches it, while the stage is still open.
  ASSERT_TRUE(aim.CatchAt(12, below));
  engine::Object& stone = harness.world().CreateObject("Stone");
  stone.transform().SetPosition({below.x, below.y, 0});
  stone.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
  driver.Cast();
  ASSERT_TRUE(driver.WaitForRest());
  EXPECT_FALSE(stone.activeSelf()) << "pulled up and delivered";
  EXPECT_FALSE(Completed()) << "within the celebration";
  // The exact order counts: 50 for the letter, 100 for the win, 50 for the stone. A second 100
  // would mean the stone had won again.
  EXPECT_EQ(Vibrations(), (std::vector<int64_t>{50, 100, 50})) << "one win, then praise";
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 3));
}

// --- Pause ----------------------------------------------------------------------------------

TEST_F(MinerGameTest, APauseFreezesTheLoadedClawAndTapsCastNothing) {
  Play("ⲕⲁϩⲓ");
  // Waits for the swinging claw to line up with a needed letter, so the cast below brings one up.
  ASSERT_TRUE(harness.RunUntil([&] { return driver.WouldGrabNeeded(); }, 20));
  driver.Cast();
  // The pause must fall while a letter hangs on the claw, so it waits for the catch first.
  ASSERT_TRUE(harness.RunUntil([&] { return driver.grabber().itemAttached; }, 5));
  standIn.controller().CallGamePauseState(true);
  const engine::Vec3 claw = driver.claw().transform().position();
  harness.RunFor(1);
  EXPECT_EQ(driver.claw().transform().position(), claw);
  standIn.controller().CallGamePauseState(false);
  // After the resume the interrupted pull has to finish and deliver its one letter.
  ASSERT_TRUE(driver.WaitForRest());
  EXPECT_EQ(Collected().size(), 1u);

  standIn.controller().CallGamePauseState(true);
  driver.Cast();
  // canRotate is true while the claw swings and false once it is cast, so it shows whether the tap
  // was taken.
  EXPECT_TRUE(driver.claw().canRotate) << "no cast while paused";
  standIn.controller().CallGamePauseState(false);
  driver.Cast();
  EXPECT_FALSE(driver.claw().canRotate);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
