/*
 * Loads the branches scene with a six-letter word, catches one letter, taps another and draws the
 * scene while that one is in the air. What the picture shows depends on the exact times run
 * between the steps; the test itself only checks that a picture 1280 wide was made.
 */
#include <gtest/gtest.h>

#include "BranchesDriver.h"
#include "ControllerStandIn.h"
#include "GameScreens.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterGameComponents.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::BranchesDriver;
using quillora::test::ControllerStandIn;

// The scene drawn by real OpenGL ES in the middle of a word: letters on the tree, one hopping to
// the basket (branches.png).
TEST(BranchesScreensTest, MidGame) {
  quillora::RegisterGameComponents();
  engine::testing::World harness;
  quillora::test::GameScreens screens(harness);
  ASSERT_TRUE(screens.ready()) << "no OpenGL ES through SDL's offscreen driver";
  ControllerStandIn standIn(harness.world());
  standIn.AddLetter("letter_alfa_small", "ⲁ", "voices/cop/letter_alfa_small.ogg");
  standIn.AddLetter("letter_vida_small", "ⲃ", "voices/cop/letter_vida_small.ogg");
  standIn.AddLetter("letter_gamma_small", "ⲅ", "voices/cop/letter_gamma_small.ogg");
  Core::CopticLevel level;
  // Six letters for five places, so the place emptied by the catch is filled again and the tree is
  // still full in the picture.
  level.copticWord.locals.Insert("COP", {"ⲅⲁⲃⲁⲅⲃ", "", ""});
  standIn.controller().copticDatabase.levels.Insert("level_test", std::move(level));
  standIn.controller().currentKeyCopticLevel = "level_test";
  harness.scenes().LoadSceneAsync("Branches", engine::LoadSceneMode::Additive);
  harness.RunFor(0.5);
  BranchesDriver driver(harness);
  ASSERT_TRUE(driver.CatchOne());
  harness.RunFor(0.3);
  driver.Tap(*BranchesDriver::Hanging("letter_alfa_small"));
  // Stops the hop halfway. A longer run would let the letter land, and the picture would no longer
  // show one on its way.
  harness.RunFor(0.25);
  const auto shot = screens.Shoot("branches");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1280);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
