#include <gtest/gtest.h>

#include <vector>

#include "engine/physics3d/MeshEdges.h"

namespace engine {
namespace {

// Two triangles sharing the edge from (0, 0, 0) to (0, 0, 1): one flat on x < 0 and one on
// x > 0 raised to `rise` at its far side, each with corners of its own.
std::vector<float> Hinge(float rise) {
  return {0, 0, 0, 0, 0, 1, -1, 0,    0,  // edge 0 is the shared one
          0, 0, 1, 0, 0, 0, 1,  rise, 0.5f};
}

const std::vector<int> kHingeIndices{0, 1, 2, 3, 4, 5};

TEST(MeshEdgesTest, SeamsOfAFlatSurfaceAreNotRealEdgesAndItsBorderIs) {
  MeshEdges edges;
  edges.Build(Hinge(0), kHingeIndices);
  ASSERT_EQ(edges.masks().size(), 2u);
  EXPECT_EQ(edges.masks()[0], 0b110) << "the seam, matched by position, and two border edges";
  EXPECT_EQ(edges.masks()[1], 0b110);
}

TEST(MeshEdgesTest, AFoldIsARealEdgeAndMovedCornersAreMarkedAgain) {
  MeshEdges edges;
  edges.Build(Hinge(0.05f), kHingeIndices);
  EXPECT_EQ(edges.masks()[0], 0b110) << "under 5 degrees still one surface";
  edges.Update(Hinge(0.5f), kHingeIndices);
  EXPECT_EQ(edges.masks()[0], 0b111);
  EXPECT_EQ(edges.masks()[1], 0b111);
}

TEST(MeshEdgesTest, AThirdTriangleOnOneEdgeLeavesItReal) {
  std::vector<float> vertices = Hinge(0);
  vertices.insert(vertices.end(), {0, 0, 0, 0, 0, 1, 0, 1, 0.5f});
  MeshEdges edges;
  edges.Build(vertices, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(edges.masks()[2], 0b111);
}

}  // namespace
}  // namespace engine
