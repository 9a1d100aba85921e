/*
 * Builds meshes from decoded .qmesh data and derives normals, bounds and collider data from their
 * lists. The lists are public and can be edited freely, so IsValid is the check to pass before
 * indexing by them. DecodeQMesh turns a decoding exception into a logged null, which callers have
 * to handle.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/QMesh.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::FromQMesh(const QMesh& source) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = source.name;
  mesh->positions.reserve(source.vertices.size());
  mesh->normals.reserve(source.vertices.size());
  mesh->uvs.reserve(source.vertices.size());
  for (const QMeshVertex& vertex : source.vertices) {
    mesh->positions.push_back({vertex.position[0], vertex.position[1], vertex.position[2]});
    mesh->normals.push_back({vertex.normal[0], vertex.normal[1], vertex.normal[2]});
    mesh->uvs.push_back({vertex.uv[0], vertex.uv[1]});
  }
  mesh->indices = source.indices;
  return mesh;
}

std::shared_ptr<Mesh> Mesh::DecodeQMesh(std::string_view bytes, std::string_view source) {
  try {
    return FromQMesh(
        QMesh::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, source));
  } catch (const QMeshError& error) {
    Log::Error(std::string("Mesh not loaded: ") + error.what());
    return nullptr;
  }
}

// Indices are used unchecked, so they must all name a vertex. version() stays as it was; a mesh
// already being drawn also needs MarkChanged.
void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3{});
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3& a = positions[indices[i]];
    // The cross product's length is twice the triangle's area, so summing it unnormalized gives
    // larger faces more weight.
    const Vec3 face = Vec3::Cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
    for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += face;
  }
  for (Vec3& normal : normals) normal = normal.Normalized();
}

Bounds Mesh::bounds() const {
  if (positions.empty()) return {};
  // Starts at a real vertex, since a box started at the origin would include the origin even for a
  // mesh far from it.
  Bounds box{positions.front(), Vec3{}};
  for (const Vec3& position : positions) box.Encapsulate(position);
  return box;
}

bool Mesh::IsValid() const {
  const size_t count = positions.size();
  const auto matches = [count](size_t size) { return size == 0 || size == count; };
  if (!matches(normals.size()) || !matches(uvs.size()) || !matches(colors.size())) return false;
  if (indices.size() % 3 != 0) return false;
  for (uint32_t index : indices) {
    if (index >= count) return false;
  }
  return true;
}

MeshData Mesh::ToMeshData() const {
  return MeshData{positions, uvs, indices};
}

}  // namespace engine
