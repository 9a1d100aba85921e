/*
 * Checks how 3D rigid bodies move, rest, sleep and collide, comparing the simulation with values
 * worked out by hand. Tests build a scene from boxes, balls and generated grid meshes, then
 * advance it in one of two ways: through the harness, which runs whole frames, or by calling Step
 * directly when the number of steps must be exact. Results are read back from the transforms and
 * bodies. The determinism test stands apart from the fixture and builds its own world for each
 * run, so that nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine::test {
namespace {

constexpr float kStep = 0.02f;

// A flat square grid of quads in the y = 0 plane, `cells` on a side, `size` wide.
MeshData Grid(int cells, float size) {
  MeshData mesh;
  const float cell = size / static_cast<float>(cells);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      // Centred on the origin: with 8 cells and size 8 the corners run from -4 to 4 in x and z, 81
      // in all.
      mesh.positions.push_back(Vec3(x * cell - size / 2, 0, z * cell - size / 2));
      mesh.uvs.push_back(Vec2(static_cast<float>(x) / cells, static_cast<float>(z) / cells));
    }
  }
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Corners are stored row by row with x running fastest, cells + 1 to a row. With 8 cells,
      // the quad at x = 2, z = 1 starts at corner 11 and the one behind it in z is 20. This has to
      // match the loop that fills the positions.
      const uint32_t corner = static_cast<uint32_t>(z * (cells + 1) + x);
      const uint32_t above = corner + static_cast<uint32_t>(cells + 1);
      // Both triangles share the diagonal from above to corner + 1 and are wound the same way: the
      // cross product of their first two edges points along +y. Changing the order of one of them
      // would turn its face downwards.
      mesh.indices.insert(mesh.indices.end(),
                          {corner, above, corner + 1, corner + 1, above, above + 1});
    }
  }
  return mesh;
}

class RigidbodyTest : public PhysicsTest {
 protected:
  Rigidbody& Ball(const std::string& name, const Vec3& position, float mass = 1) {
    Object& object = world.CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<SphereCollider>();
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetMass(mass);
    return body;
  }
};

TEST_F(RigidbodyTest, GravityPullsADynamicBodyButNotAKinematicOne) {
  Rigidbody& falling = Ball("falling", Vec3(0, 10, 0));
  Rigidbody& held = Ball("held", Vec3(5, 10, 0));
  held.SetKinematic(true);
  // The sum below comes to 1275 * 0.0004 = 0.51, a drop of 5.003 units. The continuous formula
  // gives 4.905, so the tolerance of 1e-3 also tells the order of integration apart.
  harness.RunFor(1);  // 50 steps
  // Each step adds g * step to the speed before moving: 50 * 51 / 2 steps of g * step^2.
  EXPECT_NEAR(falling.transform().position().y, 10 - 9.81f * kStep * kStep * 1275, 1e-3);
  EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3);
  EXPECT_EQ(held.transform().position(), Vec3(5, 10, 0));
  held.SetKinematic(false);
  harness.RunFor(0.2);
  EXPECT_LT(held.transform().position().y, 10) << "switched to dynamic at run time";
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirDefinitionsSay) {
  // A 2 kg ball of radius 0.5: moment of inertia 2/5 m r^2 = 0.2.
  struct Case {
    ForceMode mode;
    float linear;   // speed after one step from a push of 1
    float angular;  // turn rate after one step from a twist of 1
  };
  // With a step of 0.02, a force of 1 gives 0.02 / 2 = 0.01 and a torque of 1 gives 0.02 / 0.2 =
  // 0.1. The impulse leaves out the step (0.5 and 5), the acceleration leaves out mass and inertia
  // (0.02 for both), and the velocity change leaves out both.
  const Case cases[] = {{ForceMode::Force, kStep / 2, kStep / 0.2f},
                        {ForceMode::Acceleration, kStep, kStep},
                        {ForceMode::Impulse, 0.5f, 1 / 0.2f},
                        {ForceMode::VelocityChange, 1, 1}};
  for (const Case& c : cases) {
    Rigidbody& ball = Ball("ball", Vec3::Zero(), 2);
    ball.SetUseGravity(false);
    // Drag would lower the turn rate within the very step being measured.
    ball.SetAngularDrag(0);
    ball.AddForce(Vec3::Right(), c.mode);
    ball.AddTorque(Vec3::Up(), c.mode);
    physics.Step(kStep);
    EXPECT_NEAR(ball.velocity().x, c.linear, 1e-5) << static_cast<int>(c.mode);
    EXPECT_NEAR(ball.angularVelocity().y, c.angular, 1e-4) << static_cast<int>(c.mode);
    physics.Step(kStep);
    // Had the push stayed in effect, the second step would have doubled the speed, for example
    // from 0.01 to 0.02 in Force mode.
    if (c.mode == ForceMode::Force || c.mode == ForceMode::Acceleration) {
      EXPECT_NEAR(ball.velocity().x, c.linear, 1e-5) << "a force lasts one step";
    }
    world.Destroy(ball.object());
    // The next ball is created on the same spot, where two spheres together would push each other
    // and spoil the expected speeds.
    harness.RunFrames(1);
  }
}

TEST_F(RigidbodyTest, DragSlowsAndConstraintsFreezeAxes) {
  Rigidbody& coasting = Ball("coasting", Vec3::Zero());
  coasting.SetUseGravity(false);
  coasting.SetDrag(1);
  coasting.SetVelocity(Vec3(10, 0, 0));
  Rigidbody& pinned = Ball("pinned", Vec3(5, 5, 0));
  // Gravity is left on for this ball, so the frozen y axis has something to hold against, while x
  // stays free for the push.
  pinned.SetConstraints(kFreezePositionY | kFreezeRotation);
  pinned.AddTorque(Vec3(3, 3, 3), ForceMode::VelocityChange);
  pinned.AddForce(Vec3(1, 0, 0), ForceMode::VelocityChange);
  physics.Step(kStep);
  // Drag divides the speed: 10 / 1.02 = 9.8039. Multiplying by 1 - 0.02 would give 9.8, which is
  // outside the tolerance.
  EXPECT_NEAR(coasting.velocity().x, 10 / (1 + kStep), 1e-4);
  harness.RunFor(0.5);
  EXPECT_NEAR(pinned.transform().position().y, 5, 1e-5);
  EXPECT_GT(pinned.transform().position().x, 5.3f);
  EXPECT_EQ(pinned.angularVelocity(), Vec3::Zero());
  EXPECT_EQ(pinned.transform().rotation(), Quat::Identity());
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Rigidbody& pusher = BodyBox("pusher", Vec3(-3, 0.5f, 0), true);
  Box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  Rigidbody& crate = BodyBox("crate", Vec3(0, 0.5f, 0), false, true);
  harness.RunFrames(3);
  // Sixty moves of 0.05 bring the pusher from x = -3 to 0 and its front face to 0.5. The crate's
  // back face starts at -0.5, so the crate has to give way by about one unit.
  for (int frame = 0; frame < 60; ++frame) {
    pusher.transform().SetPosition(pusher.transform().position() + Vec3(0.05f, 0, 0));
    harness.RunFrames(1);
  }
  EXPECT_GT(crate.transform().position().x, 0.3f);
  EXPECT_GT(pusher.velocity().x, 1) << "derived from how the transform moved";
}

// A pooled ball is put back on its spot and held there in one frame; it must not stay, or be
// kicked from, where it last lay.
TEST_F(RigidbodyTest, ABodyMovedAndSwitchedToKinematicInOneFrameStaysWhereItWasMoved) {
  Rigidbody& ball = Ball("ball", Vec3(4, 3, 0));
  harness.RunFor(0.2);
  ball.transform().SetPosition(Vec3(0, 5, 0));
  // Follows the move with no frame in between, so the new position has to reach the simulation
  // together with the switch. Otherwise the ball would turn up again near x = 4.
  ball.SetKinematic(true);
  harness.RunFor(0.2);
  EXPECT_EQ(ball.transform().position(), Vec3(0, 5, 0));
  ball.SetKinematic(false);
  ball.AddForce(Vec3(0, 0, 2), ForceMode::VelocityChange);
  harness.RunFor(0.05);
  EXPECT_NEAR(ball.transform().position().x, 0, 1e-5f) << "it flies from where it was held";
  EXPECT_GT(ball.transform().position().z, 0.01f);
}

TEST_F(RigidbodyTest, CollidersJoinABodyAddedLaterAndLeaveItWhenItGoes) {
  Object& crate = Box("crate", Vec3(0, 5, 0));
  Collider& collider = *crate.GetComponent<Collider>();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  Rigidbody& body = crate.AddComponent<Rigidbody>();
  // No frame has run since the body was added, so attaching has to happen at once and not at the
  // next step.
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  harness.RunFor(0.5);
  EXPECT_LT(crate.transform().position().y, 4.5f);
  const Vec3 stopped = crate.transform().position();
  // Destroys the component alone. The crate and its collider remain, and from here on `body` must
  // not be used.
  world.Destroy(body);
  harness.RunFor(0.5);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  EXPECT_EQ(crate.transform().position(), stopped);
  const auto hit = physics.Raycast(Vec3(0, 10, 0), Vec3::Down());
  ASSERT_TRUE(hit) << "the collider is static now";
  EXPECT_EQ(hit->collider, &collider);
}

TEST_F(RigidbodyTest, MeshRebuiltUnderRestingBodiesWakesThemAndTheyFall) {
  MeshCollider& ground = world.CreateObject("ground").AddComponent<MeshCollider>();
  MeshData mesh = Grid(8, 8);
  ASSERT_TRUE(ground.SetMesh(mesh));
  Rigidbody& crate = BodyBox("crate", Vec3(0.5f, 0.6f, 0.5f), false, true);
  harness.RunFor(4);
  ASSERT_TRUE(crate.IsSleeping()) << "resting on the ground";
  ASSERT_NEAR(crate.transform().position().y, 0.5f, 0.02);
  for (Vec3& position : mesh.positions) position.y -= 2;  // the same triangles, lower
  ASSERT_TRUE(ground.SetMesh(mesh));
  // Checked before any further step, so it is SetMesh itself that has to wake the crate. A body
  // left asleep would hang in the air where the ground used to be.
  EXPECT_FALSE(crate.IsSleeping());
  harness.RunFor(2);
  EXPECT_NEAR(crate.transform().position().y, -1.5f, 0.02) << "landed on the lowered ground";
  // Aimed away from the crate, which covers x and z from about 0 to 1, so that the ray meets the
  // rebuilt mesh and not the box.
  const auto hit = physics.Raycast(Vec3(-2.2f, 5, 1.3f), Vec3::Down());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, -2, 1e-4);
}

TEST_F(RigidbodyTest, BoxesAndBallsComeToRestOnAFineMeshAtTheirHeights) {
  world.CreateObject("ground").AddComponent<MeshCollider>().SetMesh(Grid(32, 20));
  Rigidbody& crate = BodyBox("crate", Vec3(0.3f, 1.5f, 0.2f), false, true);
  Rigidbody& tilted = BodyBox("tilted", Vec3(-3.1f, 2, 2.7f), false, true);
  tilted.transform().SetRotation(Quat::Euler(35, 20, 10));
  Rigidbody& ball = Ball("ball", Vec3(3.4f, 1, -2.2f));
  harness.RunFor(5);
  for (Rigidbody* body : {&crate, &tilted}) {
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.01) << body->object().name();
    // Flat on a face, whichever face it landed on.
    const Vec3 up = body->transform().up();
    // One of the three components is close to 1 or -1 when the box lies on a face. The limit of
    // 0.9999 allows a lean of about 0.8 degrees.
    const float flat = std::max({std::fabs(up.x), std::fabs(up.y), std::fabs(up.z)});
    EXPECT_GT(flat, 0.9999f) << body->object().name();
    EXPECT_TRUE(body->IsSleeping()) << body->object().name();
  }
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01);
}

// A turned box pushed across a floor of small triangles, as it would cross a flat box.
TEST_F(RigidbodyTest, ABoxSlidesOverTheSeamsOfAFlatMeshWithoutCatching) {
  world.CreateObject("ground").AddComponent<MeshCollider>().SetMesh(Grid(16, 16));
  Rigidbody& crate = BodyBox("crate", Vec3(-6, 0.5f, 0.3f), false, true);
  crate.transform().SetRotation(Quat::Euler(0, 30, 0));
  // Lets the crate settle first, so that a hop measured later comes from the sliding and not from
  // the landing.
  harness.RunFor(0.5);
  crate.SetVelocity(Vec3(6, 0, 0));
  float highest = 0, steepest = 0;
  for (int i = 0; i < 100; ++i) {
    // Sampled after each short run, 100 times over two seconds, because a brief hop or tip at a
    // seam would no longer be visible at the end.
    harness.RunFor(kStep);
    highest = std::max(highest, crate.transform().position().y);
    steepest = std::max(steepest, 1 - crate.transform().up().y);
  }
  EXPECT_GT(crate.transform().position().x, -3) << "slid across many triangles";
  EXPECT_LT(highest, 0.505f) << "no hop at a seam";
  EXPECT_LT(steepest, 1e-4f) << "no tip at a seam";
}

TEST_F(RigidbodyTest, ABallRestsOnABoxOrRollsOffItsEdge) {
  Box("block", Vec3(0, 0.5f, 0), Vec3(2, 1, 2));
  Box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  Rigidbody& onTop = Ball("on top", Vec3(0.2f, 3, 0.1f));
  // The block's edge is at x = 1 and the ball reaches from 0.75 to 1.75. It catches the edge with
  // its centre outside, so it has to tip off instead of balancing.
  Rigidbody& onEdge = Ball("on the edge", Vec3(1.25f, 3, -0.5f));
  harness.RunFor(4);
  EXPECT_NEAR(onTop.transform().position().y, 1.5f, 0.01);
  EXPECT_NEAR(onEdge.transform().position().y, 0.5f, 0.01) << "rolled off onto the floor";
  // Resting on the floor beside the block puts the centre at 1.5 or beyond, since the radius is
  // 0.5. The limit leaves a little slack.
  EXPECT_GT(onEdge.transform().position().x, 1.4f);
}

TEST_F(RigidbodyTest, ARollingBallKeepsRollingAndARestingOneSleepsSoon) {
  Box("floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
  Rigidbody& rolling = Ball("rolling", Vec3(0, 0.5f, 0));
  Rigidbody& resting = Ball("resting", Vec3(0, 0.5f, 5));
  harness.RunFor(0.2);
  rolling.SetVelocity(Vec3(0.5f, 0, 0));
  // Matches rolling without slipping: speed 0.5 over radius 0.5 is a turn rate of 1, and the
  // negative sign makes the lowest point move backwards, so that it stands still against the
  // floor. Any other value would let friction change the speed first.
  rolling.SetAngularVelocity(Vec3(0, 0, -1));
  harness.RunFor(1);
  EXPECT_TRUE(resting.IsSleeping()) << "a second after it settled";
  harness.RunFor(3);
  EXPECT_FALSE(rolling.IsSleeping());
  EXPECT_GT(rolling.velocity().x, 0.4f) << "still rolling, slowly";
  // Four seconds at 0.5 cover 2 units at most, so the ball may lose about a tenth of that.
  EXPECT_GT(rolling.transform().position().x, 1.8f);
}

TEST_F(RigidbodyTest, AStackOfCratesStandsOnTheDefaultSolverAndSleeps) {
  world.CreateObject("ground").AddComponent<MeshCollider>().SetMesh(Grid(16, 16));
  std::vector<Rigidbody*> stack;
  for (int i = 0; i < 6; ++i) {
    // Each crate starts 0.01 above the one below and 0.02 further along x. The top one therefore
    // drops from 5.55 to 5.5, and the stack leans by 0.1 in all, which the solver has to hold
    // without letting it creep.
    stack.push_back(&BodyBox("crate", Vec3(0.02f * i, 0.5f + 1.01f * i, 0.3f), false, true));
  }
  harness.RunFor(5);
  for (int i = 0; i < 6; ++i) {
    const Vec3 at = stack[i]->transform().position();
    EXPECT_NEAR(at.y, 0.5f + i, 0.02) << i;
    EXPECT_NEAR(at.x, 0.02f * i, 0.02) << i << " did not slide off";
    EXPECT_TRUE(stack[i]->IsSleeping()) << i;
  }
}

// Builds the same little scene and runs it; returns where its bodies ended.
std::vector<Vec3> RunPile(int steps) {
  testing::World harness;
  World& world = harness.world();
  PhysicsWorld& physics = PhysicsWorld::Install(world);
  Object& floor = world.CreateObject("floor");
  floor.transform().SetPosition(Vec3(0, -0.5f, 0));
  floor.AddComponent<BoxCollider>().SetSize(Vec3(20, 1, 20));
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 12; ++i) {
    Object& object = world.CreateObject("body");
    object.transform().SetPosition(Vec3(0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)));
    object.transform().SetRotation(Quat::Euler(10.0f * i, 7.0f * i, 0));
    // Odd bodies are balls and even ones boxes, so the pile mixes both shapes, and the impulse
    // below goes to a ball.
    if (i % 2) {
      object.AddComponent<SphereCollider>();
    } else {
      object.AddComponent<BoxCollider>();
    }
    bodies.push_back(&object.AddComponent<Rigidbody>());
  }
  bodies[3]->AddForce(Vec3(2, 0, 1), ForceMode::Impulse);
  // Stepping directly fixes both the number and the length of the steps, so frame timing has no
  // part in the result. The 150 steps used below make 3 seconds.
  for (int i = 0; i < steps; ++i) physics.Step(kStep);
  std::vector<Vec3> positions;
  for (const Rigidbody* body : bodies) positions.push_back(body->transform().position());
  return positions;
}

TEST(RigidbodyDeterminismTest, SameInputsGiveTheSamePositions) {
  const std::vector<Vec3> first = RunPile(150);
  const std::vector<Vec3> second = RunPile(150);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // EXPECT_EQ compares the floats exactly. A tolerance would hide small differences, which grow
    // with each further collision.
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].z, second[i].z) << i;
  }
}

}  // namespace
}  // namespace engine::test
