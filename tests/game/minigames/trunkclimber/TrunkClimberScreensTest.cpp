#include <gtest/gtest.h>

#include <string>

#include "MiniGameScreens.h"
#include "TrunkClimberDriver.h"
#include "game/settings/AvatarChangerButton.h"

namespace {

using quillora::test::TrunkClimberDriver;

struct Avatar {
  const char* name;
  bool boy;
};

class TrunkClimberScreensTest : public quillora::test::MiniGameScreens,
                                public ::testing::WithParamInterface<Avatar> {};

// Inside "Main" for level 2's word, in the middle of a run with a letter ahead, with the child's
// avatar (trunk-climber-boy.png, trunk-climber-girl.png).
TEST_P(TrunkClimberScreensTest, MidRun) {
  harness.store().SetInt(com::Orblin::Verdanta::Core::AvatarChangerButton::PrefsKey,
                         GetParam().boy ? 1 : 0);
  ASSERT_TRUE(PlayLevel(1, "TrunkClimber"));
  TrunkClimberDriver driver(harness);
  ASSERT_TRUE(harness.RunUntil([] { return GameManager::Instance != nullptr; }, 2));
  harness.RunFor(0.5);
  driver.Start();
  const auto letterInView = [] {
    const engine::Object* letter = TrunkClimberDriver::NextLetter();
    const float ahead =
        letter ? letter->transform().position().x - TrunkClimberDriver::RunnerX() : 0;
    return ahead > 2 && ahead < 5 && letter->transform().position().y > 1;
  };
  for (int step = 0; step < 3000 && !letterInView(); ++step) driver.Step();
  ASSERT_TRUE(letterInView());
  const auto shot = Shoot(std::string("trunk-climber-") + GetParam().name);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1280);
}

INSTANTIATE_TEST_SUITE_P(Avatars, TrunkClimberScreensTest,
                         ::testing::Values(Avatar{"boy", true}, Avatar{"girl", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
