/*
 * Builds a ribbon mesh along a loaded path and checks its size, edges, normals and texture
 * coordinates. The ribbon hands its mesh to the MeshFilter on the same object, and the test reads
 * it there after one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/path/Path.h"
#include "engine/path/PathRibbon.h"
#include "engine/path/RegisterPathComponents.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/ExpectNear.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

using testing::ExpectNear;
constexpr float kRibbonTolerance = 1e-3f;

// A strip two wide along the square loop of "PathLoop" (10 a side, from (100, 0, 0)), lifted a
// little, with its texture repeating every 4 units.
TEST(PathRibbonTest, LaysAFlatStripAlongThePathInItsObjectsSpace) {
  RegisterPathComponents();
  testing::World::Options options;
  options.assetRoots = {std::filesystem::path(QUILLORA_SOURCE_DIR) / "tests/engine/path"};
  testing::World harness(options);
  ASSERT_TRUE(harness.LoadScene("PathLoop"));
  Object& strip = harness.world().CreateObject("Strip");
  // Standing at the start of the path, the strip should have its first cross-section around its
  // own origin.
  strip.transform().SetPosition({100, 0, 0});
  auto& filter = strip.AddComponent<MeshFilter>();
  auto& ribbon = strip.AddComponent<PathRibbon>();
  ribbon.path = harness.world().Find("Road")->GetComponent<Path>();
  ribbon.width = 2;
  ribbon.lift = 0.1f;
  ribbon.tileLength = 4;
  ribbon.spacing = 1;
  harness.RunFrames(1);

  const std::shared_ptr<Mesh> mesh = filter.GetMesh();
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(mesh->IsValid());
  // 40 units with a section each unit need 41 sections, as both ends count; the 40 gaps hold two
  // triangles each.
  ASSERT_EQ(mesh->vertexCount(), 82u) << "41 cross-sections of two";
  EXPECT_EQ(mesh->triangleCount(), 80u);
  // Travel starts along +x, so the left edge is towards +z.
  ExpectNear(mesh->positions[0], {0, 0.1f, 1}, kRibbonTolerance);
  ExpectNear(mesh->positions[1], {0, 0.1f, -1}, kRibbonTolerance);
  // Vertices come in pairs, the left edge at the even index and the right edge after it.
  for (size_t i = 0; i < mesh->vertexCount(); i += 2) {
    EXPECT_NEAR(mesh->positions[i].y, 0.1f, kRibbonTolerance) << i;
    EXPECT_NEAR((mesh->positions[i] - mesh->positions[i + 1]).Magnitude(), 2, kRibbonTolerance)
        << i;
    ExpectNear(mesh->normals[i], Vec3::Up(), kRibbonTolerance);
  }
  // The last section repeats the first one's place with its own vertices, so the texture can end
  // at 10 where it began at 0.
  ExpectNear(mesh->positions[80], mesh->positions[0], kRibbonTolerance);  // the loop closes
  EXPECT_FLOAT_EQ(mesh->uvs[1].x, 1);
  EXPECT_FLOAT_EQ(mesh->uvs[81].y, 10) << "40 units of path, a repeat every 4";
}

}  // namespace
}  // namespace engine
