#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Which triangle edges of a mesh are real edges for contacts: where the mesh ends or folds.
// The seams between the triangles of one smooth surface are not, and contacts found on them
// push along the triangle's face instead, so that bodies slide over them without catching.
class MeshEdges {
 public:
  // Edge i of a triangle runs from its corner i to corner i + 1; its bit is 1 << i.
  static constexpr uint8_t kAllEdges = 0b111;

  // Finds each triangle's neighbour across each edge, matching corners by position, and marks
  // the edges. `vertices` holds x, y, z per position.
  void Build(const std::vector<float>& vertices, const std::vector<int>& indices);
  // Marks the edges again for corners that moved, the triangles being the same.
  void Update(const std::vector<float>& vertices, const std::vector<int>& indices);

  // One mask of real edges per triangle.
  const std::vector<uint8_t>& masks() const { return masks_; }

 private:
  std::vector<int> neighbours_;  // three per triangle; -1 where the mesh ends
  std::vector<uint8_t> masks_;
};

}  // namespace engine
