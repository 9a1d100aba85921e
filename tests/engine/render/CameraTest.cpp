/*
 * Checks how a camera maps between world, viewport and screen points, builds rays, projects
 * through its matrix, is chosen as the main camera and filters layers. Screen points are in pixels
 * of a 1280 x 720 screen with the origin at the bottom left, and their z is the depth in front of
 * the camera. The fixture makes cameras inside a test world, and one parameterised suite repeats
 * the round trip for several poses, projections and viewports.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  // Creates the object without naming a scene. The main camera test relies on such objects landing
  // in the active scene.
  Camera& MakeCamera(const std::string& name = "Camera") {
    Object& object = harness_.world().CreateObject(name);
    return object.AddComponent<Camera>();
  }

  testing::World harness_;
};

struct CameraCase {
  const char* name;
  bool orthographic;
  Vec3 position;
  Vec3 euler;
  Vec4 viewport;
};

// Combines the camera fixture with a parameter, so one test body runs once per CameraCase listed
// below.
class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldPointsMapBothWays) {
  const CameraCase& c = GetParam();
  Camera& camera = MakeCamera();
  camera.orthographic = c.orthographic;
  camera.viewport = c.viewport;
  camera.transform().SetPosition(c.position);
  camera.transform().SetEulerAngles(c.euler);
  // The points include two opposite corners of the screen. With the right-half viewport, x = 0 and
  // x = 100 lie outside the camera's area, and the mapping must still hold there.
  for (const Vec3 screen :
       {Vec3{640, 360, 10}, Vec3{0, 0, 1}, Vec3{1280, 720, 50}, Vec3{100, 600, 0.5f}}) {
    const Vec3 world = camera.ScreenToWorldPoint(screen);
    // Looser than kTolerance because this error is in pixels, with values up to 1280, where
    // rounding in float weighs more than in world units.
    ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-2f);
    // The screen point's z is the distance in front of the camera.
    EXPECT_NEAR(Vec3::Dot(world - c.position, camera.transform().forward()), screen.z, kTolerance);
  }
  for (const Vec3 world : {Vec3{1, 2, 20}, Vec3{-3, 0.5f, 7}}) {
    ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world, 2e-3f);
    ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world, 2e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(
        CameraCase{"Perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        CameraCase{"PerspectiveTurned", false, {3, 4, -2}, {20, -35, 10}, {0, 0, 1, 1}},
        CameraCase{"Orthographic", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        CameraCase{"OrthographicTurned", true, {1, -2, 5}, {0, 90, 0}, {0, 0, 1, 1}},
        CameraCase{"RightHalfViewport", false, {0, 1, -5}, {10, 0, 0}, {0.5f, 0, 0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, OrthographicSizeIsHalfTheVisibleHeight) {
  Camera& camera = MakeCamera();
  camera.orthographic = true;
  camera.orthographicSize = 5;
  camera.transform().SetPosition({2, 3, -10});
  const Vec3 bottomLeft = camera.ScreenToWorldPoint(Vec3{0, 0, 10});
  const Vec3 topRight = camera.ScreenToWorldPoint(Vec3{1280, 720, 10});
  // A size of 5 shows 10 units over 720 pixels. The width follows from the aspect ratio: 10 * 16 /
  // 9, about 17.78 units over 1280 pixels.
  EXPECT_NEAR(topRight.y - bottomLeft.y, 10.0f, kTolerance);
  EXPECT_NEAR(topRight.x - bottomLeft.x, 10.0f * 16 / 9, kTolerance);
  // The camera stands at z = -10, so a depth of 10 at the screen's centre lands on z = 0, straight
  // ahead of it.
  ExpectNear(camera.ScreenToWorldPoint(Vec3{640, 360, 10}), {2, 3, 0});
  EXPECT_NEAR(camera.aspect(), 16.0f / 9.0f, 1e-5f);
}

TEST_F(CameraTest, PerspectiveViewShowsTheFieldOfView) {
  Camera& camera = MakeCamera();
  camera.fieldOfView = 90;
  // At depth d a 90 degree view is 2d high.
  const Vec3 top = camera.ScreenToWorldPoint(Vec3{640, 720, 4});
  const Vec3 bottom = camera.ScreenToWorldPoint(Vec3{640, 0, 4});
  EXPECT_NEAR(top.y - bottom.y, 8.0f, kTolerance);
  // The centre of the screen lies straight ahead; farther points crowd towards it.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 7}), {640, 360, 7});
  // At depth 10 the view is 20 high and about 35.6 wide, so x = 1 shows 36 pixels right of the
  // centre, near 676. At depth 20 the offset halves, to about 658.
  EXPECT_LT(camera.WorldToScreenPoint({1, 0, 20}).x, camera.WorldToScreenPoint({1, 0, 10}).x);
}

TEST_F(CameraTest, RaysLeaveFromTheNearPlaneThroughTheScreenPoint) {
  Camera& camera = MakeCamera();
  camera.transform().SetPosition({0, 0, -10});
  camera.transform().SetEulerAngles({0, 90, 0});  // looking along +x
  const Ray centre = camera.ScreenPointToRay({640, 360});
  ExpectNear(centre.direction, {1, 0, 0});
  // The ray starts on the near plane, not at the camera itself: nearClipPlane units along +x from
  // (0, 0, -10).
  ExpectNear(centre.origin, {camera.nearClipPlane, 0, -10});
  for (const Vec2 screen : {Vec2{0, 0}, Vec2{1000, 200}, Vec2{1280, 720}}) {
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    // Every point of the ray shows at the same screen point.
    const Vec3 seen = camera.WorldToScreenPoint(ray.GetPoint(25));
    EXPECT_NEAR(seen.x, screen.x, 2e-2f);
    EXPECT_NEAR(seen.y, screen.y, 2e-2f);
  }
  camera.orthographic = true;
  const Ray parallel = camera.ScreenPointToRay({0, 0});
  ExpectNear(parallel.direction, {1, 0, 0});
  // In an orthographic view the rays are parallel, and it is the origin that moves with the screen
  // point. Turned by 90 degrees, the camera's right is -z, so the left edge of the screen lies
  // half a view width towards +z, which is orthographicSize * 16 / 9.
  EXPECT_NEAR(parallel.origin.z, -10 + camera.orthographicSize * 16 / 9, kTolerance);
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithScreenPoints) {
  for (bool orthographic : {false, true}) {
    Camera& camera = MakeCamera();
    camera.orthographic = orthographic;
    camera.transform().SetPosition({1, 2, -6});
    camera.transform().SetEulerAngles({15, 30, 0});
    const Vec3 world{2, 1, 3};
    const Vec3 ndc = camera.viewProjectionMatrix().MultiplyPoint(world);
    const Vec3 screen = camera.WorldToScreenPoint(world);
    // Normalised device coordinates run from -1 to 1, so adding 1 and scaling by half the screen,
    // 640 by 360, gives pixels. An x of 0 becomes 640, the centre.
    EXPECT_NEAR((ndc.x + 1) * 640, screen.x, 1e-2f) << orthographic;
    EXPECT_NEAR((ndc.y + 1) * 360, screen.y, 1e-2f) << orthographic;
    // A z strictly between -1 and 1 means that the point lies between the near and far planes.
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
  }
}

TEST_F(CameraTest, MainCameraPrefersTheActiveScene) {
  engine::World& world = harness_.world();
  EXPECT_EQ(Camera::Main(world), nullptr);
  Scene& other = world.CreateScene("Other");
  Object& otherObject = world.CreateObject("Other camera", other);
  otherObject.SetTag("MainCamera");
  Camera& otherCamera = otherObject.AddComponent<Camera>();
  MakeCamera("Untagged");
  // The untagged camera sits in the active scene but is passed over: the tag is required first,
  // and the active scene only decides between tagged cameras.
  EXPECT_EQ(Camera::Main(world), &otherCamera);

  Camera& active = MakeCamera("Active");
  active.object().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(world), &active);

  // A disabled camera drops out of the choice even though its object keeps the tag, so the tagged
  // camera of the other scene takes over.
  active.SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), &otherCamera);
  world.Destroy(otherObject);
  // What remains is one disabled camera and one without the tag, so there is no main camera and
  // the caller gets null.
  EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  Camera& camera = MakeCamera();
  EXPECT_TRUE(camera.DrawsLayer(0));
  EXPECT_TRUE(camera.DrawsLayer(31));
  camera.cullingMask = 1 << 5;
  EXPECT_TRUE(camera.DrawsLayer(5));
  EXPECT_FALSE(camera.DrawsLayer(0));
  // Layers run from 0 to 31. Numbers outside must answer false before any shift, since shifting a
  // 32-bit value by 32 or by -1 is undefined in C++.
  EXPECT_FALSE(camera.DrawsLayer(32));
  EXPECT_FALSE(camera.DrawsLayer(-1));
}

}  // namespace
}  // namespace engine
