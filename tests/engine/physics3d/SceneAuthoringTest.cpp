/*
 * Loads a scene asset, checks that the authored values arrive in the physics components, then lets
 * the simulation run and checks the outcome. Component types are registered and the physics world
 * is installed before the scene loads, so its bodies and colliders have both in place.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics3DComponents.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine::test {
namespace {

testing::World::Options PhysicsScenes() {
  testing::World::Options options;
  // The macro and the literal join at compile time, so the scene is looked up in the test's source
  // folder whatever the working directory.
  options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/engine/physics3d"};
  return options;
}

TEST(SceneAuthoringTest, ScenesAuthorBodiesCollidersAndControllers) {
  RegisterPhysics3DComponents();
  testing::World harness(PhysicsScenes());
  PhysicsWorld& physics = PhysicsWorld::Install(harness.world());
  ASSERT_TRUE(harness.LoadScene("PhysicsBasics"));
  EXPECT_FALSE(harness.log().ContainsError(""));
  World& world = harness.world();

  Object& ball = *world.Find("Ball");
  const Rigidbody& body = *ball.GetComponent<Rigidbody>();
  EXPECT_EQ(body.mass(), 2);
  EXPECT_EQ(body.drag(), 0.5f);
  EXPECT_EQ(body.constraints(), kFreezeRotationX | kFreezeRotationY);
  EXPECT_EQ(ball.GetComponent<SphereCollider>()->radius(), 0.25f);
  const CapsuleCollider& gate = *world.Find("Gate")->GetComponent<CapsuleCollider>();
  EXPECT_TRUE(gate.isTrigger());
  EXPECT_EQ(gate.direction(), 0);
  const CharacterController& walker = *world.Find("Walker")->GetComponent<CharacterController>();
  EXPECT_EQ(walker.height(), 1.8f);
  EXPECT_EQ(walker.stepOffset(), 0.2f);
  EXPECT_EQ(walker.slopeLimit(), 30);
  EXPECT_TRUE(world.Find("Walker")->GetComponent<MeshCollider>()->convex());

  harness.RunFor(3);
  // The ball's sphere sits 0.25 above its origin, so the origin comes to rest on the floor.
  EXPECT_NEAR(ball.transform().position().y, 0, 0.02);
  // The ray runs from y = 5 to y = -5 with only bit 3 set in its mask. The ball's top is near 0.5,
  // well within reach.
  const auto hit = physics.Raycast(Vec3(0, 5, 0), Vec3::Down(), 10, 1u << 3);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &ball);
}

}  // namespace
}  // namespace engine::test
