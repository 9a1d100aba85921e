/*
 * Checks that a sprite's tight outline becomes a flat mesh, that the mesh can be turned about a
 * point, and that rays hit it just where the sprite is opaque. A ring-shaped sprite feeds the
 * tests, because its hole shows whether inner edges survive the conversion. The outline computed
 * from the same sprite serves as the reference for the mesh, and the last test passes the mesh on
 * to a collider and casts rays at it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/testing/ExpectNear.h"
#include "engine/testing/World.h"
#include "game/trace/SpriteToMesh.h"

namespace {

// An "O": a 40×40 square with a 20×20 hole in the middle, inside a transparent 64×64 texture.
std::shared_ptr<engine::Sprite> Ring() {
  auto texture = std::make_shared<engine::Texture>(64, 64);
  texture->Fill({0, 0, 0, 0});
  for (int y = 12; y < 52; ++y) {
    for (int x = 12; x < 52; ++x) {
      // The upper bounds are exclusive, so the hole covers 22 to 41 and leaves a band 10 pixels
      // wide on each side.
      const bool hole = x >= 22 && x < 42 && y >= 22 && y < 42;
      if (!hole) texture->SetPixel(x, y, {255, 255, 255, 255});
    }
  }
  return engine::Sprite::FromTexture(texture, "ring");
}

TEST(SpriteToMesh, MeshMatchesTheSpriteOneToOne) {
  const auto sprite = Ring();
  const engine::SpriteGeometry outline = engine::SpriteGeometry::Tight(*sprite);
  const auto mesh = SpriteToMesh().ConvertSpriteToMesh(*sprite);
  // The sizes are asserted before the loops, which use one index for both containers.
  ASSERT_EQ(mesh->positions.size(), outline.vertices.size());
  ASSERT_FALSE(mesh->positions.empty());
  ASSERT_EQ(mesh->indices.size(), outline.triangles.size());
  for (size_t i = 0; i < outline.vertices.size(); ++i) {
    EXPECT_EQ(mesh->positions[i], (engine::Vec3{outline.vertices[i].x, outline.vertices[i].y, 0}));
    EXPECT_EQ(mesh->uvs[i], outline.uv[i]);
  }
  for (size_t i = 0; i < outline.triangles.size(); ++i)
    EXPECT_EQ(mesh->indices[i], outline.triangles[i]);
  EXPECT_TRUE(mesh->IsValid());
}

TEST(SpriteToMesh, TurnsEveryVertexAboutTheCentre) {
  const auto sprite = Ring();
  const auto flat = SpriteToMesh().ConvertSpriteToMesh(*sprite);
  const engine::Quat rotation = engine::Quat::Euler(90, 0, 180);
  // A centre away from the origin tells turning about the centre apart from turning about the
  // origin; with a zero centre both give the same points.
  const engine::Vec3 center{1, 2, 3};
  const auto turned = SpriteToMesh().ConvertSpriteToMesh(*sprite, rotation, center);
  ASSERT_EQ(turned->positions.size(), flat->positions.size());
  for (size_t i = 0; i < flat->positions.size(); ++i)
    engine::testing::ExpectNear(turned->positions[i],
                                rotation * (flat->positions[i] - center) + center, 1e-5f);
  // Laid flat: (x, y) goes to (-x, 0, -y) about the origin.
  const auto laid = SpriteToMesh().ConvertSpriteToMesh(*sprite, rotation, engine::Vec3::Zero());
  engine::testing::ExpectNear(
      laid->positions[0], (engine::Vec3{-flat->positions[0].x, 0, -flat->positions[0].y}), 1e-5f);
  EXPECT_EQ(turned->uvs, flat->uvs);
}

TEST(SpriteToMesh, RaysThroughTransparentPixelsMissTheMesh) {
  engine::testing::World harness;
  engine::Object& plane = harness.world().CreateObject("Plane");
  auto& collider = plane.AddComponent<engine::MeshCollider>();
  ASSERT_TRUE(collider.SetMesh(SpriteToMesh().ConvertSpriteToMesh(*Ring())->ToMeshData()));
  auto& physics = engine::PhysicsWorld::Install(harness.world());
  auto rayAt = [&](float x, float y) {
    // The mesh lies at z = 0, so a ray from z = -5 with length 10 crosses it halfway.
    return physics.Raycast({x, y, -5}, engine::Vec3::Forward(), 10);
  };
  // World units: the ring spans -0.2..0.2, its hole -0.1..0.1.
  EXPECT_FALSE(rayAt(0, 0)) << "inside the closed loop";
  EXPECT_FALSE(rayAt(0.25f, 0)) << "outside the letter";
  EXPECT_FALSE(rayAt(-0.3f, 0.3f)) << "in the texture's corner";
  const auto hit = rayAt(0.15f, 0);
  ASSERT_TRUE(hit);
  // The 40-pixel ring spans 0.4 units, so 0.15 units are 15 pixels. Counted from the texture's
  // middle at 32, that is 47 / 64, or about 0.734.
  EXPECT_NEAR(hit->textureCoord.x, (32 + 15) / 64.0f, 1e-4f);
  EXPECT_NEAR(hit->textureCoord.y, 0.5f, 1e-4f);
}

}  // namespace
