/*
 * Drives a camera shaker on a live camera object, stepping it with harness frames or with direct
 * calls, and reads the camera position back after each stage. The fixture parks the camera at a
 * known rest position before the first frame. Tests then check that shaking moves it, that
 * stopping or running out brings it back exactly, and that overlapping shakes still end at that
 * position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/kit/CameraShake.h"

namespace {

using com::Orblin::Verdanta::MiniGames::Tovik::CameraShake;

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() {
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition(rest);
    // The position has to be set before this frame, so that the shaker starts with the camera
    // already at rest.
    harness.RunFrames(1);  // starts: the shaker finds the camera on its object
  }

  engine::Vec3 position() const { return camera.transform().position(); }

  engine::testing::World harness;
  engine::Object& camera = harness.world().CreateObject("Main Camera");
  CameraShake& shake = camera.AddComponent<CameraShake>();
  const engine::Vec3 rest{1, 2, -10};
};

TEST_F(CameraShakeTest, StopShakingReturnsTheCameraToWhereItStarted) {
  shake.StartShaking();
  harness.RunFrames(10);
  EXPECT_NE(position(), rest);
  EXPECT_EQ(position().z, rest.z);
  shake.StopShaking();
  harness.RunFor(0.2);
  EXPECT_EQ(position(), rest);
  harness.RunFrames(5);
  EXPECT_EQ(position(), rest);
}

TEST_F(CameraShakeTest, StepsStayWithinTheMagnitude) {
  // No frames run here: one call is one step from wherever the last one ended, and 1e-6 allows for
  // float rounding.
  shake.shakeMagnetude = 0.05f;
  for (int step = 0; step < 50; ++step) {
    const engine::Vec3 before = position();
    shake.StartCameraShaking();
    EXPECT_LE(std::abs(position().x - before.x), 0.05f + 1e-6f);
    EXPECT_LE(std::abs(position().y - before.y), 0.05f + 1e-6f);
  }
}

// A second shake starting mid-shake must not take the displaced camera as its rest position.
TEST_F(CameraShakeTest, OverlappingShakesKeepTheFirstRestPosition) {
  const std::vector<std::function<void(CameraShake&)>> secondShakes{
      [](CameraShake& s) { s.ShakeIt(); }, [](CameraShake& s) { s.ShakeItDeath(); },
      [](CameraShake& s) { s.ShakeItIEnumerator(); }};
  for (const auto& second : secondShakes) {
    shake.ShakeIt();
    harness.RunFrames(5);
    ASSERT_NE(position(), rest);
    second(shake);
    // 1.2 seconds must outlast both the first shake and the one started five frames later.
    harness.RunFor(1.2);
    EXPECT_EQ(position(), rest);
    EXPECT_FALSE(shake.shaking());
  }
}

TEST_F(CameraShakeTest, FrameShakeHoldsStillWhileTimeStands) {
  harness.world().clock().SetTimeScale(0);
  harness.RunFrames(1);
  shake.ShakeItIEnumerator();
  harness.RunFrames(10);
  EXPECT_EQ(position(), rest);
  harness.world().clock().SetTimeScale(1);
  harness.RunFrames(3);
  EXPECT_NE(position(), rest);
  harness.RunFor(1);
  EXPECT_EQ(position(), rest);
}

}  // namespace
