#include <gtest/gtest.h>

#include "MiniGameScreens.h"
#include "RopeDriver.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {

using quillora::test::RopeDriver;

class RopeScreensTest : public quillora::test::MiniGameScreens {};

// Level 15 is the rope game's once all fifteen games are in the rotation.
TEST_F(RopeScreensTest, AChainCutAndItsLetterFallingToTheDuck) {
  ASSERT_TRUE(PlayLevel(14, "Rope"));
  ASSERT_TRUE(harness.RunUntil([] { return RopeDriver::Still(0) && RopeDriver::Still(1); }, 10));
  Shoot("rope-start");
  RopeDriver driver(harness);
  const engine::Ref<engine::Object> letter = RopeDriver::Letter(0);
  driver.Cut(0);
  harness.RunFor(0.3);
  const auto shot = Shoot("rope");
  ASSERT_TRUE(shot);
  // The duck's yellow below the falling letter.
  const engine::Color32 duck = shot->GetPixel(640, 60);
  EXPECT_GT(duck.r, 220);
  EXPECT_GT(duck.g, 170);
  EXPECT_LT(duck.b, 120);
  ASSERT_TRUE(harness.RunUntil([&] { return !letter; }, 3));
  EXPECT_EQ(WordProgressManager::instance->removed.size(), 1u);
  harness.RunFor(0.2);
  Shoot("rope-eaten");
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
