#include <gtest/gtest.h>

#include "FishingDriver.h"
#include "MiniGameScreens.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::FishingDriver;

class FishingScreensTest : public quillora::test::MiniGameScreens {};

// Level 10 is the fishing game's once all fifteen games are in the rotation.
TEST_F(FishingScreensTest, TheHookCastAtALetterAndTheLetterCaught) {
  ASSERT_TRUE(PlayLevel(9, "Fishing"));
  harness.RunFor(1.5);
  FishingDriver driver(harness);
  Shoot("fishing-start");
  ASSERT_TRUE(harness.RunUntil([&] { return driver.CastWouldCatch(); }, 20));
  driver.Cast();
  harness.RunFor(0.35);
  const auto shot = Shoot("fishing");
  ASSERT_TRUE(shot);
  // Deep water under the hook's way is the pond's blue.
  const engine::Color32 water = shot->GetPixel(900, 200);
  EXPECT_GT(water.b, 180);
  EXPECT_LT(water.r, 140);
  ASSERT_TRUE(driver.WaitForRest());
  EXPECT_FALSE(WordProgressManager::instance->removed.empty()) << "a letter caught";
  Shoot("fishing-caught");
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
