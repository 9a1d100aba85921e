#include "engine/physics3d/MeshEdges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/math/Vec3.h"

namespace engine {
namespace {

// Triangles meeting at less than this angle form one surface.
const float kFoldCosine = std::cos(5.0f * 3.14159265f / 180.0f);

Vec3 Position(const std::vector<float>& vertices, int index) {
  return {vertices[3 * index], vertices[3 * index + 1], vertices[3 * index + 2]};
}

Vec3 UnitNormal(const std::vector<float>& vertices, const std::vector<int>& indices, size_t t) {
  const Vec3 a = Position(vertices, indices[3 * t]);
  return Vec3::Cross(Position(vertices, indices[3 * t + 1]) - a,
                     Position(vertices, indices[3 * t + 2]) - a)
      .Normalized();
}

// One id per distinct position, so that triangles with corners of their own still meet.
std::vector<int> WeldedIds(const std::vector<float>& vertices) {
  std::map<std::array<float, 3>, int> ids;
  std::vector<int> welded(vertices.size() / 3);
  for (size_t i = 0; i < welded.size(); ++i) {
    const std::array<float, 3> key{vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]};
    welded[i] = ids.emplace(key, static_cast<int>(ids.size())).first->second;
  }
  return welded;
}

}  // namespace

void MeshEdges::Build(const std::vector<float>& vertices, const std::vector<int>& indices) {
  const std::vector<int> welded = WeldedIds(vertices);
  const size_t triangles = indices.size() / 3;
  neighbours_.assign(indices.size(), -1);
  // The first edge slot seen for each pair of corners, waiting for its twin.
  std::unordered_map<uint64_t, int> open;
  for (size_t slot = 0; slot < 3 * triangles; ++slot) {
    const size_t t = slot / 3;
    const int from = welded[indices[slot]];
    const int to = welded[indices[3 * t + (slot + 1) % 3]];
    if (from == to) continue;
    const uint64_t key = (static_cast<uint64_t>(std::min(from, to)) << 32) |
                         static_cast<uint32_t>(std::max(from, to));
    const auto [it, first] = open.emplace(key, static_cast<int>(slot));
    if (first) continue;
    // A third triangle on one edge is left with the mesh ending there.
    if (it->second < 0) continue;
    neighbours_[slot] = it->second / 3;
    neighbours_[it->second] = static_cast<int>(t);
    it->second = -1;
  }
  Update(vertices, indices);
}

void MeshEdges::Update(const std::vector<float>& vertices, const std::vector<int>& indices) {
  const size_t triangles = indices.size() / 3;
  std::vector<Vec3> normals(triangles);
  for (size_t t = 0; t < triangles; ++t) normals[t] = UnitNormal(vertices, indices, t);
  masks_.assign(triangles, 0);
  for (size_t slot = 0; slot < 3 * triangles; ++slot) {
    const int neighbour = neighbours_[slot];
    const Vec3& normal = normals[slot / 3];
    const bool real = neighbour < 0 || normal == Vec3::Zero() ||
                      Vec3::Dot(normal, normals[neighbour]) < kFoldCosine;
    if (real) masks_[slot / 3] |= static_cast<uint8_t>(1u << (slot % 3));
  }
}

}  // namespace engine
