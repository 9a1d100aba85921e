/*
 * Builds positions, normals, uvs and indices straight into a fresh Mesh. Flat faces go through
 * AddFace, which gives each face four vertices of its own, while the curved sides and the plane
 * are laid out as rows of a grid whose triangles AddGridIndices joins. Both helpers append, so a
 * mesh can be put together from several pieces as long as each piece's indices are offset by the
 * vertices already there. ByName maps a text name to a shape built with its default arguments.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A flat face from its corners in the order bottom-left, top-left, top-right, bottom-right as
// seen from outside, which is how the letter meshes wind their triangles.
void AddFace(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
             const Vec3& normal) {
  // Must be taken before the corners are pushed, so the indices land on this face's own vertices:
  // the second face of a box gets first = 4 and indices 4, 5, 6, 4, 6, 7.
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  const Vec3 corners[] = {a, b, c, d};
  const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    mesh.positions.push_back(corners[i]);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uvs[i]);
  }
  for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + index);
}

// Triangles of a grid of (columns + 1) x (rows + 1) vertices laid out row by row.
void AddGridIndices(Mesh& mesh, uint32_t first, int columns, int rows) {
  // A row has one more vertex than it has cells. With 12 columns the stride is 13, and the first
  // cell joins 0, 13, 14 and 0, 14, 1.
  const auto stride = static_cast<uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint32_t a = first + static_cast<uint32_t>(row) * stride + column;
      for (uint32_t index : {a, a + stride, a + stride + 1, a, a + stride + 1, a + 1})
        mesh.indices.push_back(index);
    }
  }
}

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

}  // namespace

// Each corner is stored three times, once for each face normal that meets there, giving 24
// vertices and 36 indices.
std::shared_ptr<Mesh> Primitives::Box(const Vec3& size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "box";
  const Vec3 h = size * 0.5f;
  AddFace(*mesh, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z},
          Vec3::Back());
  AddFace(*mesh, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z},
          Vec3::Forward());
  AddFace(*mesh, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z},
          Vec3::Left());
  AddFace(*mesh, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z},
          Vec3::Right());
  AddFace(*mesh, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z},
          Vec3::Up());
  AddFace(*mesh, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z},
          Vec3::Down());
  return mesh;
}

// Both counts must be at least 1, since they divide the angles and uvs. The defaults give 13 x 9 =
// 117 vertices.
std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "sphere";
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
    // The extra last column repeats the positions of the first with u = 1 instead of 0, so a
    // texture does not run backwards across the seam.
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = kTau * static_cast<float>(segment) / segments;
      // The negated cosine puts ring 0 at the bottom pole, so v grows upwards. The vector has unit
      // length, so it serves as the normal and, scaled by the radius, as the position. At the
      // poles a whole ring shrinks to one point.
      const Vec3 normal{std::sin(polar) * std::cos(around), -std::cos(polar),
                        std::sin(polar) * std::sin(around)};
      mesh->positions.push_back(normal * radius);
      mesh->normals.push_back(normal);
      mesh->uvs.push_back(
          {static_cast<float>(segment) / segments, static_cast<float>(ring) / rings});
    }
  }
  AddGridIndices(*mesh, 0, segments, rings);
  return mesh;
}

// The side is a one-row grid with normals pointing straight out from the axis; the caps follow as
// fans around a centre vertex.
std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "cylinder";
  const float half = height * 0.5f;
  for (int row = 0; row <= 1; ++row) {
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = kTau * static_cast<float>(segment) / segments;
      const Vec3 normal{std::cos(around), 0, std::sin(around)};
      mesh->positions.push_back({normal.x * radius, row ? half : -half, normal.z * radius});
      mesh->normals.push_back(normal);
      mesh->uvs.push_back({static_cast<float>(segment) / segments, static_cast<float>(row)});
    }
  }
  AddGridIndices(*mesh, 0, segments, 1);
  // The caps repeat the rim positions because their normals point along y, while those of the side
  // are radial; sharing vertices would smooth the edge away.
  for (const float y : {-half, half}) {
    const Vec3 normal = y > 0 ? Vec3::Up() : Vec3::Down();
    const auto centre = static_cast<uint32_t>(mesh->positions.size());
    mesh->positions.push_back({0, y, 0});
    mesh->normals.push_back(normal);
    mesh->uvs.push_back({0.5f, 0.5f});
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = kTau * static_cast<float>(segment) / segments;
      mesh->positions.push_back({std::cos(around) * radius, y, std::sin(around) * radius});
      mesh->normals.push_back(normal);
      // Maps the rim to a circle inscribed in the texture: angle 0 gives (1, 0.5).
      mesh->uvs.push_back({0.5f + 0.5f * std::cos(around), 0.5f + 0.5f * std::sin(around)});
    }
    for (int segment = 0; segment < segments; ++segment) {
      const uint32_t rim = centre + 1 + static_cast<uint32_t>(segment);
      mesh->indices.insert(mesh->indices.end(), {centre, rim, rim + 1});
    }
  }
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Plane(float size, int cells) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "plane";
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      // The uv also places the vertex: at size 10, column 0 lies at x = -5 and column 10 at x = 5.
      // Zero cells would divide zero by zero.
      const Vec2 uv{static_cast<float>(column) / cells, static_cast<float>(row) / cells};
      mesh->positions.push_back({(uv.x - 0.5f) * size, 0, (uv.y - 0.5f) * size});
      mesh->normals.push_back(Vec3::Up());
      mesh->uvs.push_back(uv);
    }
  }
  AddGridIndices(*mesh, 0, cells, cells);
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Quad(float size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "quad";
  const float h = size * 0.5f;
  AddFace(*mesh, {-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}, Vec3::Back());
  return mesh;
}

// Names match exactly, case included. Each call builds a new mesh, and callers must handle the
// null result for an unknown name.
std::shared_ptr<Mesh> Primitives::ByName(std::string_view name) {
  if (name == "box") return Box();
  if (name == "sphere") return Sphere();
  if (name == "cylinder") return Cylinder();
  if (name == "plane") return Plane();
  if (name == "quad") return Quad();
  return nullptr;
}

}  // namespace engine
