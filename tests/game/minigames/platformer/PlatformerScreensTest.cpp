#include <gtest/gtest.h>

#include "ControllerStandIn.h"
#include "GameScreens.h"
#include "PlatformerDriver.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterGameComponents.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::ControllerStandIn;
using quillora::test::PlatformerDriver;

// The scene drawn by real OpenGL ES in the middle of a jump over a gap (platformer.png).
TEST(PlatformerScreensTest, MidJump) {
  quillora::RegisterGameComponents();
  engine::testing::World harness;
  quillora::test::GameScreens screens(harness);
  ASSERT_TRUE(screens.ready()) << "no OpenGL ES through SDL's offscreen driver";
  ControllerStandIn standIn(harness.world());
  standIn.AddLetter("letter_alfa_small", "ⲁ", "voices/cop/letter_alfa_small.ogg");
  standIn.AddLetter("letter_vida_small", "ⲃ", "voices/cop/letter_vida_small.ogg");
  Core::CopticLevel level;
  level.copticWord.locals.Insert("COP", {"ⲁⲃⲁⲃ", "", ""});
  standIn.controller().copticDatabase.levels.Insert("level_test", std::move(level));
  standIn.controller().currentKeyCopticLevel = "level_test";
  harness.scenes().LoadSceneAsync("Platformer", engine::LoadSceneMode::Additive);
  harness.RunFrames(2);
  PlatformerDriver driver(harness);
  // Past the first letter, then in the air over the next gap.
  for (int step = 0; step < 3000 && PlatformerDriver::manager().keys.size() > 3; ++step)
    driver.Step();
  for (int step = 0; step < 3000 && PlatformerDriver::runner().verticalVelocity <= 0; ++step)
    driver.Step();
  harness.RunFor(0.45);
  const auto shot = screens.Shoot("platformer");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1280);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
