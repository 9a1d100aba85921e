/*
 * Checks what rays, sphere overlaps and closest-point calls report about colliders placed at known
 * spots. The tests build a small scene from the fixture's boxes or a 2 x 2 quad, ask the physics
 * world or a collider, and compare with values worked out by hand. Several run no frame between
 * placing objects and asking, so they also rely on queries picking up fresh transforms. Where a
 * table of cases is used, its rows share one scene, and a message or trace tells which row failed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine::test {
namespace {

// Compares axis by axis, so the tolerance bounds each component and not the distance between the
// points.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 2 x 2 quad in the z = 0 plane, texture coordinates 0..1 from its lower left corner; the
// diagonal from (-1, -1) to (1, 1) splits it into triangles 0 (lower right) and 1 (upper left).
MeshData Quad() {
  return {{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
          {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
          {0, 1, 2, 0, 2, 3}};
}

class QueryTest : public PhysicsTest {
 protected:
  MeshCollider& QuadObject(const std::string& name) {
    MeshCollider& mesh = world.CreateObject(name).AddComponent<MeshCollider>();
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a reference.
    EXPECT_TRUE(mesh.SetMesh(Quad()));
    return mesh;
  }
};

TEST_F(QueryTest, LayerMaskPicksWhichCollidersTheRayMeets) {
  // Along +z: a box on layer 3 at z = 2, on layer 2 (ignored by default) at z = 4, layer 5 at 6.
  Box("three", Vec3(0, 0, 2)).SetLayer(3);
  Box("ignored", Vec3(0, 0, 4)).SetLayer(kIgnoreRaycastLayer);
  Box("five", Vec3(0, 0, 6)).SetLayer(5);
  struct Case {
    uint32_t mask;
    const char* expected;  // nullptr: no hit
  };
  // With several layers allowed the nearest box wins, hence "three" for both wide masks. Nothing
  // here is found on layer 0, so a mask of just that bit misses as the empty mask does.
  const Case cases[] = {
      {kDefaultRaycastLayers, "three"},       {kAllLayers, "three"}, {1u << 5, "five"},
      {1u << kIgnoreRaycastLayer, "ignored"}, {1u << 0, nullptr},    {0, nullptr}};
  for (const Case& c : cases) {
    const auto hit = physics.Raycast(Vec3::Zero(), Vec3::Forward(), 100, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit) << c.mask;
      continue;
    }
    ASSERT_TRUE(hit) << c.mask;
    EXPECT_EQ(hit->collider->object().name(), c.expected) << c.mask;
  }
}

TEST_F(QueryTest, RayReportsPointNormalDistanceAndRespectsItsLength) {
  Box("wall", Vec3(0, 0, 5), Vec3(4, 4, 2));
  // The direction is 3 long, yet the distance has to come out in world units: the near face is at
  // 5 - 2 / 2 = 4. A ray limited to 3.9 therefore stops just short of it.
  const auto hit = physics.Raycast(Vec3(0.5f, 0, 0), Vec3(0, 0, 3));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4, 1e-3);
  ExpectNear(hit->point, Vec3(0.5f, 0, 4));
  ExpectNear(hit->normal, Vec3(0, 0, -1));
  EXPECT_EQ(hit->triangleIndex, -1);
  EXPECT_FALSE(physics.Raycast(Vec3(0.5f, 0, 0), Vec3::Forward(), 3.9f));
  EXPECT_FALSE(physics.Raycast(Vec3::Zero(), Vec3::Zero(), 10)) << "no direction, no ray";
}

TEST_F(QueryTest, RayDecidesWhetherTriggersAreHitAndPassesOutOfItsStartingCollider) {
  Box("trigger", Vec3(0, 0, 2), Vec3::One(), true);
  Box("solid", Vec3(0, 0, 5));
  // Reaches 0.75 to each side, so the rays start inside it. Ahead of them the trigger's near face
  // is at 1.5 and the solid's at 4.5.
  Box("around", Vec3::Zero(), Vec3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(physics.Raycast(Vec3::Zero(), Vec3::Forward())->collider->object().name(), "trigger");
  EXPECT_EQ(physics
                .Raycast(Vec3::Zero(), Vec3::Forward(), kUnlimitedRayDistance,
                         kDefaultRaycastLayers, TriggerHits::Ignore)
                ->collider->object()
                .name(),
            "solid");
  const std::vector<RaycastHit> all = physics.RaycastAll(Vec3::Zero(), Vec3::Forward());
  ASSERT_EQ(all.size(), 2u) << "the box around the origin is not met";
  EXPECT_EQ(all[0].collider->object().name(), "trigger");
  EXPECT_EQ(all[1].collider->object().name(), "solid");
  EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(QueryTest, RayOnAMeshGivesTheTriangleAndItsTextureCoordinate) {
  QuadObject("quad");
  struct Case {
    Vec3 origin;
    Vec3 direction;
    Vec2 uv;
    int triangle;  // -1: either of the two (the point is on the shared edge)
  };
  // A point (x, y) of the quad has the texture coordinate ((x + 1) / 2, (y + 1) / 2): (0.5, -0.5)
  // gives (0.75, 0.25). Where x > y the point is in triangle 0, where x < y in triangle 1.
  const Case cases[] = {
      {{0, 0, -5}, Vec3::Forward(), {0.5f, 0.5f}, -1},
      {{0.5f, -0.5f, -5}, Vec3::Forward(), {0.75f, 0.25f}, 0},
      {{-0.5f, 0.5f, -5}, Vec3::Forward(), {0.25f, 0.75f}, 1},
      {{0.9f, -0.8f, 3}, Vec3::Back(), {0.95f, 0.1f}, 0},  // from behind: double-sided
  };
  for (const Case& c : cases) {
    const auto hit = physics.Raycast(c.origin, c.direction);
    ASSERT_TRUE(hit) << c.origin.x << "," << c.origin.y;
    EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4) << c.origin.x << "," << c.origin.y;
    EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4) << c.origin.x << "," << c.origin.y;
    if (c.triangle >= 0) {
      EXPECT_EQ(hit->triangleIndex, c.triangle);
    }
    EXPECT_TRUE(hit->triangleIndex == 0 || hit->triangleIndex == 1);
    EXPECT_NEAR(hit->distance, std::fabs(c.origin.z), 1e-4);
    // The normal faces back along the ray, so the row that comes from behind expects the opposite
    // normal to the other three.
    ExpectNear(hit->normal, -c.direction, 1e-5f);
    const Vec3 weights = hit->barycentricCoordinate;
    EXPECT_NEAR(weights.x + weights.y + weights.z, 1, 1e-5);
  }
}

TEST_F(QueryTest, TextureCoordinateFollowsAMovedScaledMeshAndAMeshOnAKinematicBody) {
  MeshCollider& placed = QuadObject("placed");
  placed.transform().SetPosition(Vec3(10, 0, 0));
  placed.transform().SetLocalScale(Vec3(2, 2, 2));
  placed.transform().SetRotation(Quat::Euler(0, 90, 0));  // faces -x now
  // The scale of 2 halves the world offset (0, 1, 1) from the quad's centre to (0, 0.5, 0.5), and
  // undoing the quarter turn brings that z onto the local x axis.
  const auto hit = physics.Raycast(Vec3(0, 1, 1), Vec3::Right());
  ASSERT_TRUE(hit);
  // World (10, 1, 1) is the quad's local (-0.5, 0.5).
  EXPECT_NEAR(hit->textureCoord.x, 0.25f, 1e-4);
  EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-4);
  EXPECT_NEAR(hit->distance, 10, 1e-3);

  MeshCollider& carried = QuadObject("carried");
  carried.transform().SetPosition(Vec3(0, 20, 0));
  carried.object().AddComponent<Rigidbody>().SetKinematic(true);
  ASSERT_NE(carried.attachedRigidbody(), nullptr);
  // Meets the quad at (0.5, -0.5) from its centre, in triangle 0. The body was added after the
  // mesh was set, so triangle numbers and texture coordinates have to survive the collider joining
  // a body.
  const auto onBody = physics.Raycast(Vec3(0.5f, 19.5f, -5), Vec3::Forward());
  ASSERT_TRUE(onBody);
  EXPECT_EQ(onBody->collider, &carried);
  EXPECT_EQ(onBody->triangleIndex, 0);
  EXPECT_NEAR(onBody->textureCoord.x, 0.75f, 1e-4);
  EXPECT_NEAR(onBody->textureCoord.y, 0.25f, 1e-4);
}

TEST_F(QueryTest, ClosestPointOnEachShape) {
  Box("box", Vec3::Zero(), Vec3(2, 2, 2));
  Box("turned", Vec3(0, 10, 0), Vec3(2, 2, 2)).transform().SetRotation(Quat::Euler(0, 45, 0));
  Object& sphere = world.CreateObject("sphere");
  sphere.transform().SetPosition(Vec3(0, 20, 0));
  sphere.transform().SetLocalScale(Vec3(2, 1, 1));
  sphere.AddComponent<SphereCollider>();
  Object& capsule = world.CreateObject("capsule");
  capsule.transform().SetPosition(Vec3(0, 30, 0));
  capsule.AddComponent<CapsuleCollider>();
  MeshCollider& quad = QuadObject("quad");
  quad.transform().SetPosition(Vec3(0, 40, 0));
  struct Case {
    const char* object;
    Vec3 point;
    Vec3 expected;
  };
  // Half the diagonal of the 2 x 2 box seen from above: turned by 45 degrees, an upright edge
  // points along +x, 1.414 from the centre.
  const float diagonal = std::sqrt(2.0f);
  // The capsule rows expect a radius of 0.5 and a top 1 above the centre, so the straight side
  // runs from 29.5 to 30.5 and a point at height 30.2 lands on it at x = 0.5. A point beyond the
  // quad's border goes to the nearest spot on that border.
  const Case cases[] = {
      {"box", {3, 0, 0}, {1, 0, 0}},
      {"box", {3, 3, -3}, {1, 1, -1}},
      {"box", {0.2f, 0.3f, 0}, {0.2f, 0.3f, 0}},  // inside
      {"turned", {3, 10, 0}, {diagonal, 10, 0}},
      {"sphere", {5, 20, 0}, {1, 20, 0}},  // radius 0.5 scaled by its largest axis
      {"capsule", {0, 35, 0}, {0, 31, 0}},
      {"capsule", {2, 30.2f, 0}, {0.5f, 30.2f, 0}},
      {"quad", {0.3f, 40.2f, 4}, {0.3f, 40.2f, 0}},
      {"quad", {3, 40, 1}, {1, 40, 0}},
  };
  for (const Case& c : cases) {
    const Collider* collider = world.Find(c.object)->GetComponent<Collider>();
    // A failure inside ExpectNear is reported at the helper's own lines, so the trace is what
    // names the object.
    SCOPED_TRACE(c.object);
    ExpectNear(collider->ClosestPoint(c.point), c.expected, 1e-4f);
  }
}

TEST_F(QueryTest, OverlapSphereFindsTouchingCollidersByLayerAndTriggerChoice) {
  Box("near", Vec3(1, 0, 0));
  Box("trigger", Vec3(-1, 0, 0), Vec3::One(), true);
  Box("far", Vec3(5, 0, 0));
  Box("other layer", Vec3(0, 1, 0)).SetLayer(4);
  auto names = [](const std::vector<Collider*>& colliders) {
    std::vector<std::string> result;
    for (const Collider* collider : colliders) result.push_back(collider->object().name());
    return result;
  };
  using Names = std::vector<std::string>;
  // The faces of the first, second and fourth box are 0.5 from the origin, within the radius of
  // 0.6, while "far" begins at 4.5. The lists are compared in order, which here is the order of
  // creation.
  EXPECT_EQ(names(physics.OverlapSphere(Vec3::Zero(), 0.6f)),
            (Names{"near", "trigger", "other layer"}));
  EXPECT_EQ(names(physics.OverlapSphere(Vec3::Zero(), 0.6f, ~(1u << 4), TriggerHits::Ignore)),
            (Names{"near"}));
  // This sphere reaches 4.4 + 0.15 = 4.55, past the face at 4.5. The next one spans 2.6 to 3.4
  // along x, in the gap between "near", which ends at 1.5, and "far".
  EXPECT_TRUE(physics.CheckSphere(Vec3(4.4f, 0, 0), 0.15f));
  EXPECT_FALSE(physics.CheckSphere(Vec3(3, 0, 0), 0.4f));
  EXPECT_FALSE(physics.CheckSphere(Vec3(0, 1, 0), 0.1f, 1u << 0)) << "layer 4 is masked out";
}

TEST_F(QueryTest, QueriesSeeTransformsMovedThisFrameAndLayersChangedSince) {
  Object& box = Box("box", Vec3(0, 0, 5));
  harness.RunFrames(2);
  // No frame runs between this move and the ray, so the query has to see the new place by itself:
  // the near face is at 10 - 0.5 = 9.5, where the old one was at 4.5.
  box.transform().SetPosition(Vec3(0, 0, 10));
  const auto moved = physics.Raycast(Vec3::Zero(), Vec3::Forward());
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved->distance, 9.5f, 1e-3);
  box.SetLayer(6);
  EXPECT_FALSE(physics.Raycast(Vec3::Zero(), Vec3::Forward(), 100, 1u << 0));
  EXPECT_TRUE(physics.Raycast(Vec3::Zero(), Vec3::Forward(), 100, 1u << 6));
}

TEST_F(QueryTest, MalformedMeshIsRefusedWithItsObjectNamedAndTheOldMeshKept) {
  MeshCollider& mesh = QuadObject("painted");
  struct Case {
    MeshData mesh;
    const char* message;
  };
  // Each row breaks one rule: an index beyond the last position, which is 2 here; an index count
  // that is not a multiple of 3; texture coordinates that are given but not one for each position.
  const Case cases[] = {
      {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {0, 1, 7}}, "index 7 at 2 is past the 3 positions"},
      {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {0, 1}}, "2 indices do not make whole triangles"},
      {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0}}, {0, 1, 2}},
       "1 texture coordinates for 3 positions"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(mesh.SetMesh(c.mesh));
    EXPECT_TRUE(harness.log().ContainsError(std::string("'painted'"))) << c.message;
    EXPECT_TRUE(harness.log().ContainsError(c.message)) << c.message;
  }
  // Six indices are the quad's two triangles. A refused mesh must leave both the stored data and
  // the shape that rays meet as they were.
  EXPECT_EQ(mesh.mesh().indices.size(), 6u);
  EXPECT_TRUE(physics.Raycast(Vec3(0, 0, -5), Vec3::Forward()));
}

}  // namespace
}  // namespace engine::test
