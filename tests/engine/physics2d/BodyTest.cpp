/*
 * Checks how 2D rigid bodies move: under gravity and set velocities, with frozen axes, after a
 * collision, out of sleep, and identically from run to run. Tests spawn an object, give it a body
 * and a collider, run frames of 0.02 s and compare the transform with a value worked out by hand.
 * Poses pass both ways, since the simulation writes to the transform and a moved transform
 * relocates the body.
 */
#include <cmath>
#include <ostream>

#include "Physics2DTest.h"
#include "engine/physics2d/HingeJoint2D.h"

namespace engine::test {
namespace {

using BodyTest = Physics2DTest;

// Distance a body falls in `steps` steps of the solver's integration (velocity first).
float FallDistance(int steps, float gravity = 9.81f) {
  // Speed grows before each move, so step k covers k * g * 0.02 * 0.02 and the sum is n(n + 1) / 2
  // of those. For 50 steps that is 9.81 * 0.0004 * 1275 = 5.003, a little more than the 4.905 of
  // the continuous formula, which the 1e-3 tolerance would reject.
  return gravity * 0.02f * 0.02f * static_cast<float>(steps * (steps + 1)) / 2.0f;
}

struct MotionCase {
  const char* name;
  BodyType2D type;
  float gravityScale;
  Vec2 velocity;
  Vec2 expectedAfterOneSecond;
};
// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const MotionCase& c) {
  return out << c.name;
}

class BodyMotionTest : public Physics2DTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BodyMotionTest, MovesAsItsTypeGravityScaleAndVelocitySay) {
  const MotionCase& c = GetParam();
  Object& object = Spawn("Body", {0, 10});
  Rigidbody2D& body = Body(object, c.type);
  Circle(object);
  body.SetGravityScale(c.gravityScale);
  body.SetVelocity(c.velocity);
  // 50 steps of 0.02 s make the one second that the expected positions assume.
  harness.RunFrames(50);
  EXPECT_NEAR(At(object).x, c.expectedAfterOneSecond.x, 1e-3f);
  EXPECT_NEAR(At(object).y, c.expectedAfterOneSecond.y, 1e-3f);
  EXPECT_NEAR(body.position().y, At(object).y, 1e-6f);
}

// The bodies start at (0, 10). The kinematic one ignores gravity but obeys its velocity, ending at
// (2, 9), while the static one ignores both.
INSTANTIATE_TEST_SUITE_P(
    Types, BodyMotionTest,
    ::testing::Values(
        MotionCase{"DynamicFalls", BodyType2D::Dynamic, 1, {}, {0, 10 - FallDistance(50)}},
        MotionCase{"DoubleGravity", BodyType2D::Dynamic, 2, {}, {0, 10 - FallDistance(50, 19.62f)}},
        MotionCase{"NoGravity", BodyType2D::Dynamic, 0, {1, 0}, {1, 10}},
        MotionCase{"KinematicIgnoresGravity", BodyType2D::Kinematic, 1, {2, -1}, {2, 9}},
        MotionCase{"StaticStays", BodyType2D::Static, 1, {2, 0}, {0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, PoseIsWrittenBackAsPositionAndTurnAboutZ) {
  Object& object = Spawn("Spinner", {1, 2});
  // A depth other than 0 shows whether writing back the 2D pose disturbs z.
  object.transform().SetPosition(Vec3(1, 2, 5));
  Rigidbody2D& body = Body(object);
  Box(object);
  body.SetGravityScale(0);
  // Without drag, 90 degrees per second for one second gives exactly a quarter turn.
  body.SetAngularDrag(0);
  body.SetAngularVelocity(90);
  harness.RunFrames(50);
  EXPECT_NEAR(body.rotation(), 90, 0.01f);
  // Counter-clockwise: the object's x axis now points up the screen; z is kept.
  EXPECT_NEAR(object.transform().right().y, 1, 1e-4f);
  EXPECT_FLOAT_EQ(object.transform().position().z, 5);
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  Object& object = Spawn("Body", {0, 0});
  Rigidbody2D& body = Body(object);
  Circle(object);
  body.SetGravityScale(0);
  body.SetVelocity({1, 0});
  harness.RunFrames(1);
  MoveTo(object, {10, 5});
  harness.RunFrames(1);
  // The teleport to 10 is followed by one step at the kept velocity: 1 * 0.02.
  EXPECT_NEAR(At(object).x, 10.02f, 1e-4f);
  EXPECT_NEAR(At(object).y, 5, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 1, 1e-6f);
}

struct FreezeCase {
  const char* name;
  // True means frozen: the body must not move along that axis, or not turn.
  bool x, y, rotation;
  Vec2 expectedPosition;
  float expectedRotation;
};
std::ostream& operator<<(std::ostream& out, const FreezeCase& c) {
  return out << c.name;
}

class FreezeTest : public Physics2DTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesDoNotMove) {
  const FreezeCase& c = GetParam();
  Object& object = Spawn("Body", {0, 0});
  Rigidbody2D& body = Body(object);
  Box(object);
  body.SetConstraints(c.x, c.y, c.rotation);
  body.SetAngularDrag(0);
  body.SetVelocity({3, 0});
  body.SetAngularVelocity(45);
  harness.RunFrames(50);
  EXPECT_NEAR(At(object).x, c.expectedPosition.x, 0.01f);
  EXPECT_NEAR(At(object).y, c.expectedPosition.y, 0.01f);
  EXPECT_NEAR(body.rotation(), c.expectedRotation, 0.5f);
  // Moving a frozen body by its transform moves what it is held to.
  MoveTo(object, {7, 7});
  // Stops what is left of the earlier motion, so that the next step shows only where the body is
  // held.
  body.SetVelocity({});
  harness.RunFrames(1);
  // Only a frozen axis is checked, as a free one may still move under gravity.
  if (c.x) {
    EXPECT_NEAR(At(object).x, 7, 0.01f);
  }
  if (c.y) {
    EXPECT_NEAR(At(object).y, 7, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, FreezeTest,
    ::testing::Values(FreezeCase{"X", true, false, false, {0, -FallDistance(50)}, 45},
                      FreezeCase{"Y", false, true, false, {3, 0}, 45},
                      FreezeCase{"XY", true, true, false, {0, 0}, 45},
                      FreezeCase{"Rotation", false, false, true, {3, -FallDistance(50)}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, MassDecidesTheSpeedsAfterAHeadOnCollision) {
  // Without gravity, friction or bounce, both move on together with the shared momentum.
  physics.SetGravity({0, 0});
  Object& light = Spawn("Light", {-2, 0});
  Object& heavy = Spawn("Heavy", {0, 0});
  Rigidbody2D& lightBody = Body(light);
  Rigidbody2D& heavyBody = Body(heavy);
  Circle(light);
  Circle(heavy);
  lightBody.SetMass(1);
  heavyBody.SetMass(3);
  lightBody.SetVelocity({2, 0});
  harness.RunFrames(60);
  // The momentum 1 * 2 is shared by a mass of 1 + 3, which gives 0.5. The gap of one unit closes
  // after about 0.5 s, well within the 1.2 s run.
  EXPECT_NEAR(lightBody.velocity().x, 0.5f, 0.02f);
  EXPECT_NEAR(heavyBody.velocity().x, 0.5f, 0.02f);
}

TEST_F(BodyTest, ChangingGravityWakesSleepingBodies) {
  Object& ground = Spawn("Ground", {0, -1});
  Box(ground, {20, 1});
  Object& crate = Spawn("Crate", {0, 0.01f});
  Rigidbody2D& body = Body(crate);
  Box(crate);
  harness.RunFrames(150);
  // Stops the test if the crate is still awake, since then the rise below would prove nothing
  // about waking.
  ASSERT_FALSE(body.IsAwake());
  physics.SetGravity({0, 9.81f});
  harness.RunFrames(10);
  // Ten steps under the reversed gravity lift an awake body by about 0.2; a sleeping one would
  // stay where it was.
  EXPECT_GT(At(crate).y, 0.1f);
}

// Two runs from the same start give bit-identical poses.
std::vector<Vec2> RunPile(int steps) {
  // Each run makes its own world, so nothing can carry over from the first to the second.
  testing::World::Options options;
  options.frameStep = 0.02;
  testing::World harness(options);
  World& world = harness.world();
  Physics2D::Install(world);
  Object& ground = world.CreateObject("Ground");
  ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
  std::vector<Object*> bodies;
  Rigidbody2D* previous = nullptr;
  for (int i = 0; i < 12; ++i) {
    Object& crate = world.CreateObject("Crate");
    // Uneven columns and growing tilts make the crates collide off centre. Crate 4, for example,
    // starts at x 0.3 and y 5.4, turned by 28 degrees.
    crate.transform().SetPosition(Vec3(0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0));
    crate.transform().SetEulerAngles(Vec3(0, 0, 7.0f * i));
    Rigidbody2D& body = crate.AddComponent<Rigidbody2D>();
    if (i % 2) {
      crate.AddComponent<CircleCollider2D>();
    } else {
      crate.AddComponent<BoxCollider2D>();
    }
    // Crates 9, 10 and 11 each hang on the one before, so joints are part of the comparison as
    // well as contacts.
    if (previous && i > 8) crate.AddComponent<HingeJoint2D>().SetConnectedBody(previous);
    previous = &body;
    bodies.push_back(&crate);
  }
  harness.RunFrames(steps);
  std::vector<Vec2> poses;
  for (Object* body : bodies) {
    const Vec3 position = body->transform().position();
    poses.push_back({position.x, position.y});
  }
  return poses;
}

TEST(Physics2DDeterminismTest, TheSameStartGivesTheSamePosesExactly) {
  const std::vector<Vec2> first = RunPile(200);
  const std::vector<Vec2> second = RunPile(200);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // Compared without a tolerance on purpose: a difference in the last bit is already a failure.
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
  }
}

}  // namespace
}  // namespace engine::test
