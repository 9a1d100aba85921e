#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics3d/MeshData.h"

namespace engine {

struct QMesh;

// Indexed triangles with per-vertex normals, texture coordinates and optional colours. Every
// attribute list is either empty or as long as `positions`; indices are three per triangle.
class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;

  // From a decoded letter mesh.
  static std::shared_ptr<Mesh> FromQMesh(const QMesh& source);
  // A .qmesh file's bytes; nothing (and `source` and the place logged) when they are no mesh.
  static std::shared_ptr<Mesh> DecodeQMesh(std::string_view bytes, std::string_view source);

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  // Area-weighted smooth normals from the triangles.
  void RecalculateNormals();
  Bounds bounds() const;
  // The attribute lists have matching lengths and every index names a vertex.
  bool IsValid() const;
  // The triangles as mesh colliders take them.
  MeshData ToMeshData() const;

  // Code that changes the lists in place calls this, so the renderers drawing the mesh build it
  // again.
  void MarkChanged() { ++version_; }
  uint64_t version() const { return version_; }

 private:
  uint64_t version_ = 0;
};

}  // namespace engine
