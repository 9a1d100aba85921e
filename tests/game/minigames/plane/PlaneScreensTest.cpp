#include <gtest/gtest.h>

#include "GameScreens.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/render/Camera.h"
#include "game/minigames/plane/Plane_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

class PlaneScreensTest : public quillora::test::MiniGameSceneTest {
 protected:
  PlaneScreensTest() : MiniGameSceneTest("minigame_plane", "Plane") {}

  quillora::test::GameScreens shots{harness};
};

// In flight: the first letter floats violet beside the path ahead of the plane.
TEST_F(PlaneScreensTest, TheFirstLetterFloatsBesideTheFlightAhead) {
  ASSERT_TRUE(shots.ready()) << "no OpenGL ES through SDL's offscreen driver";
  PlayLevel("level_12");
  Plane_LevelManager& game = *Plane_LevelManager::instance;
  const float firstLetter = game.path->length() / 4;
  // Straight to just before the letter: the picture, not the ride, is what is looked at.
  game.Player->GetComponent<engine::PathFollower>()->distance = firstLetter - 14;
  harness.RunFrames(2);
  const auto shot = shots.Shoot("plane-play");
  ASSERT_TRUE(shot);
  const engine::Transform& flight = game.path->transform();
  const engine::Vec3 at =
      engine::Camera::Main(harness.world())->WorldToScreenPoint(flight.GetChild(0)->position());
  const engine::Color32 pixel = shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(pixel.b, pixel.g + 40) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
