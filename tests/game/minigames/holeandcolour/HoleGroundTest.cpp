#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"
#include "game/minigames/holeandcolour/HoleGround.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

// The scene's ground: 16 across, the hole of radius 0.8 starting at z = -1.861, moving within
// 4.6 of the origin each way.
constexpr float kSize = 16;
constexpr float kRadius = 0.8f;
constexpr float kLimit = 4.6f;
const engine::Vec3 kStart{0, 0, -1.861f};

// Upward area of every triangle's top face; a folded one turns negative.
float SmallestArea(const engine::Mesh& mesh) {
  float smallest = 1e9f;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const engine::Vec3 a = mesh.positions[mesh.indices[i]];
    const engine::Vec3 ab = mesh.positions[mesh.indices[i + 1]] - a;
    const engine::Vec3 ac = mesh.positions[mesh.indices[i + 2]] - a;
    smallest = std::min(smallest, ab.z * ac.x - ab.x * ac.z);
  }
  return smallest;
}

TEST(HoleGroundTest, TheGroundCoversTheSquareButTheHoleAndHasItsRimAtTheRadius) {
  const auto mesh = HoleGround::Build(kSize, kStart, kRadius, 64);
  ASSERT_TRUE(mesh->IsValid());
  float area = 0;
  int rim = 0;
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    const engine::Vec3 a = mesh->positions[mesh->indices[i]];
    const engine::Vec3 ab = mesh->positions[mesh->indices[i + 1]] - a;
    const engine::Vec3 ac = mesh->positions[mesh->indices[i + 2]] - a;
    area += (ab.z * ac.x - ab.x * ac.z) / 2;
  }
  for (const engine::Vec3& corner : mesh->positions)
    rim += std::abs((corner - kStart).Magnitude() - kRadius) < 1e-4f;
  EXPECT_EQ(rim, 64);
  // The square less the rim's 64-gon.
  const float polygon = 32 * kRadius * kRadius * std::sin(2 * 3.14159265f / 64);
  EXPECT_NEAR(area, kSize * kSize - polygon, 1e-2f);
  EXPECT_GT(SmallestArea(*mesh), 0);
}

// The hole's rim moves with it and nothing else does: wherever it goes in its area, no triangle
// turns over onto the hole.
TEST(HoleGroundTest, NoTriangleFoldsWhereverTheHoleGoesInItsArea) {
  const auto start = HoleGround::Build(kSize, kStart, kRadius, 64);
  for (float x = -kLimit; x <= kLimit + 1e-3f; x += kLimit / 4) {
    for (float z = -kLimit; z <= kLimit + 1e-3f; z += kLimit / 4) {
      engine::Mesh moved = *start;
      const engine::Vec3 to{x, 0, z};
      for (engine::Vec3& corner : moved.positions)
        if ((corner - kStart).Magnitude() < kRadius + 0.05f) corner += to - kStart;
      EXPECT_GT(SmallestArea(moved), 0) << "with the hole at " << x << ", " << z;
    }
  }
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
