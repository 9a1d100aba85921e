/*
 * Checks three components that move objects over time: a camera following a target, a view panned
 * by dragging, and a cloud that wraps around the view. Each test builds a small world by hand,
 * places its objects and lets simulated time pass. Results are compared as positions, with a
 * tolerance where easing or frame steps leave a small remainder.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/effects/CameraFollow.h"
#include "game/effects/CloudRegenerator.h"
#include "game/effects/ViewDrag.h"

namespace {

// A tolerance of 0 demands exact equality on each axis.
void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CameraFollowTest, ConvergesTwoAndAHalfUnitsLowerAtAnyFrameRate) {
  // Both frame steps must reach the same place within 2 simulated seconds, so the easing cannot
  // depend on the frame rate.
  for (double step : {1.0 / 60, 1.0 / 20}) {
    SCOPED_TRACE(step);
    engine::testing::World::Options options;
    options.frameStep = step;
    engine::testing::World harness(options);
    engine::Object& player = harness.world().CreateObject("Player");
    engine::Object& eye = harness.world().CreateObject("Eye");
    eye.transform().SetPosition({0, 5, -10});
    eye.AddComponent<CameraFollow>().target = player.transform();
    // This frame runs before the player moves, while the eye is still at its starting offset of
    // (0, 5, -10). The player's new place plus that offset is (4, 6, -8), and 2.5 lower gives the
    // expected y of 3.5.
    harness.RunFrames(1);
    player.transform().SetPosition({4, 1, 2});
    harness.RunFor(2);
    ExpectNear(eye.transform().position(), {4, 3.5f, -8}, 1e-3f);
  }
}

TEST(CameraFollowTest, WithoutATargetItStaysPut) {
  engine::testing::World harness;
  engine::Object& eye = harness.world().CreateObject("Eye");
  eye.transform().SetPosition({1, 2, 3});
  eye.AddComponent<CameraFollow>();
  harness.RunFrames(3);
  ExpectNear(eye.transform().position(), {1, 2, 3}, 0);
}

// The view moves against the drag by a third of the finger's travel on the plane the camera
// looks at, for a side-on orthographic camera and a top-down perspective one alike.
TEST(ViewDragTest, PansAgainstTheDragByAThird) {
  struct Case {
    const char* name;
    bool orthographic;
    engine::Vec3 position;
    engine::Vec3 euler;
  } cases[] = {{"orthographic", true, {0, 0, -10}, {0, 0, 0}},
               {"top-down", false, {2, 10, 0}, {90, 0, 0}}};
  const engine::Vec2 from{640, 360}, to{840, 460};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::World harness;
    engine::Object& eye = harness.world().CreateObject("Eye");
    // ViewDrag is handed no camera below; the tag marks this one as the main camera.
    eye.SetTag(std::string(engine::Camera::kMainCameraTag));
    eye.transform().SetPositionAndRotation(c.position, engine::Quat::Euler(c.euler));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = c.orthographic;
    eye.AddComponent<ViewDrag>();
    // From a height of 10 looking straight down, the plane y = 0 is 10 units away. For the
    // orthographic case this is 0, which does no harm, since depth does not change the sideways
    // travel there.
    const float depth = c.position.y;
    const engine::Vec3 travel =
        camera.ScreenToWorldPoint(to, depth) - camera.ScreenToWorldPoint(from, depth);
    harness.Drag(from, to, 0.5);
    // The extra second lets the view settle after the finger has lifted.
    harness.RunFor(1);
    ExpectNear(eye.transform().position(), c.position - travel / 3, 1e-3f);

    const engine::Vec3 afterFirst = eye.transform().position();
    // The way back undoes the first pan. If the second drag still started from the original
    // position, the view would end a third of the travel beyond it.
    harness.Drag(to, from, 0.5);
    harness.RunFor(1);
    SCOPED_TRACE("a second drag starts from where the first left the view");
    ExpectNear(eye.transform().position(), afterFirst + travel / 3, 1e-3f);
  }
}

TEST(CloudRegeneratorTest, ACloudPastTheLeftEdgeReappearsOnTheRight) {
  engine::testing::World harness;
  engine::Object& eye = harness.world().CreateObject("Eye");
  eye.transform().SetPosition({3, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  engine::Object& cloud = harness.world().CreateObject("Cloud");
  auto& drift = cloud.AddComponent<CloudRegenerator>();
  drift.cameraTarget = eye.transform();
  drift.cloudSpeed = 2;
  // The orthographic view reaches 5 units up and down from its centre; times the aspect ratio,
  // that is half its width.
  const float halfWidth = 5 * camera.aspect();
  // The cloud starts 19.9 units beyond the left edge of a view centred on x = 3. One frame is too
  // short for the jump, but another 0.05 seconds at speed 2 adds 0.1 units and brings it on.
  cloud.transform().SetPosition({3 - halfWidth - 19.9f, 4, 1});
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(drift.width, 2 * halfWidth);
  EXPECT_LT(cloud.transform().position().x, 3 - halfWidth - 19.9f) << "drifting left";
  harness.RunFor(0.05);
  // The cloud returns at the right edge with y and z kept; the tolerance covers its drift since
  // the jump.
  ExpectNear(cloud.transform().position(), {3 + halfWidth, 4, 1}, 0.1f);
}

}  // namespace
