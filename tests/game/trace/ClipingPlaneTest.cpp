/*
 * Checks a plane component that publishes its position and up direction to the materials of its
 * listed renderers and can turn itself to match the ground below it. The fixture owns one test
 * world, and both helpers create objects in it and return references, which stay usable while the
 * fixture lives. The component's fields are set first and read back after some frames have run,
 * since its work happens during the update.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/ExpectNear.h"
#include "engine/testing/World.h"
#include "game/trace/ClipingPlane.h"

namespace {

class ClipingPlaneTest : public ::testing::Test {
 protected:
  ClipingPlane& MakePlane(const engine::Vec3& position) {
    engine::Object& object = harness.world().CreateObject("Plane");
    object.transform().SetPosition(position);
    return object.AddComponent<ClipingPlane>();
  }
  engine::MeshRenderer& MakeRenderer(const char* name) {
    return harness.world().CreateObject(name).AddComponent<engine::MeshRenderer>();
  }

  engine::testing::World harness;
};

TEST_F(ClipingPlaneTest, EveryObjectSharingTheMaterialGetsThePlane) {
  auto shared = std::make_shared<engine::Material>();
  engine::MeshRenderer& listed = MakeRenderer("Listed");
  engine::MeshRenderer& sibling = MakeRenderer("Sibling");
  listed.SetSharedMaterial(shared);
  sibling.SetSharedMaterial(shared);
  ClipingPlane& plane = MakePlane({1, 2, 3});
  plane.transform().SetEulerAngles({0, 0, 90});
  // One renderer is listed but the values are read through the other, so they must land in the
  // shared material itself and not in a copy made for the listed renderer.
  plane.renderers = {&listed};
  harness.RunFrames(1);

  const engine::Material& seen = *sibling.sharedMaterial();
  ASSERT_TRUE(seen.GetVector("_PlanePos"));
  EXPECT_EQ(*seen.GetVector("_PlanePos"), (engine::Vec4{1, 2, 3, 0}));
  const engine::Vec4 normal = *seen.GetVector("_PlaneNormal");
  const engine::Vec3 up = plane.transform().up();
  engine::testing::ExpectNear({normal.x, normal.y, normal.z}, up);
  EXPECT_EQ(normal.w, 0);
}

TEST_F(ClipingPlaneTest, FollowsTheGroundBelowOnlyWhenThereIsOne) {
  engine::Object& ground = harness.world().CreateObject("Slope");
  ground.transform().SetEulerAngles({0, 0, 30});
  ground.transform().SetLocalScale({20, 1, 20});
  ground.AddComponent<engine::BoxCollider>();
  ClipingPlane& above = MakePlane({0, 5, 0});
  above.followGravity = true;
  ClipingPlane& beside = MakePlane({100, 5, 0});
  beside.followGravity = true;
  // A tilt of its own makes an unwanted reset visible: an unrotated plane would look untouched
  // even then.
  beside.transform().SetEulerAngles({10, 0, 0});
  const engine::Quat untouched = beside.transform().rotation();
  harness.RunFrames(2);

  engine::testing::ExpectNear(above.transform().up(), ground.transform().up(), 1e-3f);
  EXPECT_EQ(beside.transform().rotation(), untouched) << "no ground below: the rotation stays";
}

}  // namespace
