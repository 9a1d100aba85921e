#include <gtest/gtest.h>

#include "MinerDriver.h"
#include "MiniGameScreens.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::MinerDriver;

class MinerScreensTest : public quillora::test::MiniGameScreens {};

// Level 11 is the miner game's once all fifteen games are in the rotation.
TEST_F(MinerScreensTest, TheClawPullsALetterUp) {
  ASSERT_TRUE(PlayLevel(10, "Miner"));
  harness.RunFor(1.5);
  MinerDriver driver(harness);
  Shoot("miner-start");
  ASSERT_TRUE(harness.RunUntil([&] { return driver.WouldGrabNeeded(); }, 20));
  driver.Cast();
  ASSERT_TRUE(harness.RunUntil([&] { return driver.grabber().itemAttached; }, 5));
  harness.RunFor(0.15);
  const auto shot = Shoot("miner");
  ASSERT_TRUE(shot);
  // The soil below the grass is warm brown.
  const engine::Color32 soil = shot->GetPixel(1200, 200);
  EXPECT_GT(soil.r, 150);
  EXPECT_LT(soil.b, 120);
  ASSERT_TRUE(driver.WaitForRest());
  EXPECT_EQ(WordProgressManager::instance->removed.size(), 1u);
  Shoot("miner-delivered");
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
