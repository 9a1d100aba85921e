/*
 * Renders one frame of a driving level and judges it by a single pixel. The scene's main camera
 * turns the letter's world position into a screen point, and the colour of the screenshot there
 * tells whether the letter was drawn.
 */
#include <gtest/gtest.h>

#include "DriveCarDriver.h"
#include "GameScreens.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/minigames/drivecar/RoadTile.h"
#include "game/minigames/drivecar/RoadTileManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::DriveCarDriver;

class DriveCarScreensTest : public quillora::test::MiniGameSceneTest {
 protected:
  DriveCarScreensTest() : MiniGameSceneTest("minigame_drivecar", "DriveCar") {}

  quillora::test::GameScreens shots{harness};
};

// The road in play: the letter of the first tile stands violet in its lane ahead of the car.
TEST_F(DriveCarScreensTest, TheLetterAheadShowsInItsLane) {
  ASSERT_TRUE(shots.ready()) << "no OpenGL ES through SDL's offscreen driver";
  PlayLevel("level_03");
  harness.RunFor(0.4);
  const auto shot = shots.Shoot("drivecar-play");
  ASSERT_TRUE(shot);
  const RoadTile& first = *DriveCarDriver::manager().roadTileManager->roadTiles.at(0);
  const engine::Vec3 letter = DriveCarDriver::manager().mainCamera->WorldToScreenPoint(
      first.collectables.at(0)->transform().position());
  const engine::Color32 at = shot->GetPixel(static_cast<int>(letter.x), static_cast<int>(letter.y));
  // Blue must beat green by more than 40: with green at 100, blue has to be 141 or higher, so a
  // grey pixel with equal channels fails. The red check below then rules out plain blue-green.
  EXPECT_GT(at.b, at.g + 40) << "violet, not road or grass: " << int(at.r) << "," << int(at.g)
                             << "," << int(at.b);
  EXPECT_GT(at.r, at.g);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
