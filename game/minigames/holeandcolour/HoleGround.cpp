/*
 * Builds a flat square with a round hole as one mesh, for both drawing and collision. Rays from
 * the hole's centre give pairs of vertices, one on the rim and one on the square's edge, and the
 * wedge between neighbouring rays is filled with triangles. Corners that fall inside a wedge get
 * vertices of their own, so the outline stays square.
 */
#include "game/minigames/holeandcolour/HoleGround.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The angle of `to` seen from `from`, in [0, tau).
float AngleFrom(const engine::Vec3& from, const engine::Vec3& to) {
  // atan2 gives negative angles below the x axis, while the wedges count from 0 to tau: straight
  // down z is -1.57 and becomes 4.71.
  const float angle = std::atan2(to.z - from.z, to.x - from.x);
  return angle < 0 ? angle + kTau : angle;
}

// Where the ray from `from` along `direction` leaves the square of half edge `half`.
engine::Vec3 Edge(const engine::Vec3& from, const engine::Vec3& direction, float half) {
  // The nearest side the ray heads for wins. From x 2 with half 6, a ray along +x travels 4 and
  // one along -x travels 8. Directions almost parallel to a side skip it, which avoids dividing by
  // nearly zero. The start must lie inside the square.
  float t = std::numeric_limits<float>::max();
  if (direction.x > 1e-6f) t = std::min(t, (half - from.x) / direction.x);
  if (direction.x < -1e-6f) t = std::min(t, (-half - from.x) / direction.x);
  if (direction.z > 1e-6f) t = std::min(t, (half - from.z) / direction.z);
  if (direction.z < -1e-6f) t = std::min(t, (-half - from.z) / direction.z);
  return from + direction * t;
}

uint32_t Add(engine::Mesh& mesh, const engine::Vec3& position, float size) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(engine::Vec3::Up());
  // Texture coordinates run from 0 to 1 across the square: for size 12, x -6 gives 0 and x 6 gives
  // 1.
  mesh.uvs.push_back({position.x / size + 0.5f, position.z / size + 0.5f});
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Facing up, as the plane primitive's triangles do.
void Triangle(engine::Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const engine::Vec3 ab = mesh.positions[b] - mesh.positions[a];
  const engine::Vec3 ac = mesh.positions[c] - mesh.positions[a];
  // This is the y part of the cross product of ab and ac; when it is negative the triangle faces
  // down, and swapping two corners turns it over.
  if (ab.z * ac.x - ab.x * ac.z < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

}  // namespace

void HoleGround::OnCreate() {
  // The hole's height is dropped below, so the ground stays flat at y 0. With no holeCenter the
  // hole is at the origin.
  const engine::Vec3 hole =
      holeCenter ? transform().InverseTransformPoint(holeCenter->position()) : engine::Vec3::Zero();
  std::shared_ptr<engine::Mesh> ground = Build(size, {hole.x, 0, hole.z}, holeRadius, rimVertices);
  if (auto* filter = object().GetComponent<engine::MeshFilter>()) filter->SetMesh(ground);
  if (auto* collider = object().GetComponent<engine::MeshCollider>())
    collider->SetMesh(ground->ToMeshData());
}

std::shared_ptr<engine::Mesh> HoleGround::Build(float size, const engine::Vec3& hole, float radius,
                                                int rim) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "hole ground";
  const float half = size / 2;
  const int count = std::max(8, rim);
  std::vector<uint32_t> rims;
  std::vector<uint32_t> edges;
  for (int i = 0; i < count; ++i) {
    const float angle = kTau * static_cast<float>(i) / static_cast<float>(count);
    const engine::Vec3 along{std::cos(angle), 0, std::sin(angle)};
    rims.push_back(Add(*mesh, hole + along * radius, size));
    edges.push_back(Add(*mesh, Edge(hole, along, half), size));
  }
  // Seen from any point inside the square these come in rising angle, so a wedge holding two of
  // them still gets its fan in order.
  const std::array<engine::Vec3, 4> corners{
      engine::Vec3{half, 0, half}, {-half, 0, half}, {-half, 0, -half}, {half, 0, -half}};
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    const float from = kTau * static_cast<float>(i) / static_cast<float>(count);
    // Uses i + 1 and not the wrapped index, so the last wedge ends at tau instead of 0.
    const float to = kTau * static_cast<float>(i + 1) / static_cast<float>(count);
    // The edge from this ray to the next, through the corners between them.
    std::vector<uint32_t> fan{edges[i]};
    for (const engine::Vec3& corner : corners) {
      const float angle = AngleFrom(hole, corner);
      // A corner that lies on a ray already has that ray's edge vertex. With a centred hole and 64
      // rays, the corner at 45 degrees is on ray 8 and is not added twice.
      if (angle > from + 1e-5f && angle < to - 1e-5f) fan.push_back(Add(*mesh, corner, size));
    }
    fan.push_back(edges[next]);
    for (size_t k = 0; k + 1 < fan.size(); ++k) Triangle(*mesh, rims[i], fan[k], fan[k + 1]);
    Triangle(*mesh, rims[i], edges[next], rims[next]);
  }
  return mesh;
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
