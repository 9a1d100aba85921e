#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Vec2.h"

namespace assetgen {

using Triangle = std::array<std::uint32_t, 3>;

// The cleaned, classified input and the triangles that fill it. Triangles index `points` and are
// counter-clockwise (y up).
struct Triangulation {
  std::vector<Vec2> points;
  // Closed loops of point indices: outer loops run counter-clockwise, holes clockwise, so the
  // filled region is always on the left of each edge.
  std::vector<std::vector<std::uint32_t>> loops;
  std::vector<Triangle> triangles;
};

// Fills polygons with holes: contours in any orientation, told apart as outer boundaries and holes
// by how deeply they nest (an island inside a hole is an outer boundary again). Each hole is
// bridged into its outer loop, then the merged loop is ear-clipped.
class Triangulator {
 public:
  static Triangulation Run(const std::vector<Contour>& contours);
};

}  // namespace assetgen
