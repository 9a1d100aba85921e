#include <gtest/gtest.h>

#include "FlappyBirdDriver.h"
#include "GameScreens.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/minigames/flappybird/FlappyBird_ObstaclesManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::FlappyBirdDriver;

class FlappyBirdScreensTest : public quillora::test::MiniGameSceneTest {
 protected:
  FlappyBirdScreensTest() : MiniGameSceneTest("minigame_flappybird", "FlappyBird") {}

  quillora::test::GameScreens shots{harness};
};

// A tube coming in: its letter shows violet in the gap, the bird in the sky before it.
TEST_F(FlappyBirdScreensTest, TheLetterShowsInTheGapOfTheComingTube) {
  ASSERT_TRUE(shots.ready()) << "no OpenGL ES through SDL's offscreen driver";
  PlayLevel("level_03");
  // Straight to the first tube, close by: the picture, not the wait, is what is looked at.
  auto& obstacles = *harness.world().FindObjectOfType<FlappyBird_ObstaclesManager>();
  obstacles.currentTime = obstacles.spawnTime;
  engine::Object& tube = *MyObjectPool::instance->poolDictionary.at(0).front();
  harness.RunFrames(1);
  ASSERT_TRUE(tube.activeSelf());
  engine::Vec3 near = tube.transform().position();
  near.z = 3.5f;
  tube.transform().SetPosition(near);
  FlappyBirdDriver(harness).FlyUntil([] { return false; }, 0.3);
  const auto shot = shots.Shoot("flappybird-play");
  ASSERT_TRUE(shot);
  const engine::Transform& letter =
      *tube.GetComponent<FlappyBirdDriver::Tube>()->letterSpawnPoint->GetChild(0);
  const engine::Vec3 at =
      engine::Camera::Main(harness.world())->WorldToScreenPoint(letter.position());
  const engine::Color32 pixel = shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(pixel.b, pixel.g + 40) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
