#include <gtest/gtest.h>

#include <string>

#include "MiniGameScreens.h"
#include "PlatformerDriver.h"
#include "game/settings/AvatarChangerButton.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::PlatformerDriver;

struct Avatar {
  const char* name;
  bool boy;
};

class PlatformerScreensTest : public quillora::test::MiniGameScreens,
                              public ::testing::WithParamInterface<Avatar> {};

// Inside "Main" for level 2's word, in the middle of a jump over a gap, with the child's avatar
// (platformer-boy.png, platformer-girl.png).
TEST_P(PlatformerScreensTest, MidJump) {
  harness.store().SetInt(Core::AvatarChangerButton::PrefsKey, GetParam().boy ? 1 : 0);
  ASSERT_TRUE(PlayLevel(1, "Platformer"));
  PlatformerDriver driver(harness);
  const size_t word = PlatformerDriver::manager().keys.size();
  // Past the first letter, then in the air over the next gap.
  for (int step = 0; step < 3000 && PlatformerDriver::manager().keys.size() == word; ++step)
    driver.Step();
  for (int step = 0; step < 3000 && PlatformerDriver::runner().verticalVelocity <= 0; ++step)
    driver.Step();
  harness.RunFor(0.45);
  const auto shot = Shoot(std::string("platformer-") + GetParam().name);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1280);
}

INSTANTIATE_TEST_SUITE_P(Avatars, PlatformerScreensTest,
                         ::testing::Values(Avatar{"boy", true}, Avatar{"girl", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
