/*
 * Takes a picture of the boy or the girl halfway along a drawn path, inside the full game. The
 * avatar is chosen through the stored setting before the level opens, and the driver then draws
 * the path through the letters. The picture is for looking at: beyond its existence and its width,
 * nothing about it is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "DrawPathDriver.h"
#include "MiniGameScreens.h"
#include "game/settings/AvatarChangerButton.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::DrawPathDriver;

struct Avatar {
  const char* name;
  bool boy;
};

class DrawPathScreensTest : public quillora::test::MiniGameScreens,
                            public ::testing::WithParamInterface<Avatar> {};

// Inside "Main" for level 2's word: the child's avatar walking the path drawn through the
// letters (draw-path-boy.png, draw-path-girl.png).
TEST_P(DrawPathScreensTest, WalkingThePath) {
  harness.store().SetInt(Core::AvatarChangerButton::PrefsKey, GetParam().boy ? 1 : 0);
  // Levels count from 0 here: 1 opens the second level.
  ASSERT_TRUE(PlayLevel(1, "DrawPath"));
  const DrawPathDriver path(harness);
  ASSERT_TRUE(path.WaitForDrawing());
  path.DrawPath(DrawPathDriver::LettersLeft());
  // Far enough into the walk to show the boy or girl on the path.
  harness.RunFor(2.3);
  const auto shot = Shoot(std::string("draw-path-") + GetParam().name);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1280);
}

INSTANTIATE_TEST_SUITE_P(Avatars, DrawPathScreensTest,
                         ::testing::Values(Avatar{"boy", true}, Avatar{"girl", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
