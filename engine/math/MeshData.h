#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// Bare triangles, as a render mesh hands them to a mesh collider: three indices per triangle
// into positions, and one texture coordinate per position (or none).
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
};

}  // namespace engine
