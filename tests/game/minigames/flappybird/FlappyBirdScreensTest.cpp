#include <gtest/gtest.h>

#include "FlappyBirdDriver.h"
#include "MiniGameStage.h"
#include "SceneShots.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::FlappyBirdDriver;

class FlappyBirdScreensTest : public quillora::test::MiniGameStage {
 protected:
  FlappyBirdScreensTest() : MiniGameStage("FlappyBird", "minigame_flappybird") {}

  quillora::test::SceneShots shots{harness};
};

// In flight: the bird keeps to the height of the first tube's letter, which shows violet in the
// gap as the tube comes in.
TEST_F(FlappyBirdScreensTest, TheLetterShowsInTheGapOfTheComingTube) {
  ASSERT_TRUE(shots.ready()) << "no OpenGL ES through SDL's offscreen driver";
  PlayLevel("level_03");
  engine::Object& tube = *MyObjectPool::instance->poolDictionary.at(0).front();
  const FlappyBirdDriver driver(harness);
  ASSERT_TRUE(
      driver.FlyUntil([&] { return tube.activeSelf() && tube.transform().position().z < 4; }, 8));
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
