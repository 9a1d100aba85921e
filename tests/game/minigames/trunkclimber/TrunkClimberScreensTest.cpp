/*
 * Plays the trunk climber scene step by step until a letter stands a short way ahead of the
 * runner, then takes a screenshot and checks its width. The level is put into the controller
 * before the scene loads, and the driver starts the run after two frames.
 */
#include <gtest/gtest.h>

#include "ControllerStandIn.h"
#include "GameScreens.h"
#include "TrunkClimberDriver.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterGameComponents.h"

namespace {

using quillora::test::ControllerStandIn;
using quillora::test::TrunkClimberDriver;

// The scene drawn by real OpenGL ES in the middle of a run: the runner on the trunk, branches
// and a letter ahead (trunk-climber.png).
TEST(TrunkClimberScreensTest, MidRun) {
  quillora::RegisterGameComponents();
  engine::testing::World harness;
  quillora::test::GameScreens screens(harness);
  ASSERT_TRUE(screens.ready()) << "no OpenGL ES through SDL's offscreen driver";
  ControllerStandIn standIn(harness.world());
  standIn.AddLetter("letter_alfa_small", "ⲁ", "voices/cop/letter_alfa_small.ogg");
  standIn.AddLetter("letter_vida_small", "ⲃ", "voices/cop/letter_vida_small.ogg");
  com::Orblin::Verdanta::Core::CopticLevel level;
  level.copticWord.locals.Insert("COP", {"ⲁⲃⲁ", "", ""});
  standIn.controller().copticDatabase.levels.Insert("level_test", std::move(level));
  standIn.controller().currentKeyCopticLevel = "level_test";
  harness.scenes().LoadSceneAsync("TrunkClimber", engine::LoadSceneMode::Additive);
  harness.RunFrames(2);
  TrunkClimberDriver driver(harness);
  driver.Start();
  const auto letterInView = [] {
    const engine::Object* letter = TrunkClimberDriver::NextLetter();
    const float ahead =
        letter ? letter->transform().position().x - TrunkClimberDriver::RunnerX() : 0;
    // With no letter, ahead is 0 and the first test fails, so the null pointer is not
    // dereferenced; a letter 3 units ahead at height 1.5 passes.
    return ahead > 2 && ahead < 5 && letter->transform().position().y > 1;
  };
  // The cap of 3000 steps turns a run that shows no such letter into a failed assertion instead of
  // an endless loop.
  for (int step = 0; step < 3000 && !letterInView(); ++step) driver.Step();
  ASSERT_TRUE(letterInView());
  const auto shot = screens.Shoot("trunk-climber");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1280);
}

}  // namespace
