#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/gesture/ScreenPick.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

constexpr uint32_t kFarLayer = 8;

// A camera at z = -10 looking along +z, 100 reference pixels per unit; the screen's centre
// looks at x = 0, a point 100 pixels right of it at x = 1.
Camera& MakeCamera(World& world) {
  Object& eye = world.CreateObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 3.6f;
  return camera;
}

class ScreenPickTest : public ::testing::Test {
 protected:
  ScreenPickTest() : camera_(MakeCamera(world_)) {
    Box("Near", {1, 0, 0});
    Box("Far", {1, 0, 5}).SetLayer(kFarLayer);
  }

  Object& Box(const char* name, Vec3 position) {
    Object& box = world_.CreateObject(name);
    box.transform().SetPosition(position);
    box.AddComponent<BoxCollider>();
    return box;
  }

  const char* Picked(const ScreenPick& pick, Vec2 screen) {
    const std::optional<RaycastHit> hit = pick.At(world_, camera_, screen);
    return hit ? hit->collider->object().name().c_str() : "nothing";
  }

  testing::World harness_;
  World& world_ = harness_.world();
  Camera& camera_;
};

TEST_F(ScreenPickTest, FindsTheNearestColliderUnderThePointOnTheLayersAskedWithinReach) {
  EXPECT_STREQ(Picked({}, {740, 360}), "Near");
  EXPECT_STREQ(Picked({}, {640, 360}), "nothing") << "nothing lies under the centre";
  EXPECT_STREQ(Picked({.layerMask = 1u << kFarLayer}, {740, 360}), "Far");
  // The near box's face is 9.5 units from the camera.
  EXPECT_STREQ(Picked({.maxDistance = 9}, {740, 360}), "nothing");
  EXPECT_STREQ(Picked({.maxDistance = 10}, {740, 360}), "Near");
}

TEST(ScreenPick, FindsNothingInAWorldWithoutPhysics) {
  World world;
  const Camera& camera = MakeCamera(world);
  EXPECT_FALSE(ScreenPick{}.At(world, camera, {640, 360}));
}

}  // namespace
}  // namespace engine
