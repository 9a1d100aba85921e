#include <gtest/gtest.h>

#include "GameScreens.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/render/Camera.h"
#include "game/minigames/ballonroad/BallOnRoad_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

class BallOnRoadScreensTest : public quillora::test::MiniGameSceneTest {
 protected:
  BallOnRoadScreensTest() : MiniGameSceneTest("minigame_ballonroad", "BallOnRoad") {}

  quillora::test::GameScreens shots{harness};
};

// Rolling: the first letter stands violet beside the road just ahead of the ball.
TEST_F(BallOnRoadScreensTest, TheFirstLetterShowsBesideTheRoadAhead) {
  ASSERT_TRUE(shots.ready()) << "no OpenGL ES through SDL's offscreen driver";
  PlayLevel("level_12");
  BallOnRoad_LevelManager& game = *BallOnRoad_LevelManager::instance;
  const float firstLetter = game.path->length() / 4;
  // Straight to just before the letter: the picture, not the ride, is what is looked at.
  game.Player->GetComponent<engine::PathFollower>()->distance = firstLetter - 12;
  harness.RunFrames(2);
  const auto shot = shots.Shoot("ballonroad-play");
  ASSERT_TRUE(shot);
  const engine::Transform& road = BallOnRoad_LevelManager::instance->path->transform();
  const engine::Vec3 at =
      engine::Camera::Main(harness.world())
          ->WorldToScreenPoint(road.GetChild(road.childCount() - 3)->position());
  const engine::Color32 pixel = shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(pixel.b, pixel.g + 40) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
