/*
 * Builds triangle meshes in code by appending positions, normals, uvs and indices to a fresh Mesh.
 * Flat shapes go through AddFace, which gives each face four vertices of its own; round ones push
 * rows of vertices from bottom to top and let AddGridIndices join them, with AddDisc closing flat
 * ends. The three vertex arrays grow in step, so one index reads all of them, and grid vertices go
 * in before discs because the grid's indices start at 0. ByName is the way in from text: it picks
 * a default shape, or parses a size and has SizedSolid fit a solid to it.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {
namespace {

// A flat face from its corners in the order bottom-left, top-left, top-right, bottom-right as
// seen from outside, which is how the letter meshes wind their triangles.
void AddFace(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
             const Vec3& normal) {
  // Read before the corners go in, so the indices point at this face: a box's second face starts
  // at 4 and gets 4, 5, 6 and 4, 6, 7.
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
  // A row holds one vertex more than it has columns. With 12 columns the stride is 13, so row 1,
  // column 2 from a first of 0 gives a = 15 and the triangles 15, 28, 29 and 15, 29, 16. The
  // corners go round in the same order as AddFace's four.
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

// A flat round cap at height y, facing up above the origin and down below it.
void AddDisc(Mesh& mesh, float y, float radius, int segments) {
  const Vec3 normal = y > 0 ? Vec3::Up() : Vec3::Down();
  const auto centre = static_cast<uint32_t>(mesh.positions.size());
  mesh.positions.push_back({0, y, 0});
  mesh.normals.push_back(normal);
  mesh.uvs.push_back({0.5f, 0.5f});
  // One rim vertex more than there are segments: the last lies on the first, so rim + 1 below
  // needs no wrap-around. 12 segments add 14 vertices, centre included, and 12 triangles.
  for (int segment = 0; segment <= segments; ++segment) {
    const float around = kTau * static_cast<float>(segment) / segments;
    mesh.positions.push_back({std::cos(around) * radius, y, std::sin(around) * radius});
    mesh.normals.push_back(normal);
    mesh.uvs.push_back({0.5f + 0.5f * std::cos(around), 0.5f + 0.5f * std::sin(around)});
  }
  for (int segment = 0; segment < segments; ++segment) {
    const uint32_t rim = centre + 1 + static_cast<uint32_t>(segment);
    mesh.indices.insert(mesh.indices.end(), {centre, rim, rim + 1});
  }
}

// Stretches a shape by `scale` per axis; normals take the inverse, so they stay perpendicular.
std::shared_ptr<Mesh> Stretched(std::shared_ptr<Mesh> mesh, const Vec3& scale) {
  // Changes the mesh it is given and returns the same one; SizedSolid passes a newly made shape
  // each time.
  for (Vec3& position : mesh->positions) position = position * scale;
  // Scale (2, 1, 1) turns the normal (0.707, 0.707, 0) into (0.447, 0.894, 0), still at right
  // angles to the slope (1, -1, 0), which has become (2, -1, 0). A zero in the scale would divide
  // by zero; ParseSize lets none through.
  for (Vec3& normal : mesh->normals)
    normal = Vec3{normal.x / scale.x, normal.y / scale.y, normal.z / scale.z}.Normalized();
  return mesh;
}

// "W H D": three positive numbers.
std::optional<Vec3> ParseSize(std::string_view text) {
  float values[3];
  const char* at = text.data();
  const char* end = text.data() + text.size();
  // from_chars does not skip leading spaces, so the inner loop does. A tab or a leading plus sign
  // makes the parse fail.
  for (float& value : values) {
    while (at < end && *at == ' ') ++at;
    const auto [next, error] = std::from_chars(at, end, value);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || !std::isfinite(value) || value <= 0) return std::nullopt;
    at = next;
  }
  // Text after the third number fails the whole size, even a single trailing space.
  if (at != end) return std::nullopt;
  return Vec3{values[0], values[1], values[2]};
}

// A solid filling a box of `size` about the origin.
std::shared_ptr<Mesh> SizedSolid(std::string_view shape, const Vec3& size) {
  if (shape == "box") return Primitives::Box(size);
  // Radius 0.5 makes the sphere 1 across, and the cylinder and cone below are 1 wide and 1 high,
  // so the size itself serves as the scale.
  if (shape == "sphere") return Stretched(Primitives::Sphere(0.5f), size);
  if (shape == "cylinder") return Stretched(Primitives::Cylinder(0.5f, 1.0f), size);
  if (shape == "cone") return Stretched(Primitives::Cone(0.5f, 1.0f), size);
  if (shape == "capsule") {
    // The height is built in rather than stretched, so the ends are not drawn out along y. Size
    // (2, 3, 1) gives radius 0.5, height 3 and the scale (2, 1, 1): 2 wide, 3 high, 1 deep.
    const float radius = std::min({size.x, size.y, size.z}) * 0.5f;
    return Stretched(Primitives::Capsule(radius, size.y),
                     {size.x * 0.5f / radius, 1.0f, size.z * 0.5f / radius});
  }
  return nullptr;
}

}  // namespace

// Uses 24 vertices, not 8, since a corner where three faces meet needs three different normals.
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

// Rings climb from the bottom pole to the top one, and both segments and rings must be at least 1
// because they divide. The column at a full turn repeats the first one's positions so u can reach
// 1 there instead of jumping back to 0. The defaults give 13 x 9 = 117 vertices.
std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "sphere";
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = kTau * static_cast<float>(segment) / segments;
      // On a unit sphere the normal is also the point itself, so the position is just this times
      // the radius.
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
  // The caps bring their own rim vertices instead of sharing the side's, which keeps the edge
  // sharp. AddDisc picks the normal from the sign of y, so the height must be above zero.
  for (const float y : {-half, half}) AddDisc(*mesh, y, radius, segments);
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "capsule";
  // Keeps the straight part from going negative, which would push the two ends into each other. At
  // exactly the diameter the shape is a sphere.
  height = std::max(height, 2 * radius);
  const float straight = height * 0.5f - radius;
  // The lower end's rings up to its equator, then the upper end's from its equator: the two
  // equators are the straight part's bottom and top.
  for (int row = 0; row <= 2 * rings + 1; ++row) {
    // Both equators use the same ring number, so the angle stands still for one row while y jumps.
    // With 4 rings, rows 4 and 5 are both ring 4, at -straight and +straight.
    const bool upper = row > rings;
    const int ring = upper ? row - 1 : row;
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / (2 * rings);
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = kTau * static_cast<float>(segment) / segments;
      const Vec3 normal{std::sin(polar) * std::cos(around), -std::cos(polar),
                        std::sin(polar) * std::sin(around)};
      const Vec3 position = normal * radius + Vec3{0, upper ? straight : -straight, 0};
      mesh->positions.push_back(position);
      mesh->normals.push_back(normal);
      // v follows height, not row number, so a texture is not squeezed on the straight part: at
      // the default size the equators, at y = -0.5 and 0.5, get 0.25 and 0.75.
      mesh->uvs.push_back({static_cast<float>(segment) / segments, position.y / height + 0.5f});
    }
  }
  AddGridIndices(*mesh, 0, segments, 2 * rings + 1);
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "cone";
  const float half = height * 0.5f;
  // The tip has a vertex per segment, so each side keeps the normal of its own slope.
  for (int row = 0; row <= 1; ++row) {
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = kTau * static_cast<float>(segment) / segments;
      const Vec3 rim{std::cos(around), 0, std::sin(around)};
      mesh->positions.push_back(row ? Vec3{0, half, 0} : rim * radius + Vec3{0, -half, 0});
      // The side runs inwards by the radius while it rises by the height, so its normal leans the
      // other way round: height outwards, radius up. The defaults give 0.894 outwards and 0.447
      // up.
      mesh->normals.push_back((rim * height + Vec3{0, radius, 0}).Normalized());
      mesh->uvs.push_back({static_cast<float>(segment) / segments, static_cast<float>(row)});
    }
  }
  // Both upper corners of a cell sit at the tip, so the first triangle of each has no area and the
  // second forms the side.
  AddGridIndices(*mesh, 0, segments, 1);
  AddDisc(*mesh, -half, radius, segments);
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Plane(float size, int cells) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "plane";
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      // The uv doubles as the position, shifted by half to centre the plane. By default the 121
      // vertices stand 1 unit apart from -5 to 5.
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

std::shared_ptr<Mesh> Primitives::ByName(std::string_view name) {
  if (name == "box") return Box();
  if (name == "sphere") return Sphere();
  if (name == "cylinder") return Cylinder();
  if (name == "capsule") return Capsule();
  if (name == "cone") return Cone();
  if (name == "plane") return Plane();
  if (name == "quad") return Quad();
  // Only the first space splits the name, so "box 2 1 3" becomes "box" and "2 1 3". Sized planes
  // and quads come back null, as SizedSolid does not know them.
  const size_t space = name.find(' ');
  if (space == std::string_view::npos) return nullptr;
  const std::optional<Vec3> size = ParseSize(name.substr(space + 1));
  std::shared_ptr<Mesh> mesh = size ? SizedSolid(name.substr(0, space), *size) : nullptr;
  // Replaces the plain shape name with the full text, so meshes of different sizes can be told
  // apart by name.
  if (mesh) mesh->name = std::string(name);
  return mesh;
}

}  // namespace engine
